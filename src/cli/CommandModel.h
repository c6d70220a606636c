#pragma once
// What the commands that work on the product list start from: the catalogue, the customer data and
// the product model, built as the program builds them at start-up.

#include "catalogue/Catalogue.h"
#include "catalogue/CustomerDataSource.h"
#include "catalogue/ProductList.h"
#include "cli/CatalogueOptions.h"
#include "cli/CustomerDirOption.h"
#include "cli/ModelOptions.h"

#include <memory>

namespace pardex::cli {

struct CommandModel {
    CommandModel(Catalogue tables, std::unique_ptr<CustomerDataSource> customerData)
        : Tables(std::move(tables))
        , CustomerData(std::move(customerData))
    {
    }

    Catalogue Tables;
    std::unique_ptr<CustomerDataSource> CustomerData;
    ProductList List;
};

// Loads the catalogue (--catalogue-dir) and the customer data (--customer-dir) and builds the
// product model of choice. On failure prints "pardex-cli COMMAND: reason" and returns nullptr; the
// command then ends with ExitBadInput.
std::unique_ptr<CommandModel> LoadCommandModel(const QCommandLineParser& parser, const QString& command,
    const CatalogueOptions& catalogueOptions, const CustomerDirOption& customerDir, const ModelChoice& choice);

} // namespace pardex::cli
