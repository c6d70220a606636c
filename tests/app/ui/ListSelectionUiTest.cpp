// The product list's expansion, multi-selection, colour legend and picture column in the real
// window (offscreen), on the fixture catalogue with a small picture archive beside the program.
// With PARDEX_UI_SHOTS=DIR set, the window is saved there after each step.

#include "app/AppFixture.h"
#include "app/ui/MainForm.h"
#include "base/PreferenceStore.h"
#include "base/SiteSettings.h"
#include "catalogue/ArchiveWriter.h"
#include "catalogue/OfflineArchive.h"

#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QAction>
#include <QBuffer>
#include <QDir>
#include <QFrame>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QTreeView>

namespace pardex {
namespace {

class OneGroup : public ExpansionServices {
public:
    std::optional<QString> SpareParts(const QString&, const QString&) override { return std::nullopt; }
    std::optional<QList<AccessoryGroup>> Accessories(const QString&) override
    {
        return QList<AccessoryGroup> {{QStringLiteral("Mounting"), {{"9997", "PLM-32-    -KXV-A"}, {"777", "X-7"}}}};
    }
};

QByteArray Encoded(const QImage& image, const char* format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

class ListSelectionUiTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(test::WriteAppFixtureCatalogue(m_dir.filePath(QStringLiteral("catalogue"))));
        PreferenceStore::OpenFile(m_dir.filePath(QStringLiteral("Pardex.ini")))
            ->WritePreference(QStringLiteral("ProductRange"), 2);
        // Every fixture product has SIG_ "BBB…" and PIC_ "AAA…".
        QImage drawing(16, 16, QImage::Format_RGB32);
        drawing.fill(QColor(0xD0, 0x00, 0x19));
        QImage photo(60, 40, QImage::Format_RGB32);
        photo.fill(QColor(0x00, 0x91, 0xDC));
        const QString program = m_dir.filePath(QStringLiteral("program"));
        QDir().mkpath(program);
        const QString archive = QDir(program).filePath(QStringLiteral("202302.PIC"));
        QFile file(archive);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(WriteStoredZip(
            {{QStringLiteral("Si0/") + QString(32, u'B') + QStringLiteral(".png"), Encoded(drawing, "PNG")},
                {QStringLiteral("pic/") + QString(32, u'A') + QStringLiteral(".jpg"), Encoded(photo, "JPEG")}},
            SiteSettings::Current().ArchivePassword.toUtf8()));
        file.close();
        m_site = SiteSettings::Current();
        SiteSettings site = m_site;
        site.PictureArchiveFingerprint = ArchiveFingerprint(archive);
        SiteSettings::Set(site);
    }
    void TearDown() override { SiteSettings::Set(m_site); }

    std::unique_ptr<MainForm> Open()
    {
        StartupOptions options;
        options.CatalogueDir = m_dir.filePath(QStringLiteral("catalogue"));
        options.ProgramFolder = m_dir.filePath(QStringLiteral("program"));
        options.UserDataFolder = m_dir.filePath(QStringLiteral("user"));
        options.Store = PreferenceStore::OpenFile(m_dir.filePath(QStringLiteral("Pardex.ini")));
        auto form = std::make_unique<MainForm>(std::move(options));
        form->resize(1000, 700);
        form->show();
        EXPECT_TRUE(QTest::qWaitFor([&] { return form->State().StartupCompleted(); }, 20000));
        form->State().SetExpansionServices(std::make_unique<OneGroup>());
        return form;
    }
    // The top-level index of a part number in column `column`.
    static QModelIndex RowIndex(QTreeView* list, const QString& partNo, int column = 1)
    {
        QAbstractItemModel* model = list->model();
        for (int r = 0; r < model->rowCount(); ++r)
            if (model->index(r, 2).data().toString() == partNo)
                return model->index(r, column);
        return {};
    }
    static void Click(QTreeView* list, const QModelIndex& index, Qt::KeyboardModifiers modifiers = {})
    {
        list->scrollTo(index); // the parts-list panel below leaves the list fewer visible rows
        QTest::mouseClick(list->viewport(), Qt::LeftButton, modifiers, list->visualRect(index).center());
    }
    static void Shot(QWidget& form, const char* name)
    {
        const QByteArray dir = qgetenv("PARDEX_UI_SHOTS");
        if (dir.isEmpty())
            return;
        QApplication::processEvents(); // pending layout requests
        form.grab().save(QDir(QString::fromLocal8Bit(dir)).filePath(QString::fromLatin1(name) + ".png"));
    }

    QTemporaryDir m_dir;
    SiteSettings m_site;
};

// The view asks every shown row whether it has children at each layout; the model answers from the
// list and builds a row's children only when they are asked for. Both answers agree, before and
// after the children are built, and for expanded rows.
TEST_F(ListSelectionUiTest, RowsTellTheirChildrenBeforeTheyAreBuilt)
{
    auto form = Open();
    auto* list = form->findChild<QTreeView*>(QStringLiteral("ProductList"));
    ASSERT_NE(list, nullptr);
    QAbstractItemModel* model = list->model();
    ASSERT_GT(model->rowCount(), 0);
    list->expand(RowIndex(list, QStringLiteral("163489"), 0));
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return model->rowCount(RowIndex(list, QStringLiteral("163489"), 0)) == 3; }, 5000));
    int withChildren = 0;
    for (int r = 0; r < model->rowCount(); ++r) {
        const QModelIndex row = model->index(r, 0);
        const bool told = model->hasChildren(row);
        const int built = model->rowCount(row);
        EXPECT_EQ(told, built > 0) << model->index(r, 2).data().toString().toStdString();
        EXPECT_EQ(model->hasChildren(row), told);
        EXPECT_FALSE(model->hasChildren(model->index(r, 1))) << "only the first column has children";
        withChildren += told;
    }
    EXPECT_GT(withChildren, 0);
    EXPECT_LT(withChildren, model->rowCount());
    EXPECT_TRUE(model->hasChildren(QModelIndex()));
}

// The data-sheet archive beside the program is opened once the window is shown, before it takes
// input; one that cannot be used leaves the flag cleared, as when it was opened during start-up.
TEST_F(ListSelectionUiTest, DataSheetArchiveIsOpenOnceTheWindowIsShown)
{
    const QString dataSheets = QDir(m_dir.filePath(QStringLiteral("program"))).filePath(QStringLiteral("202302.DAT"));
    for (const bool usable : {true, false}) {
        QFile file(dataSheets);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(usable ? WriteStoredZip({{QStringLiteral("163489.pdf"), QByteArray("%PDF-1.4 sheet")}},
                       SiteSettings::Current().ArchivePassword.toUtf8())
                          : QByteArray("not an archive"));
        file.close();
        auto form = Open();
        const Catalogue& catalogue = form->State().CatalogueData();
        EXPECT_EQ(catalogue.LocalDataSheetsAvailable, usable);
        ASSERT_EQ(bool(catalogue.DataSheetArchive), usable);
        if (usable) {
            EXPECT_EQ(catalogue.DataSheetArchive->Read(QStringLiteral("163489.pdf")), QByteArray("%PDF-1.4 sheet"));
        }
    }
}

TEST_F(ListSelectionUiTest, ExpandSelectSeveralRowsAndHoverThePictureColumn)
{
    auto form = Open();
    auto* list = form->findChild<QTreeView*>(QStringLiteral("ProductList"));
    ASSERT_NE(list, nullptr);
    QAbstractItemModel* model = list->model();
    EXPECT_FALSE(list->isColumnHidden(14)); // the picture archive is open

    // Expanding 163489 fills its accessories under it.
    const QModelIndex cylinder = RowIndex(list, QStringLiteral("163489"), 0);
    ASSERT_TRUE(cylinder.isValid());
    EXPECT_TRUE(model->hasChildren(cylinder));
    list->expand(cylinder);
    ASSERT_TRUE(QTest::qWaitFor([&] { return model->rowCount(cylinder) == 3; }, 5000));
    EXPECT_EQ(model->index(0, 1, cylinder).data().toString(), QStringLiteral("Mounting"));
    EXPECT_EQ(model->index(1, 2, cylinder).data().toString(), QStringLiteral("9997"));
    EXPECT_EQ(model->index(2, 2, cylinder).data().toString(), QStringLiteral("777"));
    EXPECT_TRUE(list->isExpanded(cylinder));
    EXPECT_EQ(form->findChild<QLabel*>(QStringLiteral("LabelPartNo"))->text(), QStringLiteral("163489"));
    Shot(*form, "1-expanded");

    // Sorting by another column keeps the row expanded.
    list->header()->sectionClicked(3);
    const QModelIndex sorted = RowIndex(list, QStringLiteral("163489"), 0);
    EXPECT_TRUE(list->isExpanded(sorted));
    EXPECT_EQ(model->rowCount(sorted), 3);

    // Ctrl+click a second and a third row: the summary replaces the input panel.
    Click(list, RowIndex(list, QStringLiteral("10000")));
    Click(list, RowIndex(list, QStringLiteral("8100554")), Qt::ControlModifier);
    Click(list, RowIndex(list, QStringLiteral("9997")), Qt::ControlModifier);
    auto* panel = form->findChild<QFrame*>(QStringLiteral("PanelMultiSelect"));
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->isVisible());
    EXPECT_FALSE(form->findChild<QWidget*>(QStringLiteral("PanelInput"))->isVisible());
    auto* box = form->findChild<QListWidget*>(QStringLiteral("ListBoxMultiSelect"));
    EXPECT_EQ(box->count(), 3);
    EXPECT_TRUE(form->findChild<QLabel*>(QStringLiteral("LabelMultiSelect"))->text().startsWith(u'3'));
    // Commands not carried by this program stay disabled whatever the count allows; adding to
    // the parts list and comparing are carried.
    EXPECT_TRUE(form->findChild<QToolButton*>(QStringLiteral("BtnAdd2PartsListMulti"))->isEnabled());
    EXPECT_TRUE(form->findChild<QToolButton*>(QStringLiteral("BtnCompareMulti"))->isEnabled());
    EXPECT_FALSE(form->findChild<QToolButton*>(QStringLiteral("BtnCADCompareMulti"))->isEnabled());
    Shot(*form, "2-multi");

    // A plain click on one row closes it again and shows that product.
    Click(list, RowIndex(list, QStringLiteral("8100554")));
    EXPECT_FALSE(panel->isVisible());
    EXPECT_TRUE(form->findChild<QWidget*>(QStringLiteral("PanelInput"))->isVisible());
    EXPECT_EQ(form->findChild<QLabel*>(QStringLiteral("LabelPartNo"))->text(), QStringLiteral("8100554"));

    // A click into column 0 opens the colour legend; a click elsewhere closes it.
    auto* legend = form->findChild<QFrame*>(QStringLiteral("PanelHintColorCodes"));
    Click(list, RowIndex(list, QStringLiteral("9997"), 0));
    EXPECT_TRUE(legend->isVisible());
    Shot(*form, "3-legend");
    Click(list, RowIndex(list, QStringLiteral("9997"), 3));
    EXPECT_FALSE(legend->isVisible());

    // Ctrl+A selects every shown row (fewer than 10,000: the summary opens).
    list->setFocus();
    QTest::keyClick(list, Qt::Key_A, Qt::ControlModifier);
    EXPECT_TRUE(panel->isVisible());
    EXPECT_EQ(box->count(), 6); // four products and two accessories; the group header is not listed
    Click(list, RowIndex(list, QStringLiteral("8100554")));
    EXPECT_FALSE(panel->isVisible());

    // Auto-fit: every captioned column at least as wide as its caption + 20, the marker column narrow.
    list->header()->resizeSection(3, 5);
    auto* autoFit = form->findChild<QAction*>(QStringLiteral("MNUAutoFitColumnWidthProductList"));
    ASSERT_NE(autoFit, nullptr);
    autoFit->trigger();
    const QString caption = model->headerData(3, Qt::Horizontal).toString();
    EXPECT_GE(list->header()->sectionSize(3), list->header()->fontMetrics().horizontalAdvance(caption) + 20);
    EXPECT_LE(list->header()->sectionSize(0), 16);
    // The type column fits its longest type code beside the slot of the core-range star.
    EXPECT_GT(
        list->header()->sectionSize(1), list->fontMetrics().horizontalAdvance(QStringLiteral("LMWP-GF-10-10-K-A")));

    // Resting on column 14 shows the photo beside the row.
    auto* photo = form->findChild<QFrame*>(QStringLiteral("PanelDetails"));
    const QPoint at = list->visualRect(RowIndex(list, QStringLiteral("10000"), 14)).center();
    QMouseEvent move(
        QEvent::MouseMove, at, list->viewport()->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(list->viewport(), &move);
    EXPECT_TRUE(photo->isVisible());
    Shot(*form, "4-hover");
    const QPoint away = list->visualRect(RowIndex(list, QStringLiteral("10000"), 3)).center();
    QMouseEvent leave(
        QEvent::MouseMove, away, list->viewport()->mapToGlobal(away), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(list->viewport(), &leave);
    EXPECT_FALSE(photo->isVisible());
}

} // namespace
} // namespace pardex
