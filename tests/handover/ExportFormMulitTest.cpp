/*
 * Checks the multi-row export options. Select maps preference numbers 1 to 25 onto the named tick
 * fields and the CB_AddInfoMulit array, and Read and Write keep those ticks in a PreferenceStore
 * under MulitSelect keys. OfferBasket, PrepareForRows and ParseExportFormMulitOptions then adjust
 * the ticks for the edition, the row count and command-line names.
 */
#include "handover/ExportFormMulit.h"
#include "base/PreferenceStore.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace pardex {
namespace {

// A store with no saved keys ticks numbers 1 to 5 and 17, and leaves every other number and the
// three extra flags off.
TEST(ExportFormMulitTest, FreshStoreTicksTypePartNoDescriptionPicturesAndPackagingUnit)
{
    QTemporaryDir dir;
    const auto store = PreferenceStore::OpenFile(dir.filePath("p.conf"));
    ExportFormMulit o;
    o.Read(*store);
    for (int n = 1; n <= 25; ++n)
        EXPECT_EQ(o.Select(n), n <= 5 || n == 17) << n;
    EXPECT_FALSE(o.CBWithLineNumbers);
    EXPECT_FALSE(o.CB_Star);
    EXPECT_FALSE(o.CB_ColourCodes);
}

// Flipping Select(n) must change the named member, which shows Select returns a reference to that
// very field.
TEST(ExportFormMulitTest, EachPreferenceNumberStoresItsOwnOption)
{
    const struct {
        int n;
        bool ExportFormMulit::*option;
    } cases[] = {{1, &ExportFormMulit::CB_Type}, {4, &ExportFormMulit::CB_Symbol}, {5, &ExportFormMulit::CB_Drawing},
        {12, &ExportFormMulit::CB_Add2Basket}, {15, &ExportFormMulit::CB_EPLAN}, {16, &ExportFormMulit::CB_QuickData},
        {17, &ExportFormMulit::CB_PackagingUnit}, {25, &ExportFormMulit::CB_RelDataSheet}};
    for (const auto& c : cases) {
        ExportFormMulit o;
        o.Select(c.n) = !o.Select(c.n);
        EXPECT_EQ(o.*(c.option), o.Select(c.n)) << c.n;
    }
    ExportFormMulit o;
    // Numbers 13 and 14 map to the first two additional-information slots. Numbers 18 to 24
    // continue at slot 2 up to slot 8, skipping 15 to 17, which are named options.
    EXPECT_EQ(&o.Select(13), &o.CB_AddInfoMulit[0]);
    EXPECT_EQ(&o.Select(14), &o.CB_AddInfoMulit[1]);
    EXPECT_EQ(&o.Select(18), &o.CB_AddInfoMulit[2]);
    EXPECT_EQ(&o.Select(24), &o.CB_AddInfoMulit[8]);
}

// Writes through one store, syncs it, then reopens the same file, so the values read back come
// from the file rather than from the first store.
TEST(ExportFormMulitTest, ChoicesSurviveTheStore)
{
    QTemporaryDir dir;
    ExportFormMulit written;
    written.CB_Type = false;
    written.CB_AddInfoMulit[6] = true; // MulitSelect22
    written.CB_RelDataSheet = true;
    written.CB_Star = true;
    {
        const auto store = PreferenceStore::OpenFile(dir.filePath("p.conf"));
        written.Write(*store);
        ASSERT_TRUE(store->Sync());
    }
    const auto store = PreferenceStore::OpenFile(dir.filePath("p.conf"));
    // Keys are MulitSelect followed by the number, while CB_Star has its own key, CB_StarMulit.
    EXPECT_FALSE(store->ReadPreference(QStringLiteral("MulitSelect1"), true));
    EXPECT_TRUE(store->ReadPreference(QStringLiteral("MulitSelect22"), false));
    EXPECT_TRUE(store->ReadPreference(QStringLiteral("CB_StarMulit"), false));
    ExportFormMulit read;
    read.Read(*store);
    for (int n = 1; n <= 25; ++n)
        EXPECT_EQ(read.Select(n), written.Select(n)) << n;
    EXPECT_TRUE(read.CB_Star);
}

// Offering the basket keeps a stored tick; withdrawing the offer clears both the offer flag and
// the tick.
TEST(ExportFormMulitTest, ADealerEditionOffersNoBasketLink)
{
    ExportFormMulit o;
    o.CB_Add2Basket = true;
    o.OfferBasket(true);
    EXPECT_TRUE(o.BasketOffered);
    EXPECT_TRUE(o.CB_Add2Basket);
    o.OfferBasket(false); // a stored tick is not carried into the copy
    EXPECT_FALSE(o.BasketOffered);
    EXPECT_FALSE(o.CB_Add2Basket);
}

// Up to 100 rows keep pictures, drawing, symbol and quick data. From 101 rows on these are
// switched off, while the part number stays ticked.
TEST(ExportFormMulitTest, LargeSelectionsCopyNoPicturesNorDataSheetValues)
{
    for (const qsizetype rows : {1, 100, 101, 150}) {
        ExportFormMulit o;
        o.CB_QuickData = true;
        o.PrepareForRows(rows);
        const bool offered = rows < 101;
        EXPECT_EQ(o.PicturesEnabled, offered) << rows;
        EXPECT_EQ(o.CB_Drawing, offered) << rows;
        EXPECT_EQ(o.CB_Symbol, offered) << rows;
        EXPECT_EQ(o.CB_QuickData, offered) << rows;
        EXPECT_TRUE(o.CB_PartNo);
    }
}

// Names match regardless of case and surrounding blanks, and addinfo3 ticks slot index 2. Options
// not named stay off.
TEST(ExportFormMulitTest, CommandLineNamesTickOnlyWhatTheyName)
{
    ExportFormMulit o;
    ASSERT_TRUE(ParseExportFormMulitOptions(QStringLiteral("PartNo, datasheet,addinfo3,star"), o));
    EXPECT_TRUE(o.CB_PartNo);
    EXPECT_TRUE(o.CB_DataSheet);
    EXPECT_TRUE(o.CB_AddInfoMulit[2]);
    EXPECT_TRUE(o.CB_Star);
    EXPECT_FALSE(o.CB_Type);
    EXPECT_FALSE(o.CB_Symbol);
    QString unknown;
    // addinfo takes only 1 to 9, and unknown words are refused. Each failing call returns false
    // and reports the offending name through the third argument.
    for (const char* bad : {"addinfo10", "addinfo0", "pictures", "addinfo"}) {
        EXPECT_FALSE(ParseExportFormMulitOptions(QString::fromUtf8(bad), o, &unknown)) << bad;
        EXPECT_EQ(unknown, QString::fromUtf8(bad));
    }
}

} // namespace
} // namespace pardex
