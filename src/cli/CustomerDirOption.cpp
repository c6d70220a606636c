/*
 * Supplies the customer data that commands read: the current user's cipher keys, a check that a
 * folder can serve as the customer-data folder, and the --customer-dir option. Its Load returns an
 * empty source when the option is unset, nullptr after an error line when the folder fails the
 * check, and otherwise a CustomerData that has already been loaded.
 */
#include "cli/CustomerDirOption.h"

#include "base/Environment.h"
#include "base/SiteSettings.h"
#include "cli/Command.h"
#include "platform/UserIdentity.h"

#include <QFileInfo>

namespace pardex::cli {

CipherKeys CurrentCipherKeys()
{
    const SiteSettings& settings = SiteSettings::Current();
    const UserIdentity identity = UserIdentity::Current();
    const DealerEdition& dealer = BuildDealerEdition();
    return CipherKeys::Derive(settings, identity,
        IsInternalUser(identity.UserDomain, settings.MakerDomain, CommandLineSwitches()),
        dealer.IsDealerEdition() ? std::optional<qint64>(dealer.DealerNumber) : std::nullopt);
}

QString CustomerFolderProblem(const QString& folder)
{
    const QFileInfo info(folder);
    if (!info.exists())
        return QStringLiteral("the customer-data folder \"%1\" does not exist").arg(folder);
    if (!info.isDir())
        return QStringLiteral("\"%1\" is not a folder: give the folder that holds the customer data files").arg(folder);
    // Listing a folder needs read permission and opening files in it needs execute permission, so
    // a folder missing either counts as unreadable.
    if (!info.isReadable() || !info.isExecutable())
        return QStringLiteral("the customer-data folder \"%1\" cannot be read (permission denied)").arg(folder);
    return {};
}

CustomerDirOption::CustomerDirOption()
    : m_option(QStringLiteral("customer-dir"),
        QStringLiteral("Read the customer data files of DIR (search keys, additional information, messages, "
                       "product filters, additional products, extra tree nodes, PartNumbers.txt)."),
        QStringLiteral("DIR"))
{
}

void CustomerDirOption::AddTo(QCommandLineParser& parser) const
{
    parser.addOption(m_option);
}

std::unique_ptr<CustomerDataSource> CustomerDirOption::Load(
    const QCommandLineParser& parser, const QString& command) const
{
    if (!parser.isSet(m_option))
        return std::make_unique<EmptyCustomerData>();
    const QString folder = parser.value(m_option);
    if (const QString problem = CustomerFolderProblem(folder); !problem.isEmpty()) {
        ErrLine(QStringLiteral("pardex-cli %1: %2").arg(command, problem));
        return nullptr;
    }
    // The folder is checked before any reading, so a bad folder never reaches CustomerData.
    auto data = std::make_unique<CustomerData>(folder, CurrentCipherKeys());
    // Load runs before the source is returned, so callers get data already read.
    data->Load();
    return data;
}

} // namespace pardex::cli
