/*
 * Builds a configuration check for the focused row, sends it, and applies the reply to the main
 * window's state. ConfigCheckKey joins the shown part number and codes into one string. A reply is
 * applied only while its request's key is still shown. The status keeps the key as it stands after
 * applying, so the button shows the result only until that key changes. Applying may move the
 * focus and overwrite the ID code boxes before the view refreshes.
 */
#include "app/ConfigurationCheckState.h"

#include "app/MainFormState.h"
#include "base/SiteSettings.h"
#include "catalogue/ProgramStrings.h"
#include "detail/DetailViewState.h"

namespace pardex {

namespace {

// Returns null unless a valid row is focused and the detail view holds a product, so an empty
// detail means nothing to check.
const ProductRecord* FocusedRecord(MainFormState& state)
{
    ProductList& list = state.List();
    const RowId row = list.FocusedRow();
    return row != NoRow && list.IsRow(row) && state.Detail().HasProduct ? &list.Record(row) : nullptr;
}

// What LabelPartNo shows: the part number, or the customer number in the customer-number display mode.
QString ShownPartNo(MainFormState& state, const ProductRecord& row)
{
    const QString customer = CustomerNumberShown(state.Customer().SearchKeys(), state.CustomerNumberIndex(), row);
    return customer.isEmpty() ? row.PartNo : customer;
}

ConfigCheckShown Shown(MainFormState& state, const ProductRecord& row)
{
    const SearchInputs& in = state.Inputs();
    // The second code is blanked while its box is hidden, matching what the user sees rather than
    // what the box still holds.
    return ConfigCheckShown {ShownPartNo(state, row), in.EditID1, in.EditID2Visible ? in.EditID2 : QString()};
}

bool Listed(const ProductList& list, const QString& partNo)
{
    // Only top-level rows count and group headers are skipped, so a part number found only in a
    // child row is not listed.
    for (const RowId row : list.TopLevelRows())
        if (list.Record(row).PartNo == partNo && !list.Record(row).IsGroupHeader)
            return true;
    return false;
}

} // namespace

QString ConfigCheckKey(MainFormState& state)
{
    const ProductRecord* row = FocusedRecord(state);
    if (!row)
        return {};
    const SearchInputs& in = state.Inputs();
    // The fields are joined by line breaks so that ShownCadParameters can take the part number as
    // section 0. The codes are trimmed; the length is not. No focused row gives an empty key.
    return row->PartNo + u'\n' + in.EditID1.trimmed() + u'\n' + (in.EditID2Visible ? in.EditID2.trimmed() : QString())
        + u'\n' + in.Edit_X;
}

std::optional<ConfigCheckRequest> ConfigCheckRequestFor(MainFormState& state)
{
    const ProductRecord* row = FocusedRecord(state);
    if (!row)
        return std::nullopt;
    const SearchInputs& in = state.Inputs();
    const std::optional<ConfigCheckCode> code
        = ConfigCheckCodeFor(row->OrderKind, state.Detail().LabelTypeCode, in.EditID1, in.EditID2);
    if (!code)
        return std::nullopt;
    return ConfigCheckRequest {row->PartNo, row->OrderKind, *code, Shown(state, *row), ConfigCheckKey(state)};
}

ConfigCheckState ShownConfigCheckState(MainFormState& state)
{
    const ConfigCheckStatus& status = state.ConfigurationCheck();
    // An empty stored key means nothing was checked. Without this test it would equal the empty
    // key of an unfocused view and show a stale state.
    return !status.CheckedKey.isEmpty() && status.CheckedKey == ConfigCheckKey(state) ? status.State
                                                                                      : ConfigCheckState::Neutral;
}

QString ShownCadParameters(MainFormState& state)
{
    const ConfigCheckStatus& status = state.ConfigurationCheck();
    const ProductRecord* row = FocusedRecord(state);
    // Compares only the part number, so the CAD parameters survive changed codes for the same
    // product while the check state turns neutral.
    return row && status.CheckedKey.section(u'\n', 0, 0) == row->PartNo ? status.CadParameters : QString();
}

ConfigCheckOutcome ApplyConfigCheck(
    MainFormState& state, const ConfigCheckRequest& request, const std::optional<ConfigCheckReply>& reply)
{
    ConfigCheckOutcome outcome;
    if (ConfigCheckKey(state) != request.Key)
        return outcome; // the user moved on meanwhile
    outcome.Applied = true;
    if (!reply) {
        outcome.Warning = true;
        outcome.Message = ConfigCheckUnreachableMessage(state.Language().Values().SiteBase);
        return outcome;
    }
    ConfigCheckStatus& status = state.ConfigurationCheck();
    // Set only when the reply names a different part number that is a top-level row of the list,
    // the case in which a switch is possible.
    const bool listed
        = !reply->PartNo.isEmpty() && reply->PartNo != request.PartNo && Listed(state.List(), reply->PartNo);
    const ConfigCheckDecision decision = DecideConfigCheck(request.PartNo, request.Kind, *reply, listed);
    ProductSearch& search = state.Driver().Search();
    if (decision.State == ConfigCheckState::Valid && (decision.SwitchToPartNo || reply->PartNo == request.PartNo))
        search.FindInProductList(reply->PartNo, false, false);
    if (decision.TakeCodes) {
        SearchInputs& in = state.EditableInputs();
        in.EditID1 = reply->IdCode1;
        in.EditID2 = reply->IdCode2;
    }
    // The refill shows the product (the one switched to) with the codes taken.
    search.ShowSelectedProduct(false);
    status.State = decision.State;
    // Recomputed after the codes and focus may have changed, so the stored key matches what the
    // window now shows rather than request.Key.
    status.CheckedKey = ConfigCheckKey(state);
    status.CadParameters = reply->CadParameters;
    state.Refresh(ViewChange::Detail);
    // The message compares request.Before with what is shown after the refresh. There is no
    // message when nothing is focused.
    if (const ProductRecord* row = FocusedRecord(state)) {
        const MainFormCaptions& captions = state.Captions();
        outcome.Message = ConfigCheckChangeMessage(
            request.Before, Shown(state, *row), captions.ColumnCaptions[2], captions.ColumnCaptions[1]);
    }
    return outcome;
}

ServiceContext ConfigCheckContext(MainFormState& state)
{
    const LanguageState& language = state.Language();
    ServiceContext context = ServiceContext::FromLanguage(
        language.Values(), language.ProgramString(ProgramStringLine::OnRequest), SiteSettings::Current());
    context.Online = state.Online();
    context.Http.UserAgent = state.ClientIdentityValue().toUtf8();
    return context;
}

std::optional<ConfigCheckOutcome> CheckConfiguration(MainFormState& state)
{
    const std::optional<ConfigCheckRequest> request = ConfigCheckRequestFor(state);
    if (!request)
        return std::nullopt;
    const std::optional<ConfigCheckReply> reply
        = RequestConfigCheck(ConfigCheckContext(state), request->Code.Id1, request->Code.Id2, request->PartNo);
    return ApplyConfigCheck(state, *request, reply);
}

} // namespace pardex
