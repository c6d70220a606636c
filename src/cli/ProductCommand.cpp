// pardex-cli product: every field of a product's row in the product model, built as at start-up
// for a language and a product range.

#include "catalogue/CustomerDataSource.h"
#include "catalogue/Language.h"
#include "catalogue/ProductModel.h"
#include "catalogue/ProgramStrings.h"
#include "cli/CatalogueOptions.h"
#include "cli/Command.h"
#include "cli/CommandModel.h"
#include "cli/CustomerDirOption.h"
#include "cli/ModelOptions.h"

#include <QJsonArray>
#include <QJsonObject>

namespace pardex::cli {
namespace {

// Text form of a flag for the plain listing; the JSON form passes the bool itself, so JSON gets
// real true/false values.
QString Bool(bool b)
{
    return b ? QStringLiteral("true") : QStringLiteral("false");
}

// The fields of a record in their order, as JSON (keys are the field names).
QJsonObject RecordJson(const ProductRecord& r)
{
    // Each TreePath level becomes one JSON number, in the record's own order.
    QJsonArray treePath;
    for (qint16 level : r.TreePath)
        treePath.append(level);
    QJsonArray addInfo;
    // AddInfo is read by index up to AddInfoValues::Count, so the array always has exactly Count
    // entries, empty strings included.
    for (int i = 0; i < AddInfoValues::Count; ++i)
        addInfo.append(r.AddInfo[i]);
    QJsonArray inFilter;
    for (bool f : r.InFilter)
        inFilter.append(f);
    return QJsonObject {
        {"HasAccessories", r.HasAccessories},
        {"PartNo", r.PartNo},
        {"TypeCode", r.TypeCode},
        {"PackingUnit", r.PackingUnit},
        {"SortKey", r.SortKey},
        {"PicId", r.PicId},
        {"SigId", r.SigId},
        {"SymId", r.SymId},
        {"OrderKind", r.OrderKind},
        {"DescCode", r.DescCode},
        {"RowClass", r.RowClass},
        {"Description", r.Description},
        {"Extra", r.Extra},
        {"DocRef", QString::fromLatin1(r.DocRef)},
        {"IsGroupHeader", r.IsGroupHeader},
        {"IsAccessoryRow", r.IsAccessoryRow},
        {"TreePath", treePath},
        {"AddInfo", addInfo},
        {"InFilter", inFilter},
    };
}

// Wraps a text in double quotes for the plain listing, so empty AddInfo entries or entries with
// blanks stay visible when the entries are joined by spaces.
QString Quoted(const QString& s)
{
    QString escaped = s;
    escaped.replace(u'\\', QStringLiteral("\\\\")).replace(u'"', QStringLiteral("\\\""));
    return u'"' + escaped + u'"';
}

// Prints one line per field, the name padded to 16 columns and then the value; the list fields are
// joined by single spaces.
void PrintRecord(const ProductRecord& r)
{
    QStringList treePath, addInfo, inFilter;
    for (qint16 level : r.TreePath)
        treePath << QString::number(level);
    for (int i = 0; i < AddInfoValues::Count; ++i)
        addInfo << Quoted(r.AddInfo[i]);
    for (bool f : r.InFilter)
        inFilter << (f ? QStringLiteral("1") : QStringLiteral("0"));
    const QList<std::pair<const char*, QString>> fields = {
        {"HasAccessories", Bool(r.HasAccessories)},
        {"PartNo", r.PartNo},
        {"TypeCode", r.TypeCode},
        {"PackingUnit", r.PackingUnit},
        {"SortKey", QString::number(r.SortKey)},
        {"PicId", r.PicId},
        {"SigId", r.SigId},
        {"SymId", r.SymId},
        {"OrderKind", r.OrderKind},
        {"DescCode", r.DescCode},
        {"RowClass", r.RowClass},
        {"Description", r.Description},
        {"Extra", r.Extra},
        {"DocRef", QString::fromLatin1(r.DocRef)},
        {"IsGroupHeader", Bool(r.IsGroupHeader)},
        {"IsAccessoryRow", Bool(r.IsAccessoryRow)},
        {"TreePath", treePath.join(u' ')},
        {"AddInfo", addInfo.join(u' ')},
        {"InFilter", inFilter.join(u' ')},
    };
    // leftJustified pads without cutting, so "SortKey" (7 characters) gets 9 spaces; the longest
    // name here, "HasAccessories", still fits in 16.
    for (const auto& [name, value] : fields)
        OutLine(QString::fromLatin1(name).leftJustified(16) + value);
}

// The cheap checks on arguments and options run before the product model is built, so a bad
// command line fails without loading the catalogue.
int RunProduct(const QStringList& args)
{
    const QString command = QStringLiteral("product");
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Builds the product model as the program does at start-up and prints every field of the\n"
                       "first row (in display order) whose part number is PARTNO. Exit code 1 when the product\n"
                       "has no row in the chosen range."));
    parser.addPositionalArgument(QStringLiteral("PARTNO"), QStringLiteral("The part number, exactly as listed."));
    const QCommandLineOption json(QStringLiteral("json"), QStringLiteral("Print JSON; keys are the field names."));
    parser.addOption(json);
    const ModelOptions modelOptions;
    modelOptions.AddTo(parser);
    const CatalogueOptions catalogueOptions;
    catalogueOptions.AddTo(parser);
    const CustomerDirOption customerDir;
    customerDir.AddTo(parser);
    // A set optional means parsing has ended the command, and its value is returned as the exit
    // code.
    if (auto exit = ParseArguments(parser, command, args))
        return *exit;
    const std::optional<QString> positional
        = OnePositionalArgument(parser, command, QStringLiteral("which product? Give its part number."));
    // A missing or surplus PARTNO ends the command with ExitBadInput.
    if (!positional)
        return ExitBadInput;
    const QString partNo = *positional;
    // The model choice supplies the language and the range, and the range is reused in the
    // not-found message.
    std::optional<ModelChoice> choice = modelOptions.Read(parser, command);
    if (!choice)
        return ExitBadInput;

    // The model is loaded only after every option has been read; a null result ends the command
    // with ExitBadInput.
    const std::unique_ptr<CommandModel> model
        = LoadCommandModel(parser, command, catalogueOptions, customerDir, *choice);
    if (!model)
        return ExitBadInput;
    // A null record means no row of model->List carries this part number; the lookup compares
    // against partNo exactly as given.
    const ProductRecord* record = FindProductByPartNo(model->List, partNo);
    if (!record) {
        ErrLine(QStringLiteral("pardex-cli product: no product \"%1\" in range %2")
                    .arg(partNo, ProductRangeName(choice->Range)));
        // ExitNotFound keeps "not in this range" apart from the bad-input exit code.
        return ExitNotFound;
    }
    // --json prints the same fields as one JSON object; otherwise PrintRecord writes the aligned
    // listing.
    if (parser.isSet(json))
        OutJson(QJsonDocument(RecordJson(*record)));
    else
        PrintRecord(*record);
    return ExitOk;
}

} // namespace

// Registers the product command under its name, with its one-line help and its runner.
PARDEX_CLI_COMMAND("product", "Show every field of a product's row in the product model.", RunProduct);

} // namespace pardex::cli
