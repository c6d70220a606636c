// Customer texts of any length are shown cut to an excerpt, never laid out whole: a message line
// of a megabyte once slowed the start-up by seconds.

#include "app/AppFixture.h"
#include "app/DisplayText.h"
#include "app/ui/MainForm.h"
#include "base/PreferenceStore.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>

namespace pardex {
namespace {

TEST(CustomerTextTest, AHugeMessageLineIsShownAsAnExcerpt)
{
    QTemporaryDir dir;
    ASSERT_TRUE(test::WriteAppFixtureCatalogue(dir.filePath(QStringLiteral("catalogue"))));
    const QString customer = dir.filePath(QStringLiteral("customer"));
    ASSERT_TRUE(QDir().mkpath(customer));
    {
        QFile file(QDir(customer).filePath(QStringLiteral("AdditionalMessage.txt")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // The product shown at the first start carries a message of a million characters.
        file.write("[Additional_Information]\n8100554=" + QByteArray(1'000'000, 'm') + "\n");
    }
    PreferenceStore::OpenFile(dir.filePath(QStringLiteral("Pardex.ini")))
        ->WritePreference(QStringLiteral("ProductRange"), 2); // 8100554 is in the range
    StartupOptions options;
    options.CatalogueDir = dir.filePath(QStringLiteral("catalogue"));
    options.CustomerDir = customer;
    options.ProgramFolder = dir.filePath(QStringLiteral("program"));
    options.UserDataFolder = dir.filePath(QStringLiteral("user"));
    options.Store = PreferenceStore::OpenFile(dir.filePath(QStringLiteral("Pardex.ini")));
    options.Online = false;
    MainForm form(std::move(options));
    form.show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return form.State().StartupCompleted(); }, 30000));
    auto* message = form.findChild<QLabel*>(QStringLiteral("Label_Add_Message"));
    ASSERT_NE(message, nullptr);
    ASSERT_TRUE(message->isVisibleTo(&form));
    EXPECT_LE(message->text().size(), DisplayTextMaximum + 1);
    EXPECT_TRUE(message->text().startsWith(QStringLiteral("mmmm"))) << qPrintable(message->text().left(80));
    EXPECT_TRUE(message->text().endsWith(u'…'));
}

} // namespace
} // namespace pardex
