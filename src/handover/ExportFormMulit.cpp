/*
 * Keeps the option flags of the multi-product copy and maps each flag to a numbered preference
 * slot for reading and writing. It adjusts the flags to the number of selected rows and to whether
 * the basket is offered, and parses a comma-separated command-line list into them. Select is the
 * single mapping from slot numbers 1 to 25 to fields, and Read, Write and the parser's reset all
 * go through it.
 */
#include "handover/ExportFormMulit.h"

#include "base/PreferenceStore.h"

#include <QStringList>

namespace pardex {

// Slots 13 and 14 are the first two add-info columns, slots 18 to 24 the other seven, and slot 25
// the reliability data sheet.
bool& ExportFormMulit::Select(int n)
{
    switch (n) {
    case 1:
        return CB_Type;
    case 2:
        return CB_PartNo;
    case 3:
        return CB_Description;
    case 4:
        return CB_Symbol;
    case 5:
        return CB_Drawing;
    case 6:
        return CB_Doku;
    case 7:
        return CB_Manual;
    case 8:
        return CB_DataSheet;
    case 9:
        return CB_Acc;
    case 10:
        return CB_CAD;
    case 11:
        return CB_Spare;
    case 12:
        return CB_Add2Basket;
    case 13:
        return CB_AddInfoMulit[0];
    case 14:
        return CB_AddInfoMulit[1];
    case 15:
        return CB_EPLAN;
    case 16:
        return CB_QuickData;
    case 17:
        return CB_PackagingUnit;
    case 25:
        return CB_RelDataSheet;
    default:
        Q_ASSERT(n >= 18 && n <= 24);
        // Slot n maps to index n - 16: 18 gives index 2 (the third column) and 24 gives index 8;
        // qBound keeps any other n inside the array.
        return CB_AddInfoMulit[size_t(qBound(18, n, 24) - 16)]; // 18 -> CB_AddInfo3Mulit
    }
}

void ExportFormMulit::Read(const PreferenceStore& store)
{
    for (int n = 1; n <= 25; ++n)
        Select(n) = store.ReadPreference(QStringLiteral("MulitSelect%1").arg(n), n <= 5 || n == 17);
    CBWithLineNumbers = store.ReadPreference(QStringLiteral("WithLineNumbersMulit"), false);
    CB_Star = store.ReadPreference(QStringLiteral("CB_StarMulit"), false);
    CB_ColourCodes = store.ReadPreference(QStringLiteral("CB_ColourCodesMulit"), false);
}

void ExportFormMulit::Write(PreferenceStore& store) const
{
    for (int n = 1; n <= 25; ++n)
        store.WritePreference(QStringLiteral("MulitSelect%1").arg(n), Select(n));
    store.WritePreference(QStringLiteral("WithLineNumbersMulit"), CBWithLineNumbers);
    store.WritePreference(QStringLiteral("CB_StarMulit"), CB_Star);
    store.WritePreference(QStringLiteral("CB_ColourCodesMulit"), CB_ColourCodes);
}

void ExportFormMulit::PrepareForRows(qsizetype rowCount)
{
    // 100 rows still allow pictures; at 101 rows the drawing, symbol and quick data choices are
    // cleared.
    PicturesEnabled = rowCount < 101;
    if (!PicturesEnabled) {
        CB_Drawing = false;
        CB_Symbol = false;
        CB_QuickData = false;
    }
}

void ExportFormMulit::OfferBasket(bool offered)
{
    BasketOffered = offered;
    // Withdrawing the basket also unticks it, so a hidden option cannot stay chosen.
    if (!offered)
        CB_Add2Basket = false;
}

void ExportFormMulit::PrepareForOneRow()
{
    // The one-row preparation always enables pictures; after it, type and description are ticked.
    PrepareForRows(1);
    CB_Type = true;
    CB_Description = true;
}

bool ParseExportFormMulitOptions(const QString& list, ExportFormMulit& o, QString* unknown)
{
    // Starts from every option off, so only the named options end up ticked.
    ExportFormMulit off;
    for (int n = 1; n <= 25; ++n)
        off.Select(n) = false;
    off.CBWithLineNumbers = off.CB_ColourCodes = off.CB_Star = false;
    const QList<std::pair<const char*, bool ExportFormMulit::*>> names = {
        {"type", &ExportFormMulit::CB_Type},
        {"partno", &ExportFormMulit::CB_PartNo},
        {"description", &ExportFormMulit::CB_Description},
        {"pu", &ExportFormMulit::CB_PackagingUnit},
        {"symbol", &ExportFormMulit::CB_Symbol},
        {"drawing", &ExportFormMulit::CB_Drawing},
        {"doku", &ExportFormMulit::CB_Doku},
        {"manual", &ExportFormMulit::CB_Manual},
        {"datasheet", &ExportFormMulit::CB_DataSheet},
        {"acc", &ExportFormMulit::CB_Acc},
        {"cad", &ExportFormMulit::CB_CAD},
        {"spare", &ExportFormMulit::CB_Spare},
        {"basket", &ExportFormMulit::CB_Add2Basket},
        {"eplan", &ExportFormMulit::CB_EPLAN},
        {"reldatasheet", &ExportFormMulit::CB_RelDataSheet},
        {"quickdata", &ExportFormMulit::CB_QuickData},
        {"linenumbers", &ExportFormMulit::CBWithLineNumbers},
        {"colourcodes", &ExportFormMulit::CB_ColourCodes},
        {"star", &ExportFormMulit::CB_Star},
    };
    for (QString name : list.split(u',', Qt::SkipEmptyParts)) {
        name = name.trimmed().toLower();
        bool found = false;
        for (const auto& [key, member] : names)
            if (name == QLatin1String(key)) {
                off.*member = true;
                found = true;
            }
        if (!found && name.startsWith(QLatin1String("addinfo"))) {
            bool ok = false;
            const int column = name.mid(7).toInt(&ok);
            // Only a single digit after "addinfo" is accepted: "addinfo3" sets index 2, while
            // "addinfo0" and "addinfo10" are unknown names.
            if (ok && column >= 1 && column <= 9 && name.size() == 8) {
                off.CB_AddInfoMulit[size_t(column - 1)] = true;
                found = true;
            }
        }
        // The first unknown name stops parsing, and o is left unchanged.
        if (!found) {
            if (unknown)
                *unknown = name;
            return false;
        }
    }
    // PicturesEnabled is carried over from the current options; every other field of o is replaced
    // by the parsed set.
    off.PicturesEnabled = o.PicturesEnabled;
    o = off;
    return true;
}

} // namespace pardex
