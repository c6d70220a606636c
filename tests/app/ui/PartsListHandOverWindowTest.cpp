// The parts-list window's hand-over commands in the real main window (offscreen), used as a user
// does, keys to the focused widget: Ctrl+E exports the list as a workbook (read back with
// openpyxl), Ctrl+C copies it as a table (but not inside the cell editor), Ctrl+B hands it to the
// basket page with the round-up question, and the comparison button's menu copies its link.

#include "WindowKeys.h"
#include "app/AppFixture.h"
#include "app/ui/MainForm.h"
#include "app/ui/PartListForm.h"
#include "app/ui/PartsListArea.h"
#include "app/ui/PartsListHandOverCommands.h"
#include "base/PreferenceStore.h"
#include "support/RunProgram.h"

#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

namespace pardex {
namespace {

using test::PressKey;
using test::TypeCharacter;

// Acts on the next modal dialog (or popup menu) as soon as it shows, while its own event loop
// runs; with a name, only on a window of that name. Came() tells whether one showed. The offscreen
// platform activates a new dialog without moving the keyboard focus into it; the focus goes where
// a desktop puts it: the dialog's own focus widget, else the first control of its tab chain.
class NextWindow {
public:
    enum Kind { Modal, Popup };
    NextWindow(Kind kind, std::function<void(QWidget*)> act, QString name = {})
        : m_timer(new QTimer)
    {
        m_timer->setInterval(10);
        QObject::connect(m_timer, &QTimer::timeout, m_timer, [this, kind, act = std::move(act), name] {
            QWidget* window = kind == Modal ? QApplication::activeModalWidget() : QApplication::activePopupWidget();
            if (!window || !window->isVisible() || (!name.isEmpty() && window->objectName() != name))
                return;
            m_timer->stop();
            m_came = true;
            window->activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(window));
            if (kind == Modal && !window->isAncestorOf(QApplication::focusWidget())) {
                QWidget* first = window->focusWidget();
                for (QWidget* w = window->nextInFocusChain(); !first && w != window; w = w->nextInFocusChain())
                    if ((w->focusPolicy() & Qt::TabFocus) && w->isVisibleTo(window) && w->isEnabled())
                        first = w;
                if (first)
                    first->setFocus(Qt::ActiveWindowFocusReason);
                QApplication::processEvents();
            }
            act(window);
        });
        m_timer->start();
    }
    ~NextWindow() { delete m_timer; }
    bool Came() const { return m_came; }

private:
    QTimer* m_timer;
    bool m_came = false;
};

// A key that opens or closes a dialog: the press goes to the focused control; the release goes
// where the focus is afterwards, which offscreen may be nowhere once a dialog has come and gone.
void PressDialogKey(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QWidget* target = QApplication::focusWidget();
    ASSERT_NE(target, nullptr) << "no widget has the keyboard focus";
    QTest::keyPress(target, key, modifiers);
    QApplication::processEvents();
    if (QWidget* after = QApplication::focusWidget())
        QTest::keyRelease(after, key, modifiers);
    QApplication::processEvents();
}

class PartsListHandOverWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(test::WriteAppFixtureCatalogue(m_dir.filePath(QStringLiteral("catalogue"))));
        auto store = PreferenceStore::OpenFile(m_dir.filePath(QStringLiteral("Pardex.ini")));
        store->WritePreference(QStringLiteral("ProductRange"), 2); // all four products
    }

    std::unique_ptr<MainForm> Open()
    {
        StartupOptions options;
        options.CatalogueDir = m_dir.filePath(QStringLiteral("catalogue"));
        options.ProgramFolder = m_dir.filePath(QStringLiteral("program"));
        options.UserDataFolder = m_dir.filePath(QStringLiteral("user"));
        options.Store = PreferenceStore::OpenFile(m_dir.filePath(QStringLiteral("Pardex.ini")));
        options.Online = false;
        auto form = std::make_unique<MainForm>(std::move(options));
        form->resize(1100, 800);
        form->show();
        EXPECT_TRUE(QTest::qWaitFor([&] { return form->State().StartupCompleted(); }, 20000));
        // Files the commands hand to the desktop are noted instead of opened.
        Area(*form)->HandOver().SetOpenFile([this](const QString& path) {
            m_opened << path;
            return m_openSucceeds;
        });
        return form;
    }
    static PartsListArea* Area(MainForm& form) { return form.findChild<PartsListArea*>(); }
    static PartListForm* Parts(MainForm& form) { return Area(form)->Form(); }
    static QTableView* View(MainForm& form) { return Parts(form)->View(); }
    static QString Cell(MainForm& form, int row, int column)
    {
        return View(form)->model()->index(row, column).data().toString();
    }
    template <typename T> static T* Child(QWidget& parent, const QString& name)
    {
        T* child = parent.findChild<T*>(name);
        EXPECT_NE(child, nullptr) << qPrintable(name);
        return child;
    }
    // Searches each key in the main window and adds it to the current list.
    static void AddProducts(MainForm& form, const QStringList& keys)
    {
        auto* edit = Child<QLineEdit>(form, QStringLiteral("EditID1"));
        for (const QString& key : keys) {
            edit->setFocus();
            edit->selectAll();
            for (const QChar c : key)
                TypeCharacter(char(c.unicode()));
            Child<QToolButton>(form, QStringLiteral("BtnAdd2PartsList"))->click();
        }
    }
    // The list has the keyboard focus, as after a click into it.
    static void FocusList(MainForm& form)
    {
        form.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&form));
        View(form)->setFocus();
        QApplication::processEvents();
        ASSERT_EQ(QApplication::focusWidget(), View(form));
    }

    QTemporaryDir m_dir;
    QStringList m_opened;
    bool m_openSucceeds = true;
};

QJsonObject ReadWorkbook(const QString& path)
{
    const test::ProgramResult r = test::RunProgram(
        QStringLiteral("/usr/bin/python3"), {QStringLiteral(PARDEX_TEST_DATA_DIR "/export/dump-xlsx.py"), path});
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    return QJsonDocument::fromJson(r.out.toUtf8()).object();
}

TEST_F(PartsListHandOverWindowTest, ExportAndCopyAllFromTheKeyboard)
{
    auto form = Open();
    AddProducts(*form, {QStringLiteral("163489"), QStringLiteral("8100554")});
    ASSERT_EQ(View(*form)->model()->rowCount(), 2);
    for (const char* button : {"BtnCopyAllItems", "BtnExportToExcel", "BtnAdd2Basket"})
        EXPECT_TRUE(Child<QWidget>(*Parts(*form), QString::fromLatin1(button))->isVisible()) << button;
    FocusList(*form);

    // Ctrl+E: the export dialog with the current list ticked; Return confirms; the workbook is
    // written and handed to the desktop.
    m_openSucceeds = false;
    {
        NextWindow message(
            NextWindow::Modal,
            [](QWidget* box) {
                // The desktop did not open the workbook: said once, with where it is.
                EXPECT_TRUE(static_cast<QMessageBox*>(box)->text().contains(QStringLiteral("no program opened it")));
                PressDialogKey(Qt::Key_Return);
            },
            QStringLiteral("PartsListHandOverMessage"));
        NextWindow dialog(
            NextWindow::Modal,
            [](QWidget* window) {
                EXPECT_EQ(window->objectName(), QStringLiteral("ExportForm"));
                EXPECT_EQ(window->windowTitle(), QStringLiteral("L10:50"));
                auto* first = window->findChild<QCheckBox*>(QStringLiteral("CBPartslist1"));
                ASSERT_NE(first, nullptr);
                EXPECT_TRUE(first->isChecked());
                EXPECT_FALSE(window->findChild<QCheckBox*>(QStringLiteral("CBPartslist2"))->isChecked());
                PressDialogKey(Qt::Key_Return);
            },
            QStringLiteral("ExportForm"));
        PressDialogKey(Qt::Key_E, Qt::ControlModifier);
        ASSERT_TRUE(dialog.Came());
        EXPECT_TRUE(message.Came());
    }
    ASSERT_EQ(m_opened.size(), 1);
    EXPECT_TRUE(m_opened[0].endsWith(QStringLiteral(".xlsx")));
    const QJsonObject book = ReadWorkbook(m_opened[0]);
    const QJsonArray sheets = book[QStringLiteral("sheets")].toArray();
    ASSERT_EQ(sheets.size(), 1);
    const QJsonObject sheet = sheets[0].toObject();
    EXPECT_EQ(sheet[QStringLiteral("name")].toString(), QStringLiteral("L1053 1 (2)"));
    const QString cells = QString::fromUtf8(QJsonDocument(sheet[QStringLiteral("cells")].toObject()).toJson());
    EXPECT_TRUE(cells.contains(QStringLiteral("\"163489\""))) << qPrintable(cells);
    EXPECT_TRUE(cells.contains(QStringLiteral("\"8100554\"")));

    // Ctrl+C: the same dialog as a copy dialog; OK puts the table on the clipboard.
    FocusList(*form);
    {
        NextWindow dialog(NextWindow::Modal, [](QWidget* window) {
            EXPECT_EQ(window->objectName(), QStringLiteral("ExportForm"));
            PressDialogKey(Qt::Key_Return);
        });
        PressDialogKey(Qt::Key_C, Qt::ControlModifier);
        ASSERT_TRUE(dialog.Came());
    }
    const QMimeData* copied = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(copied, nullptr);
    EXPECT_TRUE(copied->html().contains(QStringLiteral("<table")));
    EXPECT_TRUE(copied->html().contains(QStringLiteral("163489")));
    EXPECT_TRUE(copied->text().contains(QStringLiteral("8100554")));
    EXPECT_TRUE(copied->text().contains(QStringLiteral("\r\n")));

    // Inside the cell editor Ctrl+C copies the editor's text; no dialog opens.
    FocusList(*form);
    View(*form)->setCurrentIndex(View(*form)->model()->index(0, 0));
    PressKey(Qt::Key_F2);
    ASSERT_EQ(QApplication::focusWidget()->objectName(), QStringLiteral("CellEditor"));
    {
        NextWindow dialog(NextWindow::Modal, [](QWidget* window) { window->close(); });
        PressKey(Qt::Key_C, Qt::ControlModifier);
        EXPECT_FALSE(dialog.Came());
    }
    EXPECT_EQ(QGuiApplication::clipboard()->text(), Cell(*form, 0, 0));
    PressKey(Qt::Key_Escape);
}

TEST_F(PartsListHandOverWindowTest, BasketOfTheSalesPlatformAsksToRoundUp)
{
    PreferenceStore::OpenFile(m_dir.filePath(QStringLiteral("Pardex.ini")))
        ->WritePreference(QStringLiteral("UseOLS"), false);
    auto form = Open();
    AddProducts(*form, {QStringLiteral("163489")});
    PartsListAreaState& area = Area(*form)->State();
    area.Lists().Current().Lines[0].Quantity = QStringLiteral("3");
    area.Lists().Current().Lines[0][PartsListCell::PU] = QStringLiteral("10");
    area.ListChanged(1);
    FocusList(*form);

    // The task dialog: the title with the list's name, the round-up box (Space ticks it), OK.
    {
        NextWindow dialog(NextWindow::Modal, [](QWidget* window) {
            EXPECT_EQ(window->objectName(), QStringLiteral("BasketTaskDialog"));
            EXPECT_EQ(window->windowTitle(), QStringLiteral("L10:25"));
            EXPECT_EQ(window->findChild<QLabel*>(QStringLiteral("LabelBasketTitle"))->text(),
                QStringLiteral("L10:25: L10:53 1"));
            EXPECT_EQ(window->findChild<QLabel*>(QStringLiteral("LabelBasketText"))->text(),
                QStringLiteral("Check below to roundup the quantity to fit the packaging unit"));
            auto* box = window->findChild<QCheckBox*>(QStringLiteral("CheckBoxRoundUp"));
            EXPECT_EQ(box->text(), QStringLiteral("L10:15 -> L10:144"));
            EXPECT_FALSE(box->isChecked());
            EXPECT_EQ(QApplication::focusWidget(), box);
            PressKey(Qt::Key_Space);
            EXPECT_TRUE(box->isChecked());
            PressDialogKey(Qt::Key_Return);
        });
        PressDialogKey(Qt::Key_B, Qt::ControlModifier);
        ASSERT_TRUE(dialog.Came());
    }
    ASSERT_EQ(m_opened.size(), 1);
    EXPECT_EQ(QFileInfo(m_opened[0]).fileName(), QStringLiteral("Export.html"));
    QFile page(m_opened[0]);
    ASSERT_TRUE(page.open(QIODevice::ReadOnly));
    const QString html = QString::fromUtf8(page.readAll());
    EXPECT_TRUE(html.contains(QStringLiteral("name=\"m_1\" value=\"163489\"")));
    EXPECT_TRUE(html.contains(QStringLiteral("name=\"q_1\" value=\"10\""))) << "3 rounded up to the unit of 10";
    EXPECT_EQ(Cell(*form, 0, 0), QStringLiteral("3")) << "the list keeps its quantity";

    // The choice is remembered; closing the dialog with Escape hands nothing over.
    FocusList(*form);
    {
        NextWindow dialog(NextWindow::Modal, [](QWidget* window) {
            EXPECT_TRUE(window->findChild<QCheckBox*>(QStringLiteral("CheckBoxRoundUp"))->isChecked());
            PressDialogKey(Qt::Key_Escape);
        });
        PressDialogKey(Qt::Key_B, Qt::ControlModifier);
        ASSERT_TRUE(dialog.Came());
    }
    EXPECT_EQ(m_opened.size(), 1);

    // 101 lines are too many for the sales platform: the warning, nothing handed over.
    PartsList& list = area.Lists().Current();
    while (list.Lines.size() < 101)
        list.Lines.append(list.Lines[0]);
    area.ListChanged(1);
    FocusList(*form);
    {
        NextWindow dialog(NextWindow::Modal, [](QWidget* window) {
            EXPECT_EQ(window->windowTitle(), QStringLiteral("More than 100 items in parts list"));
            EXPECT_EQ(static_cast<QMessageBox*>(window)->text(),
                QStringLiteral(
                    "Add to OSP only works with less than 100 items. Please reduce your list and try again."));
            PressDialogKey(Qt::Key_Return);
        });
        PressDialogKey(Qt::Key_B, Qt::ControlModifier);
        ASSERT_TRUE(dialog.Came());
    }
    EXPECT_EQ(m_opened.size(), 1);
}

TEST_F(PartsListHandOverWindowTest, ComparisonButtonMenuCopiesTheLink)
{
    auto form = Open();
    AddProducts(*form, {QStringLiteral("163489"), QStringLiteral("8100554")});
    QTableView* view = View(*form);
    const auto centre = [&](int row) { return view->visualRect(view->model()->index(row, 1)).center(); };
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, centre(0));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::ShiftModifier, centre(1));
    QApplication::processEvents(); // the toolbar lays the shown button out
    auto* button = Child<QToolButton>(*Parts(*form), QStringLiteral("BtnCompareSelected"));
    EXPECT_TRUE(Child<QAction>(*Parts(*form), QStringLiteral("CompareSelected"))->isVisible());
    ASSERT_TRUE(button->isVisible());
    ASSERT_NE(button->menu(), nullptr);
    EXPECT_EQ(button->popupMode(), QToolButton::MenuButtonPopup);

    QStringList entries;
    {
        NextWindow menu(NextWindow::Popup, [&entries](QWidget* window) {
            for (QAction* action : window->actions())
                if (!action->objectName().isEmpty())
                    entries << action->objectName();
            for (QAction* action : window->actions())
                if (action->objectName() == QStringLiteral("LinkCopyAddress"))
                    action->trigger();
            window->close();
        });
        // The arrow at the button's right edge opens the menu.
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(button->width() - 3, button->height() / 2));
        ASSERT_TRUE(menu.Came());
    }
    EXPECT_TRUE(entries.contains(QStringLiteral("LinkCopy")));
    EXPECT_TRUE(entries.contains(QStringLiteral("LinkMail")));
    EXPECT_TRUE(entries.contains(QStringLiteral("LinkDefaultBrowser")));
    const QString link = QGuiApplication::clipboard()->text();
    EXPECT_TRUE(link.startsWith(QStringLiteral("http"))) << qPrintable(link);
    EXPECT_TRUE(link.contains(QStringLiteral("163489"))) << qPrintable(link);
    EXPECT_TRUE(link.contains(QStringLiteral("8100554"))) << qPrintable(link);
}

} // namespace
} // namespace pardex
