// Closing the window when the settings (and the parts lists stored with them) cannot be written:
// the user is told why and chooses to retry, to keep the window open or to close without saving.

#include "app/AppFixture.h"
#include "app/ui/MainForm.h"
#include "base/PreferenceStore.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>

namespace pardex {
namespace {

class CloseSaveFailureTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(test::WriteAppFixtureCatalogue(m_dir.filePath(QStringLiteral("catalogue"))));
        StartupOptions options;
        options.CatalogueDir = m_dir.filePath(QStringLiteral("catalogue"));
        options.ProgramFolder = m_dir.filePath(QStringLiteral("program"));
        options.UserDataFolder = m_dir.filePath(QStringLiteral("user"));
        options.Store = PreferenceStore::OpenFile(StorePath());
        options.Online = false;
        m_form = std::make_unique<MainForm>(std::move(options));
        m_form->show();
        ASSERT_TRUE(QTest::qWaitFor([&] { return m_form->State().StartupCompleted(); }, 20000));
    }
    QString StorePath() const { return m_dir.filePath(QStringLiteral("Pardex.ini")); }
    // The store cannot be replaced while a folder of its name is in the way.
    void BreakStore() const
    {
        QFile::remove(StorePath());
        ASSERT_TRUE(QDir().mkpath(StorePath()));
    }
    void MendStore() const { ASSERT_TRUE(QDir(StorePath()).removeRecursively()); }
    // Answers every message box that comes up during close(): answer(n) gets the box's number.
    int CloseAnswering(const std::function<QAbstractButton*(QMessageBox&, int)>& answer)
    {
        int boxes = 0;
        QTimer timer;
        timer.setInterval(20);
        QObject::connect(&timer, &QTimer::timeout, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box == nullptr || box->objectName() != QStringLiteral("SaveFailedBox"))
                return;
            EXPECT_TRUE(box->text().startsWith(QStringLiteral("Pardex could not save its settings and parts lists: ")))
                << box->text().toStdString();
            answer(*box, ++boxes)->click();
        });
        timer.start();
        m_closed = m_form->close();
        return boxes;
    }
    static QAbstractButton* ButtonNamed(QMessageBox& box, const QString& text)
    {
        for (QAbstractButton* b : box.buttons())
            if (b->text() == text)
                return b;
        return nullptr;
    }

    QTemporaryDir m_dir;
    std::unique_ptr<MainForm> m_form;
    bool m_closed = false;
};

TEST_F(CloseSaveFailureTest, RetryAfterTheFaultIsMendedStoresTheSettingsAndCloses)
{
    m_form->State().InputEdited(InputBox::EditID1, QStringLiteral("163489"));
    BreakStore();
    const int boxes = CloseAnswering([&](QMessageBox& box, int n) {
        if (n == 2)
            MendStore(); // the user made room, then retries
        return box.button(QMessageBox::Retry);
    });
    EXPECT_EQ(boxes, 2);
    EXPECT_TRUE(m_closed);
    EXPECT_EQ(PreferenceStore::OpenFile(StorePath())->ReadPreference(QStringLiteral("LastID1"), ""),
        QStringLiteral("163489"));
}

TEST_F(CloseSaveFailureTest, CancelKeepsTheWindowOpenAndCloseWithoutSavingCloses)
{
    BreakStore();
    EXPECT_EQ(CloseAnswering([](QMessageBox& box, int) { return box.button(QMessageBox::Cancel); }), 1);
    EXPECT_FALSE(m_closed);
    EXPECT_TRUE(m_form->isVisible());

    EXPECT_EQ(
        CloseAnswering([](QMessageBox& box, int) { return ButtonNamed(box, QStringLiteral("Close without saving")); }),
        1);
    EXPECT_TRUE(m_closed);
    EXPECT_TRUE(QFileInfo(StorePath()).isDir()); // nothing was written in the folder's place
}

} // namespace
} // namespace pardex
