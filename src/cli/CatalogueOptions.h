#pragma once
// The catalogue source options shared by the commands that read the catalogue: "--catalogue-dir
// DIR" (else the environment variable PARDEX_CATALOGUE_DIR, else the built-in catalogue).

#include "catalogue/Catalogue.h"
#include "catalogue/TableSource.h"

#include <QCommandLineOption>
#include <QCommandLineParser>

#include <memory>
#include <optional>

namespace pardex::cli {

class CatalogueOptions {
public:
    CatalogueOptions();

    // Adds "--catalogue-dir DIR" to a command's parser.
    void AddTo(QCommandLineParser& parser) const;

    // The table source chosen by the parsed options. On failure prints
    // "pardex-cli COMMAND: reason" to standard error and returns nullptr; the command then
    // ends with ExitBadInput.
    std::unique_ptr<TableSource> OpenSource(const QCommandLineParser& parser, const QString& command) const;

    // Loads the whole catalogue (both load steps, without the offline archives) from the chosen
    // source. On failure prints the reason as above and returns nullopt.
    std::optional<Catalogue> LoadCatalogue(const QCommandLineParser& parser, const QString& command) const;

    // The code page for tables without a byte-order mark (the site setting).
    static QByteArray AnsiCodePage();

private:
    QCommandLineOption m_dir;
};

} // namespace pardex::cli
