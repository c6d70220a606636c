// Typing into the real window (offscreen) as a user does: every key goes to the widget that has
// the keyboard focus, whole inputs are typed key by key, and what the user sees is checked after
// every key.

#include "app/AppFixture.h"
#include "app/ui/MainForm.h"
#include "app/ui/WindowKeys.h"
#include "base/PreferenceStore.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>

namespace pardex {
namespace {

using test::PressKey;
using test::TypeCharacter;

class TypingTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(test::WriteAppFixtureCatalogue(m_dir.filePath(QStringLiteral("catalogue"))));
        PreferenceStore::OpenFile(m_dir.filePath(QStringLiteral("Pardex.ini")))
            ->WritePreference(QStringLiteral("ProductRange"), 2); // all four products
        StartupOptions options;
        options.CatalogueDir = m_dir.filePath(QStringLiteral("catalogue"));
        options.ProgramFolder = m_dir.filePath(QStringLiteral("program"));
        options.UserDataFolder = m_dir.filePath(QStringLiteral("user"));
        options.Store = PreferenceStore::OpenFile(m_dir.filePath(QStringLiteral("Pardex.ini")));
        options.Online = false;
        m_form = std::make_unique<MainForm>(std::move(options));
        m_form->show();
        m_form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(m_form.get()));
        ASSERT_TRUE(QTest::qWaitFor([&] { return m_form->State().StartupCompleted(); }, 20000));
        m_edit = m_form->findChild<QLineEdit*>(QStringLiteral("EditID1"));
        m_list = m_form->findChild<QTreeView*>(QStringLiteral("ProductList"));
        ASSERT_NE(m_edit, nullptr);
        ASSERT_NE(m_list, nullptr);
        ASSERT_EQ(QApplication::focusWidget(), m_edit) << "the search box has the focus after start-up";
    }

    QString Label(const char* name) const
    {
        auto* label = m_form->findChild<QLabel*>(QString::fromLatin1(name));
        return label ? label->text() : QStringLiteral("<no %1>").arg(QString::fromLatin1(name));
    }
    QString CurrentListPartNo() const { return m_list->currentIndex().siblingAtColumn(2).data().toString(); }

    // Ctrl+A and Backspace in the box that has the focus.
    void ClearBox()
    {
        PressKey(Qt::Key_A, Qt::ControlModifier);
        PressKey(Qt::Key_Backspace);
        ASSERT_EQ(m_edit->text(), QString());
    }

    // Types text key by key and checks after each key that the box holds everything typed so far,
    // keeps the focus, and that the list's current row, the detail and the title agree.
    void TypeAndCheck(const QString& text)
    {
        QString typed = m_edit->text();
        for (const QChar c : text) {
            TypeCharacter(char(c.unicode()));
            typed += c.toUpper();
            SCOPED_TRACE(("after typing " + typed).toStdString());
            EXPECT_EQ(QApplication::focusWidget(), m_edit);
            EXPECT_EQ(m_edit->text(), typed);
            const QString partNo = Label("LabelPartNo");
            if (partNo.isEmpty()) {
                EXPECT_TRUE(m_form->windowTitle().startsWith(QStringLiteral("Pardex")))
                    << m_form->windowTitle().toStdString();
            } else {
                EXPECT_EQ(CurrentListPartNo(), partNo);
                EXPECT_TRUE(m_form->windowTitle().startsWith(partNo + QStringLiteral(" - ")))
                    << m_form->windowTitle().toStdString();
            }
        }
    }

    QTemporaryDir m_dir;
    std::unique_ptr<MainForm> m_form;
    QLineEdit* m_edit = nullptr;
    QTreeView* m_list = nullptr;
};

TEST_F(TypingTest, EveryTypedCharacterStaysInTheBox)
{
    struct Case {
        const char* typed;
        const char* partNo; // the product shown at the end
    };
    const Case cases[] = {
        {"163489", "163489"},
        {"8100554", "8100554"},
        {"KVRA-32-100-KXVA-N3", "163489"},
        {"kvra", "163489"}, // typed in lower case, shown in upper case
        {"PLM-32-120-KXV-A", "9997"}, // a type code with a length
        {"9997", "9997"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        ClearBox();
        TypeAndCheck(QString::fromLatin1(c.typed));
        EXPECT_EQ(Label("LabelPartNo"), QString::fromLatin1(c.partNo));
        EXPECT_TRUE(m_form->windowTitle().startsWith(QString::fromLatin1(c.partNo)));
    }
}

// At start the box shows the focused product's type code, wholly selected: a number typed at once
// replaces it instead of being appended to it.
TEST_F(TypingTest, WhatIsTypedRightAfterStartReplacesTheShownTypeCode)
{
    ASSERT_FALSE(m_edit->text().isEmpty());
    EXPECT_EQ(m_edit->selectedText(), m_edit->text());
    TypeCharacter('1');
    EXPECT_EQ(m_edit->text(), QStringLiteral("1"));
    TypeAndCheck(QStringLiteral("63489"));
    EXPECT_EQ(m_edit->text(), QStringLiteral("163489"));
    EXPECT_EQ(Label("LabelPartNo"), QStringLiteral("163489"));
}

TEST_F(TypingTest, FocusMovesToTheListOnlyOnTheKeysOfTheKeyTable)
{
    ClearBox();
    TypeAndCheck(QStringLiteral("1634"));
    PressKey(Qt::Key_Down);
    EXPECT_EQ(QApplication::focusWidget(), m_list);
    // A printable key in the list starts a new input in the search box, which takes the focus.
    TypeCharacter('8');
    EXPECT_EQ(QApplication::focusWidget(), m_edit);
    EXPECT_EQ(m_edit->text(), QStringLiteral("8"));
    EXPECT_EQ(Label("LabelPartNo"), QStringLiteral("8100554"));
    TypeAndCheck(QStringLiteral("100554"));
    EXPECT_EQ(m_edit->text(), QStringLiteral("8100554"));

    PressKey(Qt::Key_Up);
    EXPECT_EQ(QApplication::focusWidget(), m_list);
    PressKey(Qt::Key_Tab); // back to the search box
    EXPECT_EQ(QApplication::focusWidget(), m_edit);
    // Tab with a product shown: the quantity box, its text selected.
    PressKey(Qt::Key_Tab);
    auto* quantity = m_form->findChild<QLineEdit*>(QStringLiteral("EditNo"));
    ASSERT_NE(quantity, nullptr);
    EXPECT_EQ(QApplication::focusWidget(), quantity);
    EXPECT_EQ(quantity->selectedText(), quantity->text());
}

TEST_F(TypingTest, TabReachesTheTreeTheLanguageBoxAndTheFilterBar)
{
    QStringList reached;
    for (int i = 0; i < 40 && !reached.contains(QStringLiteral("ProductList")); ++i) {
        PressKey(Qt::Key_Tab);
        if (QWidget* focus = QApplication::focusWidget())
            reached << focus->objectName();
    }
    for (const char* name : {"EditNo", "LanguageCB", "ProductTree", "BtnFilterCoreRange", "ProductList"})
        EXPECT_TRUE(reached.contains(QString::fromLatin1(name))) << name << ": " << qPrintable(reached.join(u' '));
    // From the list, Tab returns to the search box.
    PressKey(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), m_edit);
}

TEST_F(TypingTest, EditingKeysWorkAsInAnyTextBox)
{
    struct Key {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers = Qt::NoModifier;
    };
    struct Case {
        const char* start;
        std::vector<Key> keys;
        const char* then; // typed after the keys
        const char* expected;
    };
    const Case cases[] = {
        {"KVRA", {{Qt::Key_Home}, {Qt::Key_Delete}}, "", "VRA"},
        {"KVRA", {{Qt::Key_End}, {Qt::Key_Backspace}}, "", "KVR"},
        {"KVRA", {{Qt::Key_A, Qt::ControlModifier}}, "1634", "1634"},
        {"KVRA", {{Qt::Key_Home}, {Qt::Key_End, Qt::ShiftModifier}}, "8100", "8100"},
        {"KVRA", {{Qt::Key_Left}, {Qt::Key_Left}, {Qt::Key_Left, Qt::ShiftModifier}, {Qt::Key_Delete}}, "", "KRA"},
        {"16348", {{Qt::Key_Home}}, "", "16348"},
        {"16348", {{Qt::Key_End}}, "9", "163489"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.start) + " -> " + c.expected);
        ClearBox();
        TypeAndCheck(QString::fromLatin1(c.start));
        for (const Key& key : c.keys) {
            PressKey(key.key, key.modifiers);
            EXPECT_EQ(QApplication::focusWidget(), m_edit);
        }
        for (const char* p = c.then; *p; ++p)
            TypeCharacter(*p);
        EXPECT_EQ(m_edit->text(), QString::fromLatin1(c.expected));
        EXPECT_EQ(QApplication::focusWidget(), m_edit);
    }
}

TEST_F(TypingTest, PastedTextIsSearchedAndStaysInTheBox)
{
    QApplication::clipboard()->setText(QStringLiteral("163489"));
    ClearBox();
    PressKey(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(QApplication::focusWidget(), m_edit);
    EXPECT_EQ(m_edit->text(), QStringLiteral("163489"));
    EXPECT_EQ(Label("LabelPartNo"), QStringLiteral("163489"));
    EXPECT_EQ(CurrentListPartNo(), QStringLiteral("163489"));
}

TEST_F(TypingTest, DoubleClickSelectsTheWholeBox)
{
    ClearBox();
    TypeAndCheck(QStringLiteral("KVRA-32-100-KXVA-N3"));
    QTest::mouseDClick(m_edit, Qt::LeftButton, Qt::NoModifier, QPoint(20, m_edit->height() / 2));
    EXPECT_EQ(m_edit->selectedText(), QStringLiteral("KVRA-32-100-KXVA-N3"));
}

} // namespace
} // namespace pardex
