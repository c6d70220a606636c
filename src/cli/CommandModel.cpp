/*
 * Builds a CommandModel in three steps, and any failure ends the load with nullptr after one error
 * line: the catalogue, then the customer data, then the product model. The catalogue and the
 * customer data are moved into the model before BuildProductModel runs, so it reads them where the
 * model owns them and fills the model's List.
 */
#include "cli/CommandModel.h"

#include "catalogue/ProductModel.h"
#include "cli/Command.h"

namespace pardex::cli {

std::unique_ptr<CommandModel> LoadCommandModel(const QCommandLineParser& parser, const QString& command,
    const CatalogueOptions& catalogueOptions, const CustomerDirOption& customerDir, const ModelChoice& choice)
{
    std::optional<Catalogue> catalogue = catalogueOptions.LoadCatalogue(parser, command);
    if (!catalogue)
        return nullptr;
    std::unique_ptr<CustomerDataSource> customerData = customerDir.Load(parser, command);
    if (!customerData)
        return nullptr;
    auto model = std::make_unique<CommandModel>(std::move(*catalogue), std::move(customerData));
    try {
        BuildProductModel(model->Tables, choice.ModelSettings(model->Tables), *model->CustomerData, model->List);
    } catch (const CatalogueError& e) {
        ErrLine(QStringLiteral("pardex-cli %1: %2").arg(command, QString::fromStdString(e.what())));
        return nullptr;
    }
    return model;
}

} // namespace pardex::cli
