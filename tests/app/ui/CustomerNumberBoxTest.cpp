// The customer-number box as a user opens it: its list shows each key in three columns at the
// widths of the search-key file, a long customer number cut at its column's edge.

#include "app/AppFixture.h"
#include "app/ui/MainForm.h"
#include "app/ui/WindowKeys.h"
#include "base/PreferenceStore.h"
#include "support/StartupFolders.h"

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace pardex {
namespace {

constexpr int Width1 = 70;
constexpr int Width2 = 110;

class CustomerNumberBoxTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(test::WriteAppFixtureCatalogue(m_dir.filePath(QStringLiteral("catalogue"))));
        const QString customer = m_dir.filePath(QStringLiteral("customer"));
        ASSERT_TRUE(QDir().mkpath(customer));
        QFile file(QDir(customer).filePath(QStringLiteral("AdditionalSearchkey.txt")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // Sorted by the whole line: "12=…" first, then the long number without ID codes.
        file.write("[Settings]\nAdditionalSearchDescription=Material no.\nColumnWidth1=70\nColumnWidth2=110\n"
                   "[Additional_SearchKey]\n12=163489;KVRA-32-100-KXVA-N3;SECOND\n"
                   "WWWWWWWWWWWWWWWWWWWWWWWW=163489\n");
        file.close();
        PreferenceStore::OpenFile(m_dir.filePath(QStringLiteral("Pardex.ini")))
            ->WritePreference(QStringLiteral("ProductRange"), 2);
    }
    std::unique_ptr<MainForm> Open()
    {
        StartupOptions options = test::StartupOptionsIn(m_dir.path());
        options.CatalogueDir = m_dir.filePath(QStringLiteral("catalogue"));
        options.CustomerDir = m_dir.filePath(QStringLiteral("customer"));
        auto form = std::make_unique<MainForm>(std::move(options));
        form->show();
        form->activateWindow();
        EXPECT_TRUE(QTest::qWaitFor([&] { return form->State().StartupCompleted(); }, 30000));
        return form;
    }
    QTemporaryDir m_dir;
};

// Whether any pixel of x in [from, to) of the row band differs from the row's background.
bool Inked(const QImage& image, const QRect& row, int from, int to, QRgb background)
{
    for (int x = from; x < to; ++x)
        for (int y = row.top() + 1; y < row.bottom(); ++y)
            if (image.pixel(x, y) != background)
                return true;
    return false;
}

TEST_F(CustomerNumberBoxTest, ListShowsTheKeysInThreeColumnsAtTheFileWidths)
{
    auto form = Open();
    auto* box = form->findChild<QComboBox*>(QStringLiteral("CustNoCB"));
    ASSERT_NE(box, nullptr);
    ASSERT_TRUE(box->isVisibleTo(form.get()));
    ASSERT_EQ(box->count(), 2);
    EXPECT_EQ(box->itemText(0), "12 | KVRA-32-100-KXVA-N3 | SECOND");

    // The user opens the list from the keyboard.
    box->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == box; }, 5000));
    test::PressKey(Qt::Key_F4);
    QAbstractItemView* view = box->view();
    ASSERT_TRUE(QTest::qWaitFor([&] { return view->isVisible(); }, 5000));
    // Wide enough for the third column's text.
    EXPECT_GT(view->width(), Width1 + Width2 + view->fontMetrics().horizontalAdvance(QStringLiteral("SECOND")));

    const QImage image = view->viewport()->grab().toImage();
    const QRgb base = view->palette().color(QPalette::Base).rgb();
    // The second row is neither current nor hovered: drawn on the plain background.
    const QRect row = view->visualRect(view->model()->index(1, 0));
    ASSERT_GT(row.height(), 4);
    ASSERT_EQ(image.pixel(row.right() - 2, row.center().y()), base);
    // Lines between the columns at ColumnWidth1 and ColumnWidth1 + ColumnWidth2.
    EXPECT_NE(image.pixel(Width1, row.center().y()), base);
    EXPECT_NE(image.pixel(Width1 + Width2, row.center().y()), base);
    // The long number fills its column and stops at its edge: the second column (no ID code) stays empty.
    EXPECT_TRUE(Inked(image, row, 2, Width1, base));
    EXPECT_FALSE(Inked(image, row, Width1 + 1, Width1 + Width2, base));
    EXPECT_FALSE(Inked(image, row, Width1 + Width2 + 1, row.right(), base));

    // The first row: text in each of the three columns, starting just after its line.
    const QRect first = view->visualRect(view->model()->index(0, 0));
    const QRgb firstBackground = image.pixel(first.right() - 2, first.center().y());
    EXPECT_TRUE(Inked(image, first, 2, Width1, firstBackground));
    EXPECT_TRUE(Inked(image, first, Width1 + 1, Width1 + Width2, firstBackground));
    EXPECT_TRUE(Inked(image, first, Width1 + Width2 + 1, first.right() - 4, firstBackground));
    EXPECT_FALSE(Inked(image, first, Width1 + 1, Width1 + 2, firstBackground)); // the 2-pixel margin
    box->hidePopup();
}

} // namespace
} // namespace pardex
