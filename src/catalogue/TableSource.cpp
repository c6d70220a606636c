/*
 * Two table sources sit behind one interface. The embedded one registers the packed resources and
 * maps case-folded names to resource names. The folder one scans its directory once, in the
 * constructor, and groups the files by the case-folded text before their first dot. Every lookup
 * goes through Key, so "ITEMS.txt" answers a request for "Items". Failures are thrown as
 * CatalogueError through Fail. OpenTableSource picks the source, and LoadTable hands the raw bytes
 * to CatalogueTable::Decode.
 */
#include "catalogue/TableSource.h"

#include "catalogue/EmbeddedCatalogue.h"
#include "platform/RegularFileReader.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QResource>

#include <algorithm>

namespace pardex {

namespace {
[[noreturn]] void Fail(const QString& message)
{
    throw CatalogueError(message.toStdString());
}

QString Key(QStringView name)
{
    // Case folding, not lowercasing, is the key for comparisons that ignore case.
    return name.toString().toCaseFolded();
}
} // namespace

void TableSource::RequireTables(const QStringList& names) const
{
    QStringList missing;
    for (const QString& name : names)
        if (!HasTable(name))
            missing << name;
    if (missing.isEmpty())
        return;
    // One missing name gives the short message. Otherwise they are counted and listed; for
    // example, missing A and B reads "… lacks 2 tables: A, B".
    if (missing.size() == 1)
        Fail(QStringLiteral("%1 has no table \"%2\"").arg(Description(), missing.first()));
    Fail(QStringLiteral("%1 lacks %2 tables: %3").arg(Description()).arg(missing.size()).arg(missing.join(u", ")));
}

// ---- embedded ----

EmbeddedTableSource::EmbeddedTableSource()
{
    // The resources must be registered before the root can be listed.
    if (!RegisterEmbeddedCatalogue())
        Fail(QStringLiteral("the embedded catalogue cannot be registered"));
    const QDir root(EmbeddedCatalogueRoot());
    // If two names differ only in case, they share one key and only one of them is kept.
    for (const QString& name : root.entryList(QDir::Files, QDir::NoSort))
        m_names.insert(Key(name), name);
}

QString EmbeddedTableSource::Description() const
{
    return QStringLiteral("the embedded catalogue");
}

QStringList EmbeddedTableSource::TableNames() const
{
    QStringList names = m_names.values();
    // QHash values come in no fixed order, so they are sorted for a stable listing.
    std::sort(names.begin(), names.end());
    return names;
}

bool EmbeddedTableSource::HasTable(QStringView name) const
{
    return m_names.contains(Key(name));
}

QByteArray EmbeddedTableSource::ReadTable(QStringView name) const
{
    const auto it = m_names.constFind(Key(name));
    if (it == m_names.constEnd())
        Fail(QStringLiteral("%1 has no table \"%2\"").arg(Description(), name));
    // The resource is opened by its registered spelling, not the spelling the caller requested.
    const QResource resource(EmbeddedCatalogueRoot() + u'/' + it.value());
    if (!resource.isValid())
        Fail(QStringLiteral("table \"%1\" of %2 cannot be read").arg(name, Description()));
    // Decompresses when the resource is packed; plain resources are returned without a copy.
    return resource.uncompressedData();
}

// ---- folder ----

FolderTableSource::FolderTableSource(const QString& folder)
    : m_folder(QDir::cleanPath(folder))
{
    const QFileInfo info(m_folder);
    if (!info.exists())
        Fail(QStringLiteral("catalogue folder \"%1\" does not exist").arg(m_folder));
    if (!info.isDir())
        Fail(QStringLiteral("catalogue folder \"%1\" is not a folder").arg(m_folder));
    QDir dir(m_folder);
    if (!dir.isReadable())
        Fail(QStringLiteral("catalogue folder \"%1\" cannot be read").arg(m_folder));
    // Special files and folders named like a table file are listed too, so that reading them
    // says what they are instead of reporting a missing table.
    const QFileInfoList files
        = dir.entryInfoList(QDir::Files | QDir::System | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
    for (const QFileInfo& file : files) {
        // A folder without a dot would otherwise pose as a table of its own name.
        if (file.isDir() && !file.fileName().contains(u'.'))
            continue;
        // The table name is everything before the first dot; table names hold no dots.
        const QString table = file.fileName().section(u'.', 0, 0);
        // A name that starts with a dot, such as a hidden ".x", has an empty table part and is
        // skipped.
        if (!table.isEmpty())
            m_files[Key(table)].append(file.filePath());
    }
}

QString FolderTableSource::Description() const
{
    return QStringLiteral("catalogue folder \"%1\"").arg(m_folder);
}

QStringList FolderTableSource::TableNames() const
{
    QStringList names;
    // The first path of each group supplies the spelling. Paths were listed in name order, so for
    // case-variant files the first one in that order wins.
    for (const QStringList& paths : m_files)
        names << QFileInfo(paths.first()).fileName().section(u'.', 0, 0);
    std::sort(names.begin(), names.end());
    return names;
}

bool FolderTableSource::HasTable(QStringView name) const
{
    return m_files.contains(Key(name));
}

QByteArray FolderTableSource::ReadTable(QStringView name) const
{
    const auto it = m_files.constFind(Key(name));
    if (it == m_files.constEnd())
        Fail(QStringLiteral("%1 has no table \"%2\"").arg(Description(), name));
    const QStringList& paths = it.value();
    // For example, "Items.txt" and "items.csv" both fall under "items", and the table cannot be
    // read until one of them is removed.
    if (paths.size() > 1) {
        QStringList fileNames;
        for (const QString& path : paths)
            fileNames << QFileInfo(path).fileName();
        Fail(QStringLiteral("%1 holds more than one file for table \"%2\": %3")
                 .arg(Description(), name.toString(), fileNames.join(u", ")));
    }
    // The size cap keeps an oversized or endless file from being read whole. A failed read is
    // reported with the reader's own error text.
    const RegularFileContent content = ReadRegularFile(paths.first(), MaxTableFileSize);
    if (!content.Ok())
        Fail(QStringLiteral("table \"%1\" cannot be read from \"%2\": %3").arg(name, paths.first(), content.Error));
    return content.Bytes;
}

// ---- choice and loading ----

std::unique_ptr<TableSource> OpenTableSource(const QString& catalogueDir)
{
    QString dir = catalogueDir;
    // An empty argument counts as not given, so the environment variable is consulted next.
    if (dir.isEmpty())
        dir = qEnvironmentVariable(CatalogueDirEnvironmentVariable);
    if (dir.isEmpty())
        return std::make_unique<EmbeddedTableSource>();
    return std::make_unique<FolderTableSource>(dir);
}

CatalogueTable LoadTable(const TableSource& source, const QString& name, const QByteArray& ansiCodePage)
{
    // The requested name, not the source's spelling, goes to Decode.
    return CatalogueTable::Decode(name, source.ReadTable(name), ansiCodePage);
}

} // namespace pardex
