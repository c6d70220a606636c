// The demo picture archive that the build draws beside the program: it opens with the archive
// password, holds a line drawing for every SIG_ and a photo for every PIC_ identifier of the
// embedded catalogue, and its pictures decode.

#include "app/SiteSettings.h"
#include "catalogue/OfflineArchive.h"
#include "catalogue/TableSource.h"
#include "detail/ArchivePictures.h"
#include "support/TestPaths.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QSet>

namespace pardex {
namespace {

TEST(DemoPictureArchive, CoversEveryPictureIdentifierOfTheCatalogue)
{
    const QString path = QFileInfo(QString::fromUtf8(test::ProgramPath)).dir().filePath(QStringLiteral("202302.PIC"));
    if (!QFileInfo::exists(path))
        GTEST_SKIP() << "built without the demo picture archive";
    const auto archive = OfflineArchive::Open(path, SiteSettings::Current().ArchivePassword);
    ASSERT_TRUE(archive);
    EXPECT_NE(ArchiveFingerprint(path), SiteSettings {}.PictureArchiveFingerprint); // not the release's

    const auto source = OpenTableSource();
    struct Kind {
        const char* table;
        QString (*entry)(const QString&);
    };
    for (const Kind& kind : {Kind {"SIG_", LineDrawingEntry}, Kind {"PIC_", PhotoEntry}}) {
        const CatalogueTable table = LoadTable(*source, QString::fromLatin1(kind.table));
        QSet<QString> ids;
        for (qsizetype line = 1; line < table.Count(); ++line)
            if (!table.Line(line).isEmpty())
                ids.insert(table.Line(line));
        ASSERT_GT(ids.size(), 100) << kind.table;
        int missing = 0;
        for (const QString& id : ids)
            missing += !archive->Contains(ArchiveEntryName(kind.entry(id)));
        EXPECT_EQ(missing, 0) << kind.table;
        const auto picture = ReadArchivePicture(archive.get(), kind.entry(*ids.begin()));
        ASSERT_TRUE(picture) << kind.table;
        EXPECT_FALSE(picture->isNull());
    }
}

} // namespace
} // namespace pardex
