#include "cli/CustomerDirOption.h"

#include "app/Environment.h"
#include "app/SiteSettings.h"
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
    if (!QFileInfo(folder).isDir()) {
        ErrLine(QStringLiteral("pardex-cli %1: the customer-data folder \"%2\" does not exist").arg(command, folder));
        return nullptr;
    }
    auto data = std::make_unique<CustomerData>(folder, CurrentCipherKeys());
    data->Load();
    return data;
}

} // namespace pardex::cli
