#pragma once
// The per-user preference store: one flat set of named values (no groups), read with a default and
// written with a type. On Linux it is the native settings file ~/.config/Orvex/Pardex.conf; on
// Windows the registry key Software\Orvex\Pardex. Names are looked up without regard to case.
// A value that is absent or cannot be read as the asked type yields the default.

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

    explicit PreferenceStore(std::unique_ptr<QSettings> settings);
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
    // Writes pending changes to permanent storage; false when that failed.
    bool Sync();

    QString Location() const;

private:
    // The stored spelling of a name, found without regard to case; the name itself when absent.
    QString StoredName(const QString& name) const;
    QVariant Raw(const QString& name) const;
    void Write(const QString& name, const QVariant& value);

    std::unique_ptr<QSettings> m_settings;
    QHash<QString, QString> m_names;  // case-folded name -> stored spelling
};

}  // namespace pardex
