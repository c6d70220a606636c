/*
 * Turns the --lang, --range and --outdated options into a ModelChoice, and a choice into the
 * settings for building the product model or the product tree. A ModelOptions object registers its
 * options with AddTo before parsing and is read with Read afterwards. Read starts from the
 * locale's default language and the struct's default range and overrides only what was set.
 * ModelSettings and TreeSettings both take the product string block of the chosen language from
 * the catalogue's program strings, so the same choice gives a matching model and tree.
 */
#include "cli/ModelOptions.h"

#include "catalogue/Catalogue.h"
#include "catalogue/Language.h"
#include "catalogue/ProgramStrings.h"
#include "cli/Command.h"
#include "platform/WindowsLanguage.h"

namespace pardex::cli {

ProductModelSettings ModelChoice::ModelSettings(const Catalogue& catalogue) const
{
    ProductModelSettings settings;
    settings.ProductStringBlock = ProgramStrings::FromCatalogue(catalogue).ProductStringBlock(Language);
    // The region index is derived from the language, so choosing a language also fixes the region.
    settings.RegionIndex = RegionIndexForLanguage(Language);
    settings.Range = Range;
    settings.OutdatedProductsEnabled = OutdatedProducts;
    return settings;
}

// The tree settings carry no range; the phased-out node is named with the program-strings line of
// the chosen language.
ProductTreeSettings ModelChoice::TreeSettings(const Catalogue& catalogue) const
{
    const ProgramStrings strings = ProgramStrings::FromCatalogue(catalogue);
    ProductTreeSettings settings;
    settings.ProductStringBlock = strings.ProductStringBlock(Language);
    settings.PhasedOutName = strings.Line(Language, ProgramStringLine::PhasedOutProducts);
    settings.OutdatedProductsEnabled = OutdatedProducts;
    return settings;
}

// With withRange false, --range is never registered, so Read keeps the default range.
ModelOptions::ModelOptions(bool withRange)
    : m_withRange(withRange)
    , m_lang(QStringLiteral("lang"),
          QStringLiteral("Language position N (0-64, see \"pardex-cli languages\"); default: the start-up "
                         "language of the user's locale."),
          QStringLiteral("N"))
    , m_range(
          QStringLiteral("range"), QStringLiteral("Product range EU, US or WW (default WW)."), QStringLiteral("RANGE"))
    , m_outdated(QStringLiteral("outdated"), QStringLiteral("Include the outdated (phased-out) products."))
{
}

void ModelOptions::AddTo(QCommandLineParser& parser) const
{
    parser.addOption(m_lang);
    if (m_withRange)
        parser.addOption(m_range);
    parser.addOption(m_outdated);
}

std::optional<ModelChoice> ModelOptions::Read(const QCommandLineParser& parser, const QString& command) const
{
    ModelChoice choice;
    // The locale default is computed with empty preferences and replaces the struct default of 10;
    // a valid --lang then overwrites it.
    choice.Language = DefaultLanguageIndex(LanguagePreferences {}, UserWindowsLanguageAbbreviation());
    if (parser.isSet(m_lang)) {
        bool ok = false;
        const int language = parser.value(m_lang).toInt(&ok);
        // Text that is not a number, such as "abc", or a position IsValidLanguagePosition rejects,
        // ends the read with an error that names 0 to LanguageCount - 1.
        if (!ok || !IsValidLanguagePosition(language)) {
            ErrLine(QStringLiteral("pardex-cli %1: --lang needs a language position from 0 to %2, not \"%3\"")
                        .arg(command)
                        .arg(LanguageCount - 1)
                        .arg(parser.value(m_lang)));
            return std::nullopt;
        }
        choice.Language = language;
    }
    // m_withRange is checked first, so --range is only looked up when AddTo registered it.
    if (m_withRange && parser.isSet(m_range)) {
        const std::optional<ProductRange> range = ParseProductRange(parser.value(m_range));
        if (!range) {
            ErrLine(QStringLiteral("pardex-cli %1: --range needs EU, US or WW, not \"%2\"")
                        .arg(command, parser.value(m_range)));
            return std::nullopt;
        }
        choice.Range = *range;
    }
    // --outdated is a plain flag; when it is absent the setting is false.
    choice.OutdatedProducts = parser.isSet(m_outdated);
    return choice;
}

} // namespace pardex::cli
