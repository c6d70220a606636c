// The actions of the detail area that reach outside the window: documents from the archives,
// the delivery date, the configuration check, the custom buttons, the picture-archive download,
// the data-sheet downloads and the alternatives menu.

#include "app/ui/DetailArea.h"

#include "app/MainFormState.h"
#include "app/QuickStartCommand.h"
#include "base/SiteSettings.h"
#include "detail/ArchiveDocuments.h"
#include "detail/Downloads.h"
#include "handover/Handoff.h"
#include "handover/LinkOpener.h"
#include "handover/SapHandoff.h"
#include "services/WebServices.h"

#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QProcess>
#include <QThreadPool>
#include <QToolButton>
#include <QUrl>

#include <algorithm>

namespace pardex {

// Each catalogue document entry that extracts to a non-empty file path is opened, so several
// entries open several files. The documentation link is opened only when none extracts, which
// includes an empty entry list.
void DetailArea::OpenDocumentation()
{
    // The catalogue documents of the archive when it has them, else the documentation link.
    bool opened = false;
    for (const QString& entry : m_model.DocumentEntries) {
        const QString file = ExtractArchiveDocument(m_state.CatalogueData(), DocumentArchive::Catalogue, entry);
        if (!file.isEmpty()) {
            Open(file);
            opened = true;
        }
    }
    if (!opened)
        Open(m_model.View.Links.Documentation);
}

// The data-sheet archive entry is preferred. An empty entry name, or an extraction that returns an
// empty path, falls through to the data-sheet link.
void DetailArea::OpenDataSheet()
{
    if (!m_model.DataSheetEntry.isEmpty()) {
        const QString file
            = ExtractArchiveDocument(m_state.CatalogueData(), DocumentArchive::DataSheets, m_model.DataSheetEntry);
        if (!file.isEmpty())
            return Open(file);
    }
    Open(m_model.View.Links.DataSheet);
}

void DetailArea::AskDeliveryDate()
{
    // With no product, or with the services offline, nothing is asked and the button caption stays
    // as it is.
    if (!m_model.HasProduct || !m_model.Services.Online)
        return;
    // Each call takes a fresh request number, and an answer whose number is no longer the latest
    // is dropped. After two quick clicks (requests 1 and 2), only answer 2 changes the button,
    // even if answer 1 arrives last.
    const quint64 request = ++m_deliveryRequest;
    const ServiceContext context = m_model.Services;
    // An empty quantity box asks for one piece.
    const QString quantity = EditNo->text().isEmpty() ? QStringLiteral("1") : EditNo->text();
    const QString partNo = m_model.PartNo, id1 = m_model.DeliveryId1, id2 = m_model.DeliveryId2;
    BtnDeliveryDate->setText(m_model.ShippingCaption + QStringLiteral(" …"));
    QPointer<DetailArea> self(this);
    // The customer source is read here, on the window's thread. An unset function, or one
    // returning nullopt, selects the public query.
    const auto internal = m_internalCustomer ? m_internalCustomer() : std::nullopt;
    // The query runs beside the window; its answer shows only while the product is still shown.
    QThreadPool::globalInstance()->start([self, context, quantity, partNo, id1, id2, request, internal] {
        const std::optional<DeliveryDate> date = internal
            ? InternalDeliveryDateFor(context, internal->first, internal->second, quantity, partNo, id1, id2)
            : DeliveryDateFor(context, quantity, partNo, id1, id2);
        // Queued to qApp, the answer runs on the window's thread. The QPointer turns null if the
        // area was destroyed while the query ran.
        QMetaObject::invokeMethod(qApp, [self, date, request] {
            // A failed query leaves the pending caption with its trailing ellipsis.
            if (!self || request != self->m_deliveryRequest || !date)
                return;
            self->BtnDeliveryDate->setText(date->Caption);
            self->BtnDeliveryDate->setStyleSheet(QStringLiteral("font-weight: bold; color: #0091DC;"));
        });
    });
}

void DetailArea::CheckConfiguration()
{
    // Nothing starts when the state yields no check request or when a check is already running.
    // m_checking and the disabled button allow one check at a time.
    const std::optional<ConfigCheckRequest> request = ConfigCheckRequestFor(m_state);
    if (!request || m_checking)
        return;
    const ServiceContext context = ConfigCheckContext(m_state);
    m_checking = true;
    BtnCheckConfiguration->setEnabled(false);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    QPointer<DetailArea> self(this);
    QThreadPool::globalInstance()->start([self, context, request = *request] {
        const std::optional<ConfigCheckReply> reply
            = RequestConfigCheck(context, request.Code.Id1, request.Code.Id2, request.PartNo);
        QMetaObject::invokeMethod(qApp, [self, request, reply] {
            // The wait cursor is restored before self is tested, so it is undone even when the
            // area no longer exists.
            QApplication::restoreOverrideCursor();
            if (!self)
                return;
            self->m_checking = false;
            // The reply is applied to the state first, and Render then refills the area from that
            // updated state.
            const ConfigCheckOutcome outcome = ApplyConfigCheck(self->m_state, request, reply);
            self->Render();
            // An outcome without a message ends silently; otherwise Warning picks the box type.
            if (!outcome.Message)
                return;
            if (outcome.Warning)
                QMessageBox::warning(self, outcome.Message->Title, outcome.Message->Text);
            else
                QMessageBox::information(self, outcome.Message->Title, outcome.Message->Text);
        });
    });
}

void DetailArea::StartSap()
{
    // The arguments combine the part number, the preferred SAP language and the site's SNC name. A
    // non-empty returned message is a failure text and is shown as a warning.
    if (!m_model.HasProduct)
        return;
    SystemDesktopLauncher launcher;
    const QString message = StartSapMaterialOverview(launcher, FindSapShortcutProgram(),
        SapShortcutArguments(m_model.PartNo, m_state.Preferences().SAPLanguage, SiteSettings::Current().SapSncName));
    if (!message.isEmpty())
        QMessageBox::warning(this, QStringLiteral("Error"), message);
}

void DetailArea::RunQuickStart(int number)
{
    // The number is looked up among the model's quick-start entries, and an unknown number does
    // nothing.
    const auto it = std::find_if(m_model.QuickStart.cbegin(), m_model.QuickStart.cend(),
        [number](const QuickStartEntry& e) { return e.Number == number; });
    if (it == m_model.QuickStart.cend())
        return;
    QuickStartValues values;
    values.PartNo = m_model.PartNo;
    values.TypeCode = m_model.TypeCode;
    values.EditID1 = m_state.Inputs().EditID1;
    values.EditID2 = m_state.Inputs().EditID2;
    values.ProgramFolder = m_state.ProgramFolder();
    // PlanQuickStart turns the entry's command and these values into one of four launch kinds.
    // Kind None launches nothing and skips the close below.
    const QuickStartLaunch launch = PlanQuickStart(it->Command, values, QProcessEnvironment::systemEnvironment());
    switch (launch.How) {
    case QuickStartLaunch::Kind::None:
        return;
    case QuickStartLaunch::Kind::Program:
        // An argument list, never a shell line.
        QProcess::startDetached(launch.Program, launch.Arguments);
        break;
    case QuickStartLaunch::Kind::Browser:
        QDesktopServices::openUrl(QUrl(launch.Target));
        break;
    case QuickStartLaunch::Kind::Open:
        LinkOpener::Current().Open(
            QUrl::fromUserInput(launch.Target, m_state.ProgramFolder(), QUrl::AssumeLocalFile).toString());
        break;
    }
    // The window closes only after a launch was attempted, never for an unknown number or Kind
    // None.
    if (it->CloseOnStart)
        window()->close();
}

void DetailArea::DownloadPictures()
{
    // The address, folder, name, password and captions are copied here so that the worker reads
    // none of the area's members.
    const QString url = m_model.PictureArchiveAddress;
    const QString folder = m_state.UserDataFolder();
    const QString name = m_model.PictureArchiveName;
    const QString password = SiteSettings::Current().ArchivePassword;
    const DetailAreaCaptions captions = m_model.Captions;
    ButtonGetLocalPIC->setEnabled(false);
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    QPointer<DetailArea> self(this);
    // The archive is large: it downloads beside the window, which stays usable meanwhile.
    QThreadPool::globalInstance()->start([self, url, folder, name, password, captions] {
        const PictureArchiveDownload result = DownloadPictureArchive(url, folder, name, password);
        QMetaObject::invokeMethod(qApp, [self, result, url, captions] {
            // The cursor is restored before self is tested, balancing the setOverrideCursor above
            // even if the area is gone.
            QGuiApplication::restoreOverrideCursor();
            if (!self)
                return;
            self->ButtonGetLocalPIC->setEnabled(true);
            // Any result other than Done warns with the address, re-enables the button and keeps
            // the program running.
            if (result != PictureArchiveDownload::Done) {
                QMessageBox::warning(self, QStringLiteral("Download not successful"),
                    QStringLiteral("An error occured. Unable to download\r\n") + url);
                return;
            }
            // The information box is modal, so the restart waits until the user dismisses it.
            // mid(1) drops the first argument, the program path, before passing the rest to the
            // new instance.
            QMessageBox::information(self, captions.DownloadSuccessful, captions.RestartNow);
            // The program starts itself again through its own path, with its own arguments.
            QProcess::startDetached(QCoreApplication::applicationFilePath(), QCoreApplication::arguments().mid(1));
            self->window()->close();
        });
    });
}

void DetailArea::SaveDataSheetAs(bool reliability)
{
    if (!m_model.HasProduct)
        return;
    const DetailAreaModel& m = m_model;
    const QString& language = m.Links.LegacyLanguageCode;
    // The proposed name goes into the home folder. The plain data sheet uses EditID1, while the
    // reliability sheet uses the type code.
    const QString proposed = reliability
        ? ReliabilityDataSheetFileName(m.PartNo, m.TypeCode, m.Description, language)
        : DataSheetFileName(m.PartNo, m_state.Inputs().EditID1, m.Description, language);
    const QString caption = reliability ? m.Captions.ReliabilityDataSheet : m.Captions.DataSheet;
    const QString target = QFileDialog::getSaveFileName(
        this, caption, QDir::home().filePath(proposed), caption + QStringLiteral("(*.pdf)"));
    // An empty path means the dialog was cancelled.
    if (target.isEmpty())
        return;
    // The archive serves only the plain data sheet, for a product that has an archive entry and is
    // not outdated. Everything else is downloaded.
    const bool fromArchive = !reliability && !m.DataSheetEntry.isEmpty() && !m.Product.Outdated;
    const LinkContext links = m.Links;
    const LinkProduct product = m.Product;
    const QString id1 = m_state.Inputs().EditID1;
    QPointer<DetailArea> self(this);
    // done can run after the area is gone. It warns only when saving failed and the area still
    // exists.
    const auto done = [self, target](bool saved) {
        if (self && !saved)
            QMessageBox::warning(
                self, QStringLiteral("Pardex"), QStringLiteral("The data sheet could not be saved as\n%1").arg(target));
    };
    if (fromArchive) {
        // One entry of the open archive, read on the window's thread like every archive read.
        done(SaveDataSheet(links, product.PartNo, false, m_state.CatalogueData().DataSheetArchive.get(), target)
            != DataSheetOrigin::None);
        return;
    }
    // From the site: beside the window, which stays usable meanwhile.
    QThreadPool::globalInstance()->start([links, product, id1, target, reliability, done] {
        // The outdated flag and a null archive make the plain sheet come from the site, and
        // DataSheetOrigin::None counts as failure.
        const bool saved = reliability
            ? SaveReliabilityDataSheet(links, product, id1, target)
            : SaveDataSheet(links, product.PartNo, product.Outdated, nullptr, target) != DataSheetOrigin::None;
        QMetaObject::invokeMethod(qApp, [done, saved] { done(saved); });
    });
}

void DetailArea::ShowAlternativesMenu(const QPoint& globalPos)
{
    const QList<AlternativeView>& alternatives = m_model.View.Alternatives;
    // With no alternatives, no menu is shown.
    if (alternatives.isEmpty())
        return;
    QMenu menu(this);
    // The first group copies type codes. Object names are numbered from 1 as i+1, but the first
    // item is named MenuItemCopyAddInfo4. For example, three alternatives give
    // MenuItemCopyAddInfo4, MenuItemCopyAlternative2 and MenuItemCopyAlternative3.
    for (int i = 0; i < alternatives.size(); ++i) {
        const AlternativeView& a = alternatives[i];
        QAction* copy = menu.addAction(a.CopyCaption);
        copy->setObjectName(
            i == 0 ? QStringLiteral("MenuItemCopyAddInfo4") : QStringLiteral("MenuItemCopyAlternative%1").arg(i + 1));
        copy->setToolTip(a.TypeCode);
        connect(copy, &QAction::triggered, this, [a] { QGuiApplication::clipboard()->setText(a.TypeCode); });
    }
    menu.addSeparator();
    // After the separator, each alternative gets two items: its part number, and its part number
    // and type code joined by one space.
    for (int i = 0; i < alternatives.size(); ++i) {
        const AlternativeView& a = alternatives[i];
        QAction* pn = menu.addAction(a.PartNoCopyCaption);
        pn->setObjectName(QStringLiteral("MenuItemCopyPNAlternative%1").arg(i + 1));
        connect(pn, &QAction::triggered, this, [a] { QGuiApplication::clipboard()->setText(a.PartNo); });
        QAction* all = menu.addAction(a.CopyAllCaption);
        all->setObjectName(QStringLiteral("MenuItemCopyAllAlternative%1").arg(i + 1));
        connect(all, &QAction::triggered, this,
            [a] { QGuiApplication::clipboard()->setText(a.PartNo + u' ' + a.TypeCode); });
    }
    // exec blocks until an item is chosen or the menu is dismissed. The menu and its actions are
    // destroyed when the method returns.
    menu.exec(globalPos);
}

} // namespace pardex
