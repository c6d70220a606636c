#pragma once
// The choices of the "Copy all" options dialog (ExportFormMulit): which fields, pictures and links
// go into the product summary and the multi-product table, with their preferences and the rule
// that large selections copy no pictures and no data-sheet values.

#include <QString>

#include <array>

namespace pardex {

class PreferenceStore;

struct ExportFormMulit {
    bool CB_Type = true;
    bool CB_PartNo = true;
    bool CB_Description = true;
    bool CB_PackagingUnit = true;
    bool CB_Symbol = true;
    bool CB_Drawing = true;
    bool CB_QuickData = false;
    std::array<bool, 9> CB_AddInfoMulit {}; // CB_AddInfo1Mulit … CB_AddInfo9Mulit
    bool CB_Doku = false;
    bool CB_Manual = false;
    bool CB_DataSheet = false;
    bool CB_Acc = false;
    bool CB_CAD = false;
    bool CB_Spare = false;
    bool CB_Add2Basket = false;
    bool CB_EPLAN = false;
    bool CB_RelDataSheet = false;
    bool CBWithLineNumbers = false;
    bool CB_ColourCodes = false;
    bool CB_Star = false;
    // Pictures and data-sheet values can be chosen (fewer than 101 rows selected).
    bool PicturesEnabled = true;
    // The basket link is offered (not in a dealer edition); see OfferBasket.
    bool BasketOffered = true;

    // The preference name "MulitSelect" + n stores this option (n = 1 … 25).
    bool& Select(int n);
    bool Select(int n) const { return const_cast<ExportFormMulit*>(this)->Select(n); }

    // Reads "MulitSelect1" … "MulitSelect25", "WithLineNumbersMulit", "CB_StarMulit" and
    // "CB_ColourCodesMulit" (defaults: 1-5 and 17 ticked, everything else not).
    void Read(const PreferenceStore& store);
    void Write(PreferenceStore& store) const;

    // Prepares the dialog for a copy of rowCount rows: below 101 rows pictures and data-sheet
    // values are offered; otherwise they are cleared and disabled.
    void PrepareForRows(qsizetype rowCount);
    // A copy of one row: the type and description options are ticked.
    void PrepareForOneRow();
    // Whether the basket link may be chosen; when it may not, CB_Add2Basket is off and the dialog
    // does not show it.
    void OfferBasket(bool offered);

    // The legend labels toggle the colour codes, the "★" label the star.
    void ToggleColourCodes() { CB_ColourCodes = !CB_ColourCodes; }
    void ToggleStar() { CB_Star = !CB_Star; }
};

// The options named on the command line: "type,partno,description,pu,symbol,drawing,doku,manual,
// datasheet,acc,cad,spare,basket,eplan,reldatasheet,quickdata,addinfo1..addinfo9,linenumbers,
// colourcodes,star" (comma separated, case ignored). Every option not named is off. On an unknown
// name returns false and puts it into unknown.
bool ParseExportFormMulitOptions(const QString& list, ExportFormMulit& options, QString* unknown = nullptr);

} // namespace pardex
