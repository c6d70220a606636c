#pragma once
// The starting point of the benchmarks that work on the product list: the built-in catalogue,
// loaded as the program loads it, and the worldwide product model without customer data.

#include "catalogue/CatalogueLoader.h"
#include "catalogue/CustomerDataSource.h"
#include "catalogue/ProductModel.h"
#include "catalogue/TableSource.h"

#include <memory>

namespace pardex::bench {

inline void LoadWorldwideModel(Catalogue& catalogue, ProductList& list)
{
    const std::unique_ptr<TableSource> source = OpenTableSource();
    CatalogueLoadOptions options;
    const CatalogueLoader loader(*source, options);
    loader.LoadStep1(catalogue);
    loader.LoadStep2(catalogue);
    EmptyCustomerData noCustomerData;
    ProductModelSettings settings;
    settings.Range = ProductRange::WW;
    BuildProductModel(catalogue, settings, noCustomerData, list);
}

} // namespace pardex::bench
