#pragma once

#include "catalogue/CatalogueTable.h"

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>

#include <memory>

namespace pardex {

// The code page of tables without a byte-order mark unless a setting names another.
inline constexpr const char* DefaultAnsiCodePage = "windows-1252";

// Where the catalogue tables come from: the catalogue packed into the program, or a folder
// holding a maker's release. Table names are looked up without regard to case.
class TableSource {
public:
    virtual ~TableSource() = default;

    // Names the source in messages ("the embedded catalogue", "catalogue folder \"/x\"").
    virtual QString Description() const = 0;
    // The names of the tables the source holds, spelt as the source spells them.
    virtual QStringList TableNames() const = 0;
    virtual bool HasTable(QStringView name) const = 0;
    // The raw bytes of a table; throws CatalogueError naming the table if it is missing or
    // cannot be read.
    virtual QByteArray ReadTable(QStringView name) const = 0;

    // Throws one CatalogueError that lists every name of names the source lacks.
    void RequireTables(const QStringList& names) const;
};

// The tables packed into the program, read from ":/catalogue/<name>".
class EmbeddedTableSource final : public TableSource {
public:
    // Registers the packed catalogue; throws CatalogueError if that fails.
    EmbeddedTableSource();

    QString Description() const override;
    QStringList TableNames() const override;
    bool HasTable(QStringView name) const override;
    QByteArray ReadTable(QStringView name) const override;

private:
    QHash<QString, QString> m_names; // case-folded name -> resource name
};

// Tables as files in a folder: the file name is the table name with any extension (or none),
// compared without regard to case. Two files for one table make that table ambiguous, which is
// reported when the table is read.
class FolderTableSource final : public TableSource {
public:
    // The largest table file read; a larger one (or an endless one, such as a device) is refused.
    static constexpr qint64 MaxTableFileSize = 256 * 1024 * 1024;

    // Scans the folder; throws CatalogueError if it does not exist or cannot be listed.
    explicit FolderTableSource(const QString& folder);

    const QString& Folder() const { return m_folder; }
    QString Description() const override;
    QStringList TableNames() const override;
    bool HasTable(QStringView name) const override;
    QByteArray ReadTable(QStringView name) const override;

private:
    QString m_folder;
    QHash<QString, QStringList> m_files; // case-folded table name -> file paths
};

// The environment variable that points the programs at a catalogue folder.
inline constexpr const char* CatalogueDirEnvironmentVariable = "PARDEX_CATALOGUE_DIR";

// The source chosen by a "--catalogue-dir" value: that folder if the value is not empty, else
// the folder in PARDEX_CATALOGUE_DIR if that is set and not empty, else the embedded catalogue.
// Throws CatalogueError if the chosen folder cannot be used.
std::unique_ptr<TableSource> OpenTableSource(const QString& catalogueDir = {});

// Reads and decodes one table. The table carries the name as requested. Throws CatalogueError
// for an unknown table, an unreadable file or an unknown code page.
CatalogueTable LoadTable(
    const TableSource& source, const QString& name, const QByteArray& ansiCodePage = DefaultAnsiCodePage);

} // namespace pardex
