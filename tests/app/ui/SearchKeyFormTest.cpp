// The customer-key dialog and the documentation button as a user meets them: the product typed
// into the search box, the add button clicked, the customer number typed key by key.

#include "app/AppFixture.h"
#include "app/ui/MainForm.h"
#include "app/ui/WindowKeys.h"
#include "base/PreferenceStore.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

namespace pardex {
namespace {

// Builds a catalogue and a customer folder in a temporary directory. Each test opens a fresh
// MainForm on them, then reads the customer files back to check what the window wrote.
class SearchKeyFormTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(test::WriteAppFixtureCatalogue(m_dir.filePath(QStringLiteral("catalogue"))));
        ASSERT_TRUE(QDir().mkpath(Customer()));
        // The key file starts with one entry: key 12 for part 163489, whose fourth field is a
        // javascript link. The documentation test uses that link, and the adding test expects the
        // entry kept byte for byte ahead of the new line.
        Write("AdditionalSearchkey.txt",
            "[Settings]\nAdditionalSearchDescription=Material no.\nDocumentation=Docs\n"
            "[Additional_SearchKey]\n12=163489;;;javascript:alert(1);;;\n");
        // Filter 1 allows editing and lists no parts yet, so ticking it in the dialog must append
        // the part number under [PartNumbers].
        Write("ProductFilter1.txt", "[Settings]\nAllowEdit=1\nFilterDescriptionShort=Stock\n[PartNumbers]\n");
        // Written to the same ini file that Open later hands to the form, so the form starts with
        // this product range.
        PreferenceStore::OpenFile(m_dir.filePath(QStringLiteral("Pardex.ini")))
            ->WritePreference(QStringLiteral("ProductRange"), 2);
    }
    QString Customer() const { return m_dir.filePath(QStringLiteral("customer")); }
    void Write(const char* name, const QByteArray& bytes)
    {
        QFile file(QDir(Customer()).filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // Comparing the byte count makes a short write fail the setup, not a later comparison.
        ASSERT_EQ(file.write(bytes), bytes.size());
    }
    QByteArray Bytes(const char* name)
    {
        QFile file(QDir(Customer()).filePath(QString::fromLatin1(name)));
        // EXPECT rather than ASSERT, since gtest's ASSERT needs a void function; a failed open
        // returns empty bytes, which then fails the comparison.
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return file.readAll();
    }
    std::unique_ptr<MainForm> Open()
    {
        StartupOptions options;
        options.CatalogueDir = m_dir.filePath(QStringLiteral("catalogue"));
        options.CustomerDir = Customer();
        options.ProgramFolder = m_dir.filePath(QStringLiteral("program"));
        options.UserDataFolder = m_dir.filePath(QStringLiteral("user"));
        options.Store = PreferenceStore::OpenFile(m_dir.filePath(QStringLiteral("Pardex.ini")));
        options.Online = false;
        auto form = std::make_unique<MainForm>(std::move(options));
        form->show();
        form->activateWindow();
        // Waits up to 30 seconds for startup; a timeout is reported, but the form is still
        // returned.
        EXPECT_TRUE(QTest::qWaitFor([&] { return form->State().StartupCompleted(); }, 30000));
        return form;
    }
    // Types a search into EditID1 key by key, as the user does.
    static void Search(MainForm& form, const QByteArray& text)
    {
        auto* edit = form.findChild<QLineEdit*>(QStringLiteral("EditID1"));
        edit->setFocus();
        // With the old text selected, the first typed character replaces it, so earlier searches
        // leave nothing behind.
        edit->selectAll();
        // Typing starts only once the edit really has focus, so no key lands in another widget.
        ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == edit; }, 5000));
        for (const char c : text)
            test::TypeCharacter(c);
    }
    QTemporaryDir m_dir;
};

// What the user sees in the dialog after each step, checked from inside its own event loop.
struct DialogSteps {
    bool Opened = false;
    bool FocusInNumber = false;
    // One entry for each of the five keys of "47=11". The checks below expect "1" every time, so
    // the "=" never disables the button while typing.
    QStringList AddEnabledAfterKeys; // "1"/"0" after each key of the number
    QString ProblemAfterBadOk;
    bool StayedOpenAfterBadOk = false;
    bool ClosedAfterOk = false;
};

TEST_F(SearchKeyFormTest, AddingACustomerNumberWritesTheKeyFileAndRefusesBadInputWithoutLosingIt)
{
    auto form = Open();
    // A product without a customer number: the dialog adds one.
    Search(*form, "8100554");
    ASSERT_EQ(form->State().Detail().LabelPartNo, "8100554");
    // Part 8100554 has no customer key yet (index -1), which is the case the add button serves.
    ASSERT_EQ(form->State().CustomerNumberIndex(), -1);
    // The key stands for the type code shown, or for the typed ID code of a configurable product.
    const QString id1 = form->State().Detail().BtnConfigureVisible ? form->State().Inputs().EditID1
                                                                   : form->State().Detail().LabelTypeCode;
    ASSERT_FALSE(id1.isEmpty());
    auto* add = form->findChild<QToolButton*>(QStringLiteral("BtnAddToAddSearchKey"));
    ASSERT_NE(add, nullptr);
    ASSERT_TRUE(add->isVisibleTo(form.get()));
    ASSERT_TRUE(add->isEnabled());

    DialogSteps steps;
    // The dialog is modal, so the click below stays in its event loop until the dialog closes.
    // This zero-time shot runs inside that loop and drives the dialog. Without an active modal
    // dialog it returns, and the checks on steps fail.
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        steps.Opened = true;
        auto* number = dialog->findChild<QLineEdit*>(QStringLiteral("EditCustPartNo"));
        auto* ok = dialog->findChild<QPushButton*>(QStringLiteral("ButtonAdd"));
        auto* problem = dialog->findChild<QLabel*>(QStringLiteral("LabelProblem"));
        steps.FocusInNumber = QTest::qWaitFor([&] { return QApplication::focusWidget() == number; }, 5000);
        // Without focus in the number field the keys would go elsewhere, so the dialog is rejected
        // and FocusInNumber fails.
        if (!steps.FocusInNumber)
            return dialog->reject();
        for (const char c : QByteArray("47=11")) {
            test::TypeCharacter(c);
            steps.AddEnabledAfterKeys << (ok->isEnabled() ? "1" : "0");
        }
        // Return presses the default button: "=" cannot stand in a customer number.
        test::PressKey(Qt::Key_Return);
        // The refused number must still be in the field, so the user loses nothing.
        steps.StayedOpenAfterBadOk = dialog->isVisible() && number->text() == "47=11";
        // Stays empty when the problem label is hidden, which then fails the "Not saved" check.
        steps.ProblemAfterBadOk = problem->isVisible() ? problem->text() : QString();
        // The user corrects the number: Home, Right twice, Delete the "=".
        test::PressKey(Qt::Key_Home);
        test::PressKey(Qt::Key_Right);
        test::PressKey(Qt::Key_Right);
        // Home and two Rights put the cursor after "47"; Delete removes the "=", leaving "4711",
        // the key expected in the file.
        test::PressKey(Qt::Key_Delete);
        // And ticks the filter by clicking its label.
        auto* label = dialog->findChild<QLabel*>(QStringLiteral("LabelFilter1"));
        // Without LabelFilter1 nothing is ticked, and the ProductFilter1 check below fails.
        if (label)
            QTest::mouseClick(label, Qt::LeftButton);
        QTest::mouseClick(ok, Qt::LeftButton);
        steps.ClosedAfterOk = !dialog->isVisible();
        // Rejecting a dialog that stayed open ends its loop, so the click below still returns.
        if (dialog->isVisible())
            dialog->reject();
    });
    // Returns only after the dialog has closed, so steps is complete before the checks.
    QTest::mouseClick(add, Qt::LeftButton);

    EXPECT_TRUE(steps.Opened);
    EXPECT_TRUE(steps.FocusInNumber);
    EXPECT_EQ(steps.AddEnabledAfterKeys, QStringList({"1", "1", "1", "1", "1"}));
    EXPECT_TRUE(steps.StayedOpenAfterBadOk);
    EXPECT_TRUE(steps.ProblemAfterBadOk.startsWith("Not saved")) << steps.ProblemAfterBadOk.toStdString();
    EXPECT_TRUE(steps.ClosedAfterOk);
    // The old content stays first. The new line is key 4711, then the part number, then id1, then
    // eight empty fields separated by semicolons.
    const QByteArray keys = "[Settings]\nAdditionalSearchDescription=Material no.\nDocumentation=Docs\n"
                            "[Additional_SearchKey]\n12=163489;;;javascript:alert(1);;;\n4711=8100554;"
        + id1.toUtf8() + ";;;;;;;;\n";
    EXPECT_EQ(Bytes("AdditionalSearchkey.txt").toStdString(), keys.toStdString());
    EXPECT_EQ(
        Bytes("ProductFilter1.txt"), "[Settings]\nAllowEdit=1\nFilterDescriptionShort=Stock\n[PartNumbers]\n8100554\n");
}

TEST_F(SearchKeyFormTest, TheDocumentationButtonRefusesAForeignLinkAndCopiesItOnRequest)
{
    auto form = Open();
    Search(*form, "163489");
    // 163489 is the part of key 12, the file's first entry, hence index 0.
    ASSERT_EQ(form->State().CustomerNumberIndex(), 0); // the product's key is marked in the box
    auto* docs = form->findChild<QToolButton*>(QStringLiteral("BtnAdditionalSearchDocumentation"));
    ASSERT_NE(docs, nullptr);
    EXPECT_TRUE(docs->isVisibleTo(form.get()));
    EXPECT_EQ(docs->text(), "Docs");
    ASSERT_TRUE(docs->isEnabled());

    QString refusal;
    // The refusal is a modal message box; this shot reads its text and accepts it so the click
    // returns.
    QTimer::singleShot(0, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            refusal = box->text();
            box->accept();
        }
    });
    QTest::mouseClick(docs, Qt::LeftButton);
    EXPECT_TRUE(refusal.contains("javascript")) << refusal.toStdString();
    auto* link = form->findChild<QLabel*>(QStringLiteral("LnkLabelAddSearchKeyDocu"));
    ASSERT_NE(link, nullptr);
    // Even after the refusal, the link label shows the link's text unchanged.
    EXPECT_EQ(link->text(), "javascript:alert(1)");

    // The context menu copies the link as text.
    bool copied = false;
    // Same pattern for the context menu. The shot finds the active popup, selects the enabled copy
    // action and presses Return. copied stays false when the action is missing or disabled.
    QTimer::singleShot(0, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu)
            return;
        for (QAction* action : menu->actions())
            if (action->objectName() == "Copy_AdditionalSearchLink" && action->isEnabled()) {
                menu->setActiveAction(action);
                copied = true;
            }
        QTest::keyClick(menu, Qt::Key_Return);
    });
    // The signal is emitted directly, as a right click would; the check below expects the menu to
    // have been handled by the shot above before the emit returns.
    Q_EMIT docs->customContextMenuRequested(QPoint(2, 2));
    EXPECT_TRUE(copied);
    EXPECT_EQ(QApplication::clipboard()->text(), "javascript:alert(1)");
}

} // namespace
} // namespace pardex
