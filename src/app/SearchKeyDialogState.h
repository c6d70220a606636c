#pragma once
// The customer-key dialog (TAdd2AdditionalSearchKeyForm) behind BtnAddToAddSearchKey: adds a
// customer number for the product on display, or edits the key selected in CustNoCB, together with
// the product's editable filters and additional information. Every rule of the dialog lives here:
// what the boxes hold when it opens, which are shown, when OK and the link test are enabled, what
// OK refuses and what it writes. The widget (SearchKeyForm) renders this and forwards the edits.
//
// OK never loses the user's input: a value the key file cannot hold, a missing key file or a write
// that fails keeps the dialog open with every box as typed and says why. After a failed OK that had
// already saved a new key line, the next OK replaces that line instead of adding a second one.

#include "customerdata/SearchKeyWriteBack.h"

#include <QColor>
#include <QString>

#include <array>
#include <optional>

namespace pardex {

class CustomerData;
struct ProductRecord;

// One product-filter check box as its filter button shows it.
struct SearchKeyFilterLook {
    QString Caption;
    QString Hint;
    QColor FontColour; // invalid: the style's text colour
};

// What the main window shows when the dialog opens.
struct SearchKeyDialogContext {
    const AddSearchKey* Selected = nullptr; // the key selected in CustNoCB (editing), or null (adding)
    bool Configurable = false; // BtnConfigure shown
    bool FreeLength = false; // Panel_XLength shown
    QString ShownPartNo; // LabelPartNo
    QString ShownTypeCode; // LabelTypeCode, the length built in
    QString EditID1;
    QString EditID2;
    bool EditID2Visible = false;
    QString PartNoColumnCaption; // caption of the list's part-number column
    QString TypeColumnCaption;
    QString LengthCaption; // Label_X
    QString Description; // "AdditionalSearchDescription" of the key file
    QColor LegendBackground; // "BackColor" of the key file
    QString OkCaption; // the settings dialog's OK caption; empty: "OK"
    QString AddCaption; // ButtonAdd's caption while adding; empty: "Add"
    QString PleaseNote; // the settings dialog's hint
    QString LinkToDocumentation; // caption of LabelLinkToDocumentation
    std::array<QString, 4> AddInfoCaptions; // titles of additional-information columns 1 … 4
    std::array<SearchKeyFilterLook, 9> Filters; // product-filter buttons 1 … 9
};

// The boxes the user can type into.
enum class SearchKeyBox {
    CustPartNo, // EditCustPartNo: the customer number
    CustDocURL, // EditCustDocURL
    PathToPhoto, // EditPathToPhoto
    PathToSymbol, // EditPathToSymbol
    AddInfo1, // EditAddInfo1 … 4
    AddInfo2,
    AddInfo3,
    AddInfo4,
};

class SearchKeyDialogState {
public:
    // EditSearchKey: the dialog for row, the focused row of the list. Nothing is kept of data or
    // row beyond the calls that take them.
    SearchKeyDialogState(const CustomerData& data, const ProductRecord& row, const SearchKeyDialogContext& context);

    // --- What the dialog shows --------------------------------------------------------------
    QString WindowCaption() const { return ButtonAddCaption() + u' ' + m_context.Description; }
    QString ButtonAddCaption() const;
    bool Editing() const { return m_dialog.Edit.EditedKey.has_value(); }
    QString LabelCustPartNo() const { return m_context.Description; }
    QColor CustPartNoColour() const { return m_context.LegendBackground; }
    QString LabelOrvexPartNo() const { return QStringLiteral("Orvex ") + m_context.PartNoColumnCaption; }
    QString EditOrvexPartNo() const { return m_dialog.Edit.Key.PartNo; }
    QString LabelCustID1() const;
    QString EditCustID1() const { return m_dialog.Edit.Key.Id1; }
    bool CustID2Visible() const { return m_context.EditID2Visible; }
    QString EditCustID2() const { return m_dialog.Edit.Key.Id2; }
    QString LabelPleaseNote() const { return m_context.PleaseNote; }
    QString LabelLinkToDocumentation() const { return m_context.LinkToDocumentation; }
    // The three kinds of documentation target, as examples under the link box.
    static QString LinkExamples();

    QString Text(SearchKeyBox box) const;
    bool AddInfoShown(int i) const { return m_dialog.AddInfoShown[size_t(i - 1)]; } // 1 … 4
    QString AddInfoCaption(int i) const { return m_context.AddInfoCaptions[size_t(i - 1)]; }
    bool PicturesShown() const { return m_dialog.PicturesShown; }
    bool FilterShown(int i) const { return m_dialog.FilterShown[size_t(i - 1)]; } // 1 … 9
    bool FilterTicked(int i) const { return m_dialog.Edit.Filters[size_t(i - 1)].value_or(false); }
    const SearchKeyFilterLook& FilterLook(int i) const { return m_context.Filters[size_t(i - 1)]; }

    bool ButtonAddEnabled() const { return m_addEnabled; }
    bool ButtonTestURLEnabled() const { return !Text(SearchKeyBox::CustDocURL).trimmed().isEmpty(); }
    // Why the last OK wrote nothing or stopped half-way; empty when there is nothing to say.
    const QString& Problem() const { return m_problem; }

    // --- What the user does -----------------------------------------------------------------
    // A box changed: OK is enabled whenever the customer number is not empty.
    void SetText(SearchKeyBox box, const QString& text);
    // A filter box (or its label) was clicked: its tick toggles, and OK is enabled as after an edit.
    void ToggleFilter(int i);
    // OK: the key line, the filters and the additional information written back. True when
    // everything was written and the dialog may close; false keeps it open with Problem() saying
    // why, and every box as the user left it. data and row are the customer data and the row the
    // dialog was opened for; row's filter and information fields take what was written.
    bool Accept(CustomerData& data, ProductRecord& row);
    const SearchKeyWriteBackResult& LastResult() const { return m_result; }

private:
    QString& Field(SearchKeyBox box);
    void Edited();

    SearchKeyDialogContext m_context;
    SearchKeyDialog m_dialog;
    bool m_addEnabled = false;
    QString m_problem;
    SearchKeyWriteBackResult m_result;
};

} // namespace pardex
