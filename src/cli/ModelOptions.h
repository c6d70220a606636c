#pragma once
// The options of the commands that build the product model or the product tree as the program
// does at start-up: "--lang N" (default: the start-up language from the user's locale),
// "--range EU|US|WW" (default WW) and "--outdated" (list the outdated products).

#include "catalogue/ProductModel.h"
#include "catalogue/ProductTree.h"

#include <QCommandLineOption>
#include <QCommandLineParser>

#include <optional>

namespace pardex {
class Catalogue;
}

namespace pardex::cli {

// The language, range and outdated-products setting a command builds with.
struct ModelChoice {
    int Language = 10;
    ProductRange Range = ProductRange::WW;
    bool OutdatedProducts = false;

    // Block b, RegionIndex, range and outdated setting of the chosen language.
    ProductModelSettings ModelSettings(const Catalogue& catalogue) const;
    // Block b, the name of the outdated-products node and the outdated setting.
    ProductTreeSettings TreeSettings(const Catalogue& catalogue) const;
};

class ModelOptions {
public:
    explicit ModelOptions(bool withRange = true);

    void AddTo(QCommandLineParser& parser) const;
    // The parsed choice; on a bad value prints "pardex-cli COMMAND: reason" and returns nullopt.
    std::optional<ModelChoice> Read(const QCommandLineParser& parser, const QString& command) const;

private:
    bool m_withRange;
    QCommandLineOption m_lang;
    QCommandLineOption m_range;
    QCommandLineOption m_outdated;
};

} // namespace pardex::cli
