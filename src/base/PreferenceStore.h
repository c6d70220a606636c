#pragma once
// The per-user preference store: one flat set of named values (no groups), read with a default and
// written with a type. On Linux it is the native settings file ~/.config/Orvex/Pardex.conf; on
// Windows the registry key Software\Orvex\Pardex. Names are looked up without regard to case.
// A value that is absent or cannot be read as the asked type yields the default.
//
// A store opened on a file works on a private copy of it and writes the file itself with
// SafeFileWriter, so a failed write (a full disk, a read-only file, a target that is not a regular
// file) leaves the file unchanged and is reported by Sync, and the file keeps its permissions and
// owner. Values another program wrote to the file since it was read are kept: Sync writes this
// store's own changes on top of the file as it is then.

#include <QByteArray>
#include <QDate>
#include <QHash>
#include <QString>

#include <memory>

class QSettings;

namespace pardex {

class PreferenceStore {
public:
    // The store of the current user.
    static std::unique_ptr<PreferenceStore> OpenUserStore();
    // A store backed by a settings file in INI format (tests, portable installations).
    static std::unique_ptr<PreferenceStore> OpenFile(const QString& path);

    // A store on settings the caller made; written the way QSettings writes.
    explicit PreferenceStore(std::unique_ptr<QSettings> settings);
    // Writes pending changes, as QSettings does when it goes.
    ~PreferenceStore();

    bool Contains(const QString& name) const;

    bool ReadPreference(const QString& name, bool defaultValue) const;
    int ReadPreference(const QString& name, int defaultValue) const;
    QString ReadPreference(const QString& name, const QString& defaultValue) const;
    QString ReadPreference(const QString& name, const char* defaultValue) const
    {
        return ReadPreference(name, QString::fromUtf8(defaultValue));
    }
    QDate ReadPreference(const QString& name, QDate defaultValue) const;
    // An absent value reads as an empty stream.
    QByteArray ReadBinary(const QString& name) const;

    void WritePreference(const QString& name, bool value);
    void WritePreference(const QString& name, int value);
    void WritePreference(const QString& name, const QString& value);
    void WritePreference(const QString& name, const char* value) { WritePreference(name, QString::fromUtf8(value)); }
    void WritePreference(const QString& name, QDate value);
    void WriteBinary(const QString& name, const QByteArray& stream);

    void Remove(const QString& name);
    // Writes pending changes to permanent storage; false when that failed (SyncError says why).
    bool Sync();
    // Why the last Sync failed; empty after a successful one.
    const QString& SyncError() const { return m_syncError; }

    QString Location() const;

private:
    struct FileBacking;
    PreferenceStore(std::unique_ptr<QSettings> settings, std::unique_ptr<FileBacking> file);
    static std::unique_ptr<PreferenceStore> OpenBackedFile(const QString& path);
    bool SyncFile();

    // The stored spelling of a name, found without regard to case; the name itself when absent.
    QString StoredName(const QString& name) const;
    QVariant Raw(const QString& name) const;
    void Write(const QString& name, const QVariant& value);

    std::unique_ptr<QSettings> m_settings;
    QHash<QString, QString> m_names; // case-folded name -> stored spelling
    std::unique_ptr<FileBacking> m_file; // null for settings the caller made
    QString m_syncError;
};

} // namespace pardex
