/*
 * Gives the parts-list area access to the private parts of MainFormState as its friend. It builds
 * the contexts that area needs from the state's language, customer data, preferences, catalogue
 * and online fact: inputs, links, header sources, labels, quick-add data and export sources. It
 * also passes searches on to the state's search driver and product search. Most builders return an
 * empty default while no language is loaded. CustomerSource, HeaderSources, QuickAddCaptions and
 * the export labels read customer data only once start-up has completed.
 */
#include "app/MainWindowPartsList.h"

#include "app/MainFormState.h"
#include "base/SiteSettings.h"
#include "customerdata/CustomerData.h"
#include "search/TextOps.h"
#include "services/WebServices.h"

#include <QLocale>

namespace pardex {

MainWindowPartsList::MainWindowPartsList(MainFormState& state, std::function<QString()> quantityField)
    : m_state(state)
    , m_quantity(std::move(quantityField))
{
}

const ProductList& MainWindowPartsList::Products() const
{
    return m_state.m_list;
}

MainWindowAddInputs MainWindowPartsList::AddInputs() const
{
    MainWindowAddInputs in;
    // A missing quantity callback and a blank field both give "1". For example "  " trims to empty
    // and becomes "1", while "3 " becomes "3".
    const QString quantity = m_quantity ? m_quantity().trimmed() : QString();
    in.Quantity = quantity.isEmpty() ? QStringLiteral("1") : quantity;
    in.EditID1 = m_state.m_inputs.EditID1;
    in.EditID2 = m_state.m_inputs.EditID2;
    in.Edit_X = m_state.m_inputs.Edit_X;
    in.AppButtonShown = m_state.m_inputs.BtnAppDepot.Visible;
    in.AppButtonCaption = m_state.m_inputs.BtnAppDepot.Caption;
    const CustomerDataSource& customer = m_state.Customer();
    in.ShownKeys = customer.SearchKeys();
    in.ChosenKey = m_state.CustomerNumberIndex();
    const AdditionalProducts* additional = customer.AdditionalProductData();
    // False when the customer data has no additional-product data at all.
    in.AdditionalProductsProtected = additional && additional->Protected;
    in.Colours = LineColours::From(customer);
    return in;
}

const CustomerDataSource* MainWindowPartsList::CustomerSource() const
{
    // Null until the start-up has completed, so callers must handle having no customer data.
    return m_state.StartupCompleted() ? &m_state.Customer() : nullptr;
}

LinkContext MainWindowPartsList::Links() const
{
    if (!m_state.m_language)
        return {};
    // The link context depends on today's date and the system locale, so two calls on different
    // days can give different links.
    LinkContext links = LinkContext::From(m_state.m_language->Values(), SiteSettings::Current(),
        ProductRangeFromSetting(m_state.m_prefs.ProductRange), QDate::currentDate(), QLocale());
    // The basket target of the settings ("UseOLS": the online shop, otherwise the sales platform).
    links.Basket = m_state.m_prefs.UseOLS ? BasketTarget::OnlineShop : BasketTarget::SalesPlatform;
    return links;
}

PartsListHeaderSources MainWindowPartsList::HeaderSources() const
{
    if (!m_state.m_language)
        return {};
    // Before start-up completes the headers are built with null keys, and so without any customer
    // search keys.
    const CustomerSearchKeys* keys = m_state.StartupCompleted() ? m_state.Customer().SearchKeys() : nullptr;
    return HeaderSourcesFor(*m_state.m_language, &m_state.m_addInfoColumns, keys);
}

PartsListLabels MainWindowPartsList::Labels() const
{
    if (!m_state.m_language)
        return {};
    return PartsListLabels::FromProgramStrings(m_state.m_language->Strings(), m_state.m_language->Position());
}

PartsListWindowTexts MainWindowPartsList::Texts() const
{
    return m_state.m_language ? PartsListWindowTexts::From(*m_state.m_language) : PartsListWindowTexts {};
}

QuickAddContext MainWindowPartsList::QuickAdd() const
{
    QuickAddContext c;
    c.Products = &m_state.m_list;
    c.Tables = &m_state.m_catalogue;
    const CustomerDataSource& customer = m_state.Customer();
    c.Keys = customer.SearchKeys();
    c.KeysShown = c.Keys != nullptr;
    c.Online = m_state.m_online;
    // The order-code service is handed over only while online; offline it is null even though
    // m_services may exist.
    c.OrderCodes = m_state.m_online ? m_state.m_services.get() : nullptr;
    c.Accessories = m_state.Expansion();
    c.Colours = LineColours::From(customer);
    if (m_state.m_language) {
        const QString& accessories = m_state.m_language->ProgramString(19);
        // An empty program string leaves AccessoriesCaption at the default of QuickAddContext.
        if (!accessories.isEmpty())
            c.AccessoriesCaption = accessories;
    }
    return c;
}

QuickAddTexts MainWindowPartsList::QuickAddCaptions() const
{
    if (!m_state.m_language)
        return {};
    QuickAddTexts texts
        = QuickAddTexts::FromProgramStrings(m_state.m_language->Strings(), m_state.m_language->Position());
    const CustomerSearchKeys* keys = m_state.StartupCompleted() ? m_state.Customer().SearchKeys() : nullptr;
    texts.CustomerDescription = keys ? keys->Description : QString();
    return texts;
}

std::unique_ptr<PartsListExportSources> MainWindowPartsList::ExportSources(std::shared_ptr<MediaCache> cache) const
{
    // The returned object owns Labels, Links and Products, and Input points into them. The heap
    // object keeps its address when the unique_ptr is moved, so these pointers stay valid for as
    // long as the returned object lives.
    auto s = std::make_unique<PartsListExportSources>();
    const LanguageState* language = m_state.m_language.get();
    const CustomerData* customer = m_state.StartupCompleted() ? m_state.CustomerFiles() : nullptr;
    s->Labels = CurrentExportLabels();
    // Links must be filled before media.SiteBase is read from s->Links further down.
    s->Links = Links();
    s->Products = std::make_unique<ExportProducts>(&m_state.m_catalogue, m_state.m_list);
    ExportInput& in = s->Input;
    in.Labels = &s->Labels;
    in.Links = &s->Links;
    in.Products = s->Products.get();
    in.AddInfo = AddInfoRulesOf(customer);
    in.CustomerFolder = m_state.CustomerDataFolder();
    // A data-sheet source is set only when online and a language is loaded. The lambda captures
    // services by value, so it does not depend on this call's locals.
    if (m_state.m_online && language) {
        ServiceContext services = ServiceContext::FromLanguage(
            language->Values(), language->ProgramString(ProgramStringLine::OnRequest), SiteSettings::Current());
        services.Online = true;
        // The HTTP user agent is the client identity of the state, as UTF-8 bytes.
        services.Http.UserAgent = m_state.ClientIdentityValue().toUtf8();
        in.DataSheets = [services](const QString& partNo) { return TopFeaturesFor(services, partNo); };
    }
    s->MediaContext.CustomerFolder = m_state.CustomerDataFolder();
    s->MediaContext.ProgramFolder = m_state.ProgramFolder();
    MediaFetchOptions& media = s->Media;
    const Catalogue& catalogue = m_state.m_catalogue;
    // Without the local picture archive the media fetch gets a null archive and relies on the
    // cache, the site and the customer folders.
    media.Archive = catalogue.LocalPicturesAvailable ? catalogue.PictureArchive.get() : nullptr;
    media.Cache = std::move(cache);
    media.SiteBase = s->Links.SiteBase;
    media.Online = m_state.m_online;
    media.CustomerFolders = CustomerPictureFolders(s->MediaContext);
    return s;
}

ExportLabels MainWindowPartsList::CurrentExportLabels() const
{
    ExportLabels labels;
    if (const LanguageState* language = m_state.m_language.get())
        labels = ExportLabels::FromProgramStrings(language->Strings(), language->Position());
    labels.SetAddInfoTitles(m_state.StartupCompleted() ? m_state.CustomerFiles() : nullptr);
    return labels;
}

const LanguageState* MainWindowPartsList::Language() const
{
    return m_state.m_language.get();
}

void MainWindowPartsList::ClearProductSelection()
{
    m_state.m_list.ClearSelection();
}

bool MainWindowPartsList::SearchIdCode(const QString& first, const QString& second)
{
    // The search driver takes a two-part ID code as one text with a TAB between the parts.
    return m_state.m_driver.SearchIdCode(second.isEmpty() ? first : first + u'\t' + second);
}

bool MainWindowPartsList::SearchAppStoreProduct(const QString& text)
{
    // App-store products are known by their order numbers; the live search resolves one through
    // the order-number service and shows it on the app-store button.
    if (!IsOrderNumber(text))
        return false;
    m_state.m_inputs.EditID1 = text;
    // EditID2 is cleared so that the live search works on the order number alone and not on a
    // leftover second part.
    m_state.m_inputs.EditID2.clear();
    m_state.m_driver.LiveSearch(false);
    // Success needs both the app-store button to be shown and a focused row; a recognised number
    // that focuses no row still returns false.
    return m_state.m_inputs.BtnAppDepot.Visible && m_state.m_list.FocusedRow() != NoRow;
}

bool MainWindowPartsList::SearchType(const QString& typeCode)
{
    // An empty type code returns false without searching at all.
    return !typeCode.isEmpty() && m_state.m_search.FindInProductList(typeCode, true, false);
}

void MainWindowPartsList::TakeLineValues(const QString& stroke, const QString& id1, const QString& id2)
{
    // The line's values are written before ShowSelectedProduct so that it shows the product of
    // this line. They are written again afterwards so that the boxes hold the line's values
    // whatever the call left in them.
    m_state.m_inputs.Edit_X = stroke;
    m_state.m_inputs.EditID1 = id1;
    m_state.m_inputs.EditID2 = id2;
    m_state.ShowSelectedProduct(false);
    m_state.m_inputs.Edit_X = stroke;
    m_state.m_inputs.EditID1 = id1;
    m_state.m_inputs.EditID2 = id2;
    // The view is told only about the input boxes and the detail area.
    m_state.Render(ViewChange::Inputs | ViewChange::Detail);
}

} // namespace pardex
