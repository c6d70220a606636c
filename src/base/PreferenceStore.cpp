/*
 * Wraps QSettings so that names are matched without regard to case and typed reads fall back to
 * defaults. For a file-backed store, QSettings works on a copy in a private temporary folder, and
 * each Write and Remove is also recorded in Changes. SyncFile compares the real file with the
 * content last seen. When another program changed it, SyncFile rebuilds the copy from the file and
 * replays Changes; it then writes the copy's bytes to the real file. m_names, the case-folded
 * lookup, is rebuilt whenever m_settings is replaced.
 */
#include "base/PreferenceStore.h"

#include "platform/RegularFileReader.h"
#include "platform/SafeFileWriter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>
#include <QVariant>

#include <optional>

namespace pardex {

namespace {
// Dates are kept as ISO text so the file stays readable and portable.
const QString DateFormat = QStringLiteral("yyyy-MM-dd");

// A settings file larger than this is not one this program wrote; it is read as empty.
constexpr qint64 MaxSettingsFileSize = 16 * 1024 * 1024;

// The file's content, empty when it does not exist or cannot be read.
QByteArray ReadSettingsFile(const QString& path)
{
    // Missing, unreadable and oversized files all read as empty, so they look like a store with no
    // values.
    const RegularFileContent content = ReadRegularFile(path, MaxSettingsFileSize);
    return content.Ok() ? content.Bytes : QByteArray();
}

bool WritePlainFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size() && file.flush();
}

QByteArray ReadPlainFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
} // namespace

// The settings file and the private copy QSettings works on.
struct PreferenceStore::FileBacking {
    QString Path; // the settings file
    QTemporaryDir Scratch;
    // The baseline for noticing another program's writes; SyncFile updates it after each rebuild
    // and after each write of the file.
    QByteArray Known; // the file's content when last read or written
    // Keyed by the stored spelling, so repeated writes of one name keep only the last one; the
    // entries stay until a sync succeeds.
    QHash<QString, std::optional<QVariant>> Changes; // stored name -> new value, nullopt: removed
    // Raised on each rebuild, so the new copy gets a fresh file name (copy0.conf, then copy1.conf)
    // beside the one the old QSettings still uses.
    int Generation = 0;

    QString CopyPath() const { return Scratch.filePath(QStringLiteral("copy%1.conf").arg(Generation)); }
};

std::unique_ptr<PreferenceStore> PreferenceStore::OpenUserStore()
{
    // A QSettings is built only to ask for the native user-scope file name for Orvex/Pardex; the
    // store then works on that path in INI format through its copy.
    const QString path
        = QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Orvex"), QStringLiteral("Pardex"))
              .fileName();
    return OpenBackedFile(path);
}

std::unique_ptr<PreferenceStore> PreferenceStore::OpenFile(const QString& path)
{
    return OpenBackedFile(path);
}

std::unique_ptr<PreferenceStore> PreferenceStore::OpenBackedFile(const QString& path)
{
    auto file = std::make_unique<FileBacking>();
    file->Path = QFileInfo(path).absoluteFilePath();
    file->Known = ReadSettingsFile(file->Path);
    // Without a private folder the store still works in memory; Sync then reports the failure.
    if (file->Scratch.isValid())
        WritePlainFile(file->CopyPath(), file->Known);
    auto settings = std::make_unique<QSettings>(file->CopyPath(), QSettings::IniFormat);
    return std::unique_ptr<PreferenceStore>(new PreferenceStore(std::move(settings), std::move(file)));
}

// Indexes the existing keys by case-folded name; keys that differ only in case map to whichever
// one allKeys lists last.
PreferenceStore::PreferenceStore(std::unique_ptr<QSettings> settings)
    : m_settings(std::move(settings))
{
    for (const QString& key : m_settings->allKeys())
        m_names.insert(key.toCaseFolded(), key);
}

PreferenceStore::PreferenceStore(std::unique_ptr<QSettings> settings, std::unique_ptr<FileBacking> file)
    : PreferenceStore(std::move(settings))
{
    m_file = std::move(file);
}

// Only a file-backed store with pending changes writes here, and a failure here cannot be reported
// to anyone.
PreferenceStore::~PreferenceStore()
{
    if (m_file && !m_file->Changes.isEmpty())
        SyncFile();
}

// With "LastFolder" stored, "lastfolder" returns "LastFolder"; an unknown "NewKey" comes back as
// given and becomes the stored spelling on its first write.
QString PreferenceStore::StoredName(const QString& name) const
{
    return m_names.value(name.toCaseFolded(), name);
}

QVariant PreferenceStore::Raw(const QString& name) const
{
    return m_settings->value(StoredName(name));
}

void PreferenceStore::Write(const QString& name, const QVariant& value)
{
    const QString stored = StoredName(name);
    // Records the spelling, so the first spelling used stays the stored one for later lookups in
    // any case.
    m_names.insert(name.toCaseFolded(), stored);
    m_settings->setValue(stored, value);
    if (m_file)
        m_file->Changes.insert(stored, value);
}

bool PreferenceStore::Contains(const QString& name) const
{
    return m_names.contains(name.toCaseFolded());
}

// Accepts true, false, 1 or 0 in any case, with surrounding blanks; any other text, such as "yes",
// gives the default.
bool PreferenceStore::ReadPreference(const QString& name, bool defaultValue) const
{
    const QVariant v = Raw(name);
    if (!v.isValid())
        return defaultValue;
    const QString text = v.toString().trimmed().toLower();
    if (text == u"true" || text == u"1")
        return true;
    if (text == u"false" || text == u"0")
        return false;
    return defaultValue;
}

int PreferenceStore::ReadPreference(const QString& name, int defaultValue) const
{
    const QVariant v = Raw(name);
    if (!v.isValid())
        return defaultValue;
    bool ok = false;
    // " 42 " reads as 42; "4.2" or empty text gives the default.
    const int value = v.toString().trimmed().toInt(&ok);
    return ok ? value : defaultValue;
}

QString PreferenceStore::ReadPreference(const QString& name, const QString& defaultValue) const
{
    const QVariant v = Raw(name);
    if (!v.isValid())
        return defaultValue;
    // A hand-edited settings file may hold an unquoted text with commas, which reads as a list.
    if (v.typeId() == QMetaType::QStringList)
        return v.toStringList().join(QStringLiteral(", "));
    return v.canConvert<QString>() ? v.toString() : defaultValue;
}

QDate PreferenceStore::ReadPreference(const QString& name, QDate defaultValue) const
{
    const QVariant v = Raw(name);
    if (!v.isValid())
        return defaultValue;
    const QDate date = QDate::fromString(v.toString(), DateFormat);
    return date.isValid() ? date : defaultValue;
}

// Only a value held as a byte array counts; text stored under the name reads as empty.
QByteArray PreferenceStore::ReadBinary(const QString& name) const
{
    const QVariant v = Raw(name);
    return v.typeId() == QMetaType::QByteArray ? v.toByteArray() : QByteArray();
}

void PreferenceStore::WritePreference(const QString& name, bool value)
{
    // Stored as text so that the bool reader's true/false parsing reads it back.
    Write(name, value ? QStringLiteral("true") : QStringLiteral("false"));
}

void PreferenceStore::WritePreference(const QString& name, int value)
{
    Write(name, value);
}

void PreferenceStore::WritePreference(const QString& name, const QString& value)
{
    Write(name, value);
}

void PreferenceStore::WritePreference(const QString& name, QDate value)
{
    // An invalid date is stored as empty text, which reads back as the default.
    Write(name, value.toString(DateFormat));
}

void PreferenceStore::WriteBinary(const QString& name, const QByteArray& stream)
{
    Write(name, stream);
}

// The nullopt entry makes SyncFile remove the key again after it rebuilds the copy from another
// program's file.
void PreferenceStore::Remove(const QString& name)
{
    const QString stored = StoredName(name);
    m_settings->remove(stored);
    m_names.remove(name.toCaseFolded());
    if (m_file)
        m_file->Changes.insert(stored, std::nullopt);
}

// Settings the caller made are only synced by QSettings, and its status decides the error.
bool PreferenceStore::Sync()
{
    if (m_file)
        return SyncFile();
    m_settings->sync();
    m_syncError
        = m_settings->status() == QSettings::NoError ? QString() : QStringLiteral("the settings cannot be written");
    return m_syncError.isEmpty();
}

bool PreferenceStore::SyncFile()
{
    FileBacking& file = *m_file;
    m_syncError.clear();
    // Without the private folder nothing is written, and the changes stay pending.
    if (!file.Scratch.isValid()) {
        m_syncError = QStringLiteral("no private folder for the settings: %1").arg(file.Scratch.errorString());
        return false;
    }
    const QByteArray current = ReadSettingsFile(file.Path);
    if (current != file.Known) {
        // Another program changed the file: start from its content and apply this store's changes.
        ++file.Generation;
        WritePlainFile(file.CopyPath(), current);
        auto fresh = std::make_unique<QSettings>(file.CopyPath(), QSettings::IniFormat);
        for (auto it = file.Changes.cbegin(); it != file.Changes.cend(); ++it) {
            if (it.value())
                fresh->setValue(it.key(), *it.value());
            else
                fresh->remove(it.key());
        }
        // The old copy is deleted only after the new QSettings exists, because m_settings still
        // names the old file at this point.
        QFile::remove(m_settings->fileName());
        m_settings = std::move(fresh);
        // The names are re-indexed because the rebuilt settings may hold keys this store never
        // saw.
        m_names.clear();
        for (const QString& key : m_settings->allKeys())
            m_names.insert(key.toCaseFolded(), key);
        file.Known = current;
    }
    m_settings->sync();
    if (m_settings->status() != QSettings::NoError) {
        m_syncError = QStringLiteral("the settings cannot be written to a private copy");
        return false;
    }
    // The copy's bytes after the sync are compared with the file's known content, so a sync that
    // changes nothing leaves the real file untouched.
    const QByteArray bytes = ReadPlainFile(m_settings->fileName());
    if (bytes != file.Known) {
        QString error;
        if (!QDir().mkpath(QFileInfo(file.Path).absolutePath())) {
            m_syncError = QStringLiteral("%1: the folder cannot be created").arg(file.Path);
            return false;
        }
        // Known and Changes are updated only after this write succeeds, so a failed write is tried
        // again on the next Sync.
        if (!WriteFileAtomically(file.Path, bytes, &error)) {
            m_syncError = QStringLiteral("%1: %2").arg(file.Path, error);
            return false;
        }
        file.Known = bytes;
    }
    file.Changes.clear();
    return true;
}

QString PreferenceStore::Location() const
{
    return m_file ? m_file->Path : m_settings->fileName();
}

} // namespace pardex
