#pragma once
// The main window as the parts-list area sees it: its product list, the fields the add command
// reads, and its search, which follows a selected parts-list line.

#include "app/PartsListAreaState.h"
#include "app/PartsListHandOver.h"
#include "partslist/QuickAddInput.h"
#include "partslist/QuickAddRun.h"

#include <functional>

namespace pardex {

class MainFormState;

class MainWindowPartsList final : public PartsListHost, private LineSearchTarget {
public:
    // quantityField reads the main window's quantity box (a widget's text, not core state).
    MainWindowPartsList(MainFormState& state, std::function<QString()> quantityField);

    const ProductList& Products() const override;
    MainWindowAddInputs AddInputs() const override;
    LineSearchTarget& LineSearch() override { return *this; }
    const CustomerDataSource* CustomerSource() const override;
    LinkContext Links() const override;

    // The header sources, labels and texts of the current language.
    PartsListHeaderSources HeaderSources() const;
    PartsListLabels Labels() const;
    PartsListWindowTexts Texts() const;
    // What quick add reads of the main window: the product list, the catalogue tables, the
    // customer keys, the online flag and services, the colours and captions.
    QuickAddContext QuickAdd() const;
    QuickAddTexts QuickAddCaptions() const;
    // What an export of parts lists reads, in the current language, with the pictures of the
    // catalogue's archive, the picture cache (when one is given) and, while online, the site.
    std::unique_ptr<PartsListExportSources> ExportSources(std::shared_ptr<MediaCache> cache) const;
    // The export captions of the current language and the loaded additional information.
    ExportLabels CurrentExportLabels() const;
    // The language and site of the basket page; null before the language is known.
    const LanguageState* Language() const;

private:
    void ClearProductSelection() override;
    bool SearchIdCode(const QString& first, const QString& second) override;
    bool SearchAppStoreProduct(const QString& text) override;
    bool SearchType(const QString& typeCode) override;
    void TakeLineValues(const QString& stroke, const QString& id1, const QString& id2) override;

    MainFormState& m_state;
    std::function<QString()> m_quantity;
};

} // namespace pardex
