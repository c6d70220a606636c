// pardex-cli copy, basket and mail: the texts the program hands on, built from the product model as
// the detail view shows the products: "Copy all" (the summary of one product or the table of
// several), the online-basket page and the mail draft.

#include "base/SiteSettings.h"
#include "catalogue/LanguageState.h"
#include "catalogue/ProgramStrings.h"
#include "cli/CatalogueOptions.h"
#include "cli/Command.h"
#include "cli/CommandModel.h"
#include "cli/CustomerDirOption.h"
#include "cli/ModelOptions.h"
#include "cli/ServiceOptions.h"
#include "handover/BasketPage.h"
#include "handover/HandoverSource.h"
#include "handover/MailDraft.h"
#include "platform/SafeFileWriter.h"
#include "services/WebServices.h"

#include <QDateTime>
#include <QLocale>
#include <QRegularExpression>

namespace pardex::cli {
namespace {

// The options every hand-over command shares and what they lead to.
struct HandoverSetup {
    // Command name put into every error line, for example "pardex-cli copy: …", so each message
    // says which sub-command failed.
    QString Command;
    QCommandLineParser Parser;
    ModelOptions Model {false};
    CatalogueOptions Catalogue;
    CustomerDirOption CustomerDir;
    ServiceOptions Services {QStringLiteral(
        "Address of the maker's web site for the links, the basket and the data-sheet values (default: the site of "
        "the language).")};
    // Online() is the inverse of this flag; when it is set, ComposeCopyAll fetches no top features
    // for either the summary or the table.
    QCommandLineOption Offline {QStringLiteral("offline"),
        QStringLiteral("Act as without an internet connection: fetch no data-sheet values.")};

    // Empty until Load succeeds: Load fills Choice, Loaded, Language, Context and Handover in that
    // order. Find and the Run functions dereference Choice, Loaded, Language and Handover, so they
    // may be used only after Load returned true.
    std::optional<ModelChoice> Choice;
    std::unique_ptr<CommandModel> Loaded;
    std::optional<LanguageState> Language;
    ServiceContext Context;
    std::optional<HandoverContext> Handover;

    explicit HandoverSetup(QString command)
        : Command(std::move(command))
    {
    }

    // Adds the shared options to Parser. Each Run function first adds its own options and then
    // calls this, before ParseArguments.
    void AddOptions()
    {
        Parser.addOption(Offline);
        Services.AddTo(Parser);
        Model.AddTo(Parser);
        Catalogue.AddTo(Parser);
        CustomerDir.AddTo(Parser);
    }

    // After ParseArguments: loads everything; false after printing why.
    bool Load()
    {
        // The service options are read first, so a bad service value fails before any catalogue is
        // opened.
        if (!Services.Read(Parser, Command))
            return false;
        Choice = Model.Read(Parser, Command);
        if (!Choice)
            return false;
        Loaded = LoadCommandModel(Parser, Command, Catalogue, CustomerDir, *Choice);
        if (!Loaded)
            return false;
        const SiteSettings& site = SiteSettings::Current();
        try {
            // The program strings come from the tables just loaded; a CatalogueError from them
            // becomes an error line and a false return instead of escaping the command.
            Language.emplace(ProgramStrings::FromCatalogue(Loaded->Tables), site);
        } catch (const CatalogueError& e) {
            ErrLine(QStringLiteral("pardex-cli %1: %2").arg(Command, QString::fromStdString(e.what())));
            return false;
        }
        // A language index the catalogue lacks stops here, before any context is built from the
        // language values.
        if (!Language->ApplyLanguage(Choice->Language)) {
            ErrLine(
                QStringLiteral("pardex-cli %1: the catalogue has no language %2").arg(Command).arg(Choice->Language));
            return false;
        }
        // The service context starts from the language values and the "on request" program string.
        // Services.Apply is then given this finished context.
        Context = ServiceContext::FromLanguage(
            Language->Values(), Language->ProgramString(ProgramStringLine::OnRequest), site);
        Services.Apply(Context, Command);
        LinkContext links
            = LinkContext::From(Language->Values(), site, Choice->Range, QDate::currentDate(), QLocale::system());
        // SiteBase is copied from Context after Services.Apply has run, so the links use the same
        // site base as the service calls.
        links.SiteBase = Context.SiteBase;
        Handover.emplace(HandoverContext {Loaded->Tables, Loaded->List, *Language, *Loaded->CustomerData, links});
        return true;
    }

    bool Online() const { return !Parser.isSet(Offline); }

    // Looks up partNo in the loaded list. On a miss it prints the part number and range name and
    // returns null, so callers only need to return.
    const ProductRecord* Find(const QString& partNo) const
    {
        const ProductRecord* row = FindProductByPartNo(Loaded->List, partNo);
        if (!row)
            ErrLine(QStringLiteral("pardex-cli %1: no product \"%2\" in range %3")
                        .arg(Command, partNo, ProductRangeName(Choice->Range)));
        return row;
    }
};

// Writes bytes to path through the shared writer; false after printing why.
bool WriteOutput(const QString& command, const QString& path, const QByteArray& bytes)
{
    // WriteFileAtomically fills error on failure; the message then names the command, the path and
    // that error.
    QString error;
    if (WriteFileAtomically(path, bytes, &error))
        return true;
    ErrLine(QStringLiteral("pardex-cli %1: cannot write %2: %3").arg(command, path, error));
    return false;
}

// The summary (one product) or the multi-product table (several), as "Copy all" builds it.
struct CopyAllOptions {
    // Id1, Id2 and Length apply only to the summary of one product; ComposeCopyAll rejects them
    // when it builds a table.
    QCommandLineOption Id1 {
        QStringLiteral("id1"), QStringLiteral("ID code 1 (EditID1); default: the type code."), QStringLiteral("T")};
    QCommandLineOption Id2 {
        QStringLiteral("id2"), QStringLiteral("ID code 2 (EditID2) of a configurable product."), QStringLiteral("T")};
    QCommandLineOption Length {
        QStringLiteral("x"), QStringLiteral("Length of a length-configurable product."), QStringLiteral("L")};
    QCommandLineOption Options {QStringLiteral("options"),
        QStringLiteral("What to copy, comma separated: type, partno, description, pu, symbol, drawing, doku, manual,\n"
                       "datasheet, acc, cad, spare, basket, eplan, reldatasheet, quickdata, addinfo1 … addinfo9,\n"
                       "linenumbers, colourcodes, star (default: type, partno, description, symbol, drawing, pu)."),
        QStringLiteral("LIST")};
    // Passed to ComposeSummary as its layout flag and, in the mail command, to ProductMailSubject.
    QCommandLineOption Bordered {QStringLiteral("bordered"),
        QStringLiteral("The bordered layout for mail programs that need it (setting TRS_Copy); a mail subject\n"
                       "then also carries the customer labels marked for it.")};
    // When set, ComposeCopyAll takes the table path even for a single part number.
    QCommandLineOption TableLine {QStringLiteral("table-line"),
        QStringLiteral("The table also for one product, as \"CompleteInfoTable\" and \"Outlook [Table Line]\" copy\n"
                       "it (with the options as given, no dialog).")};

    void AddTo(QCommandLineParser& parser) const
    {
        parser.addOptions({Id1, Id2, Length, Options, Bordered, TableLine});
    }
};

// Resolves the part numbers and composes either the one-product summary or the table. It returns
// nullopt after printing the reason, which the callers turn into ExitBadInput.
std::optional<SummaryBuffers> ComposeCopyAll(HandoverSetup& s, const CopyAllOptions& o, const QStringList& partNos)
{
    // Keeps its default selection unless --options is given; a parse failure reports the first
    // entry ParseExportFormMulitOptions did not know.
    ExportFormMulit options;
    if (s.Parser.isSet(o.Options)) {
        QString unknown;
        if (!ParseExportFormMulitOptions(s.Parser.value(o.Options), options, &unknown)) {
            ErrLine(QStringLiteral("pardex-cli %1: --options: unknown option \"%2\"").arg(s.Command, unknown));
            return std::nullopt;
        }
    }
    // Every part number must resolve; the first one that is missing ends the call with nullopt.
    QList<const ProductRecord*> rows;
    for (const QString& partNo : partNos) {
        const ProductRecord* row = s.Find(partNo);
        if (!row)
            return std::nullopt;
        rows << row;
    }
    // One product without --table-line gives the summary; anything else falls through to the
    // table.
    if (rows.size() == 1 && !s.Parser.isSet(o.TableLine)) {
        options.PrepareForRows(1);
        // Accepts the empty value of an unset --x, up to four integer digits, and an optional
        // fraction after "." or ",". For example "100", "12,5" and ",5" pass, while "12345" and
        // "1e3" fail.
        static const QRegularExpression lengthPattern(QStringLiteral("^[0-9]{0,4}([.,][0-9]+)?$"));
        if (!lengthPattern.match(s.Parser.value(o.Length)).hasMatch()) {
            ErrLine(QStringLiteral("pardex-cli %1: --x needs a length such as 100, not \"%2\"")
                        .arg(s.Command, s.Parser.value(o.Length)));
            return std::nullopt;
        }
        ProductChoice choice;
        choice.Row = rows.first();
        choice.EditID1 = s.Parser.value(o.Id1);
        choice.EditID2 = s.Parser.value(o.Id2);
        choice.Length = s.Parser.value(o.Length);
        SummaryProduct product = BuildSummaryProduct(*s.Handover, choice);
        // The top features are fetched only when quick data is selected and the command is online;
        // otherwise BuildSummaryProduct's Features stay as they are.
        if (options.CB_QuickData && s.Online())
            product.Features = TopFeaturesFor(s.Context, product.PartNo);
        return ComposeSummary(product, options, s.Parser.isSet(o.Bordered));
    }
    // Set here means the user asked for a product configuration that a table cannot show, so the
    // command stops rather than drop those options silently.
    if (s.Parser.isSet(o.Id1) || s.Parser.isSet(o.Id2) || s.Parser.isSet(o.Length)) {
        ErrLine(
            QStringLiteral("pardex-cli %1: --id1, --id2 and --x are for the summary of one product").arg(s.Command));
        return std::nullopt;
    }
    // Left empty when offline, so ComposeTableLine receives no feature source. When online, the
    // lambda captures s by reference and is valid only while s lives.
    std::function<TopFeatures(const QString&)> features;
    if (s.Online())
        features = [&s](const QString& partNo) { return TopFeaturesFor(s.Context, partNo); };
    return ComposeTableLine(*s.Handover, rows, options, features);
}

// Trims each positional argument and drops blank ones. An empty result has already been reported,
// so callers return without a message of their own.
QStringList PartNumbers(const HandoverSetup& s)
{
    QStringList partNos;
    for (const QString& p : s.Parser.positionalArguments())
        if (!p.trimmed().isEmpty())
            partNos << p.trimmed();
    if (partNos.isEmpty())
        ErrLine(QStringLiteral("pardex-cli %1: which products? Give one or more part numbers.").arg(s.Command));
    return partNos;
}

int RunCopy(const QStringList& args)
{
    HandoverSetup s(QStringLiteral("copy"));
    s.Parser.setApplicationDescription(
        QStringLiteral("Prints what \"Copy all\" puts on the clipboard: the summary of one product or the table of\n"
                       "several, as plain text or as HTML. Exit code 1 when a product has no row."));
    s.Parser.addPositionalArgument(
        QStringLiteral("PARTNO"), QStringLiteral("Part numbers."), QStringLiteral("PARTNO..."));
    const CopyAllOptions copyAll;
    copyAll.AddTo(s.Parser);
    const QCommandLineOption format(QStringLiteral("format"), QStringLiteral("text (default) or html."),
        QStringLiteral("FORMAT"), QStringLiteral("text"));
    s.Parser.addOption(format);
    s.AddOptions();
    // A returned value means parsing ended the command (for example help or a parse error) and is
    // its exit code.
    if (auto exit = ParseArguments(s.Parser, s.Command, args))
        return *exit;
    // The format is checked before anything is loaded, so a wrong --format fails without opening
    // the catalogue.
    const QString formatName = s.Parser.value(format);
    if (formatName != QLatin1String("text") && formatName != QLatin1String("html")) {
        ErrLine(QStringLiteral("pardex-cli copy: --format is text or html, not \"%1\"").arg(formatName));
        return ExitBadInput;
    }
    const QStringList partNos = PartNumbers(s);
    if (partNos.isEmpty() || !s.Load())
        return ExitBadInput;
    // This pre-check returns ExitNotFound for a missing product. ComposeCopyAll would report the
    // same miss as nullopt, which becomes ExitBadInput.
    for (const QString& partNo : partNos)
        if (!s.Find(partNo))
            return ExitNotFound;
    const std::optional<SummaryBuffers> out = ComposeCopyAll(s, copyAll, partNos);
    if (!out)
        return ExitBadInput;
    // The HTML gets a trailing newline appended; the text is printed as composed.
    Out(formatName == QLatin1String("html") ? out->Html + u'\n' : out->Text);
    return FinishOutput(ExitOk);
}

int RunBasket(const QStringList& args)
{
    HandoverSetup s(QStringLiteral("basket"));
    s.Parser.setApplicationDescription(
        QStringLiteral("Writes the online-basket page for several products: a list and a form that sends them all\n"
                       "to the basket service of the site. Exit code 1 when a product has no row."));
    s.Parser.addPositionalArgument(QStringLiteral("PARTNO[:QTY]"),
        QStringLiteral("Part numbers, each with a quantity (default: its packaging unit)."),
        QStringLiteral("PARTNO[:QTY]..."));
    const QCommandLineOption output(
        {QStringLiteral("o"), QStringLiteral("output")}, QStringLiteral("The page to write."), QStringLiteral("FILE"));
    const QCommandLineOption roundUp(
        QStringLiteral("roundup"), QStringLiteral("Round each quantity up to a multiple of the packaging unit."));
    const QCommandLineOption heading(QStringLiteral("heading"),
        QStringLiteral("Heading of the page (default: \"N products selected\")."), QStringLiteral("TEXT"));
    s.Parser.addOptions({output, roundUp, heading});
    s.AddOptions();
    if (auto exit = ParseArguments(s.Parser, s.Command, args))
        return *exit;
    // There is no default output file; the page is written only where -o names.
    if (!s.Parser.isSet(output)) {
        ErrLine(QStringLiteral("pardex-cli basket: where should the page go? Give -o FILE."));
        return ExitBadInput;
    }
    const QStringList items = PartNumbers(s);
    if (items.isEmpty())
        return ExitBadInput;
    // Capture 1 is everything before the first colon and must be non-empty. Capture 2 is an
    // optional quantity of 1 to 9 digits with no leading zero. "AB12:5" gives ("AB12", "5"),
    // "AB12" gives ("AB12", "") and so the packaging-unit default, while "AB12:0" and "A:B:1" are
    // rejected.
    static const QRegularExpression item(QStringLiteral("^([^:]+)(?::([1-9][0-9]{0,8}))?$"));
    QList<std::pair<QString, QString>> wanted;
    for (const QString& text : items) {
        const QRegularExpressionMatch m = item.match(text);
        if (!m.hasMatch()) {
            ErrLine(QStringLiteral("pardex-cli basket: \"%1\" is not PARTNO or PARTNO:QUANTITY (a whole number from 1)")
                        .arg(text));
            return ExitBadInput;
        }
        wanted << std::pair {m.captured(1), m.captured(2)};
    }
    // Loading happens only after every item has passed the syntax check, so a malformed item never
    // opens the catalogue.
    if (!s.Load())
        return ExitBadInput;
    QList<BasketRequestLine> lines;
    for (const auto& [partNo, quantity] : wanted) {
        const ProductRecord* row = s.Find(partNo);
        if (!row)
            return ExitNotFound;
        // Row and quantity text are filled; the last three fields are left value-initialised.
        lines << BasketRequestLine {row, quantity, {}, {}, {}};
    }
    // The default heading is the product count plus program string 150, for example "3 " followed
    // by that string for three products.
    const QString title = s.Parser.isSet(heading)
        ? s.Parser.value(heading)
        : QStringLiteral("%1 %2").arg(lines.size()).arg(s.Language->ProgramString(150));
    const QString page = ComposeBasketPage(*s.Handover, title, lines, s.Parser.isSet(roundUp), SiteSettings::Current());
    // The page is written as UTF-8 through the atomic writer; a failed write exits with
    // ExitBadInput.
    if (!WriteOutput(s.Command, s.Parser.value(output), page.toUtf8()))
        return ExitBadInput;
    return ExitOk;
}

int RunMail(const QStringList& args)
{
    HandoverSetup s(QStringLiteral("mail"));
    s.Parser.setApplicationDescription(QStringLiteral(
        "Writes the mail draft (.eml, unsent) that \"Copy all\" and a mail would open: the summary of one\n"
        "product or the table of several, as text and HTML. Exit code 1 when a product has no row."));
    s.Parser.addPositionalArgument(
        QStringLiteral("PARTNO"), QStringLiteral("Part numbers."), QStringLiteral("PARTNO..."));
    const CopyAllOptions copyAll;
    copyAll.AddTo(s.Parser);
    const QCommandLineOption output(
        {QStringLiteral("o"), QStringLiteral("output")}, QStringLiteral("The draft to write."), QStringLiteral("FILE"));
    const QCommandLineOption subject(
        QStringLiteral("subject"), QStringLiteral("Subject in front of the product's name."), QStringLiteral("TEXT"));
    s.Parser.addOptions({output, subject});
    s.AddOptions();
    if (auto exit = ParseArguments(s.Parser, s.Command, args))
        return *exit;
    if (!s.Parser.isSet(output)) {
        ErrLine(QStringLiteral("pardex-cli mail: where should the draft go? Give -o FILE."));
        return ExitBadInput;
    }
    const QStringList partNos = PartNumbers(s);
    if (partNos.isEmpty() || !s.Load())
        return ExitBadInput;
    // Same pre-check as in copy: a missing product exits with ExitNotFound before ComposeCopyAll
    // can turn it into ExitBadInput.
    for (const QString& partNo : partNos)
        if (!s.Find(partNo))
            return ExitNotFound;
    const std::optional<SummaryBuffers> out = ComposeCopyAll(s, copyAll, partNos);
    if (!out)
        return ExitBadInput;
    // For several products the subject is the --subject text as given.
    MailSubjectInput in;
    in.Subject = s.Parser.value(subject);
    // For one product, ProductMailSubject replaces the whole input using the customer data and the
    // row's description, type code and part number. Find cannot fail here because the pre-check
    // has already passed.
    if (partNos.size() == 1) {
        const ProductRecord* row = s.Find(partNos.first());
        in = ProductMailSubject(*s.Loaded->CustomerData, in.Subject, row->Description, row->TypeCode, row->PartNo,
            s.Parser.isSet(copyAll.Bordered));
    }
    // The boundary is made from both bodies, and the draft is dated with the current local time.
    const QByteArray draft = ComposeMailDraft(
        MailSubject(in), out->Text, out->Html, QDateTime::currentDateTime(), MakeMailBoundary(out->Text, out->Html));
    if (!WriteOutput(s.Command, s.Parser.value(output), draft))
        return ExitBadInput;
    return ExitOk;
}

} // namespace

PARDEX_CLI_COMMAND("copy", "Print the \"Copy all\" text of products (summary or table, text or HTML).", RunCopy);
PARDEX_CLI_COMMAND("basket", "Write the online-basket page for products.", RunBasket);
PARDEX_CLI_COMMAND("mail", "Write the mail draft (.eml) of products.", RunMail);

} // namespace pardex::cli
