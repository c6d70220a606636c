/*
 * Wraps an owned QSettings object and keeps a map from each case-folded name to the spelling
 * actually stored. The map is built from all keys at construction and updated on each write and
 * removal, so lookups ignore case while existing entries keep their spelling. Typed reads parse
 * the raw value as text and fall back to the caller's default, and booleans and dates are written
 * as text.
 */
#include "app/PreferenceStore.h"

#include <QSettings>

namespace pardex {

namespace {
// Dates are kept as ISO text so the file stays readable and portable.
const QString DateFormat = QStringLiteral("yyyy-MM-dd");
}  // namespace

std::unique_ptr<PreferenceStore> PreferenceStore::OpenUserStore()
{
    return std::make_unique<PreferenceStore>(std::make_unique<QSettings>(
        QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Orvex"), QStringLiteral("Pardex")));
}

std::unique_ptr<PreferenceStore> PreferenceStore::OpenFile(const QString& path)
{
    return std::make_unique<PreferenceStore>(std::make_unique<QSettings>(path, QSettings::IniFormat));
}

PreferenceStore::PreferenceStore(std::unique_ptr<QSettings> settings) : m_settings(std::move(settings))
{
    // Two stored keys that differ only in case fold to one entry, and the one inserted last wins.
    for (const QString& key : m_settings->allKeys())
        m_names.insert(key.toCaseFolded(), key);
}

PreferenceStore::~PreferenceStore() = default;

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
    // A name already stored keeps its spelling, so writing "show_clipboard" over a stored
    // "Show_ClipBoard" updates that entry rather than adding a second one.
    const QString stored = StoredName(name);
    m_names.insert(name.toCaseFolded(), stored);
    m_settings->setValue(stored, value);
}

bool PreferenceStore::Contains(const QString& name) const
{
    // Only the name map is consulted, which holds the keys present at opening plus those written
    // since.
    return m_names.contains(name.toCaseFolded());
}

bool PreferenceStore::ReadPreference(const QString& name, bool defaultValue) const
{
    const QVariant v = Raw(name);
    if (!v.isValid())
        return defaultValue;
    // Case and surrounding blanks are ignored, so " TRUE " reads as true and "0" as false; other
    // text, such as "yes", gives the default.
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
    // Reading through text makes a number and its text read alike: "42 " gives 42, while "4.5"
    // gives the default.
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
    // Only the yyyy-MM-dd form parses; other text yields the default.
    const QDate date = QDate::fromString(v.toString(), DateFormat);
    return date.isValid() ? date : defaultValue;
}

QByteArray PreferenceStore::ReadBinary(const QString& name) const
{
    const QVariant v = Raw(name);
    // A value of any other type, or an absent one, reads as an empty array.
    return v.typeId() == QMetaType::QByteArray ? v.toByteArray() : QByteArray();
}

void PreferenceStore::WritePreference(const QString& name, bool value)
{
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
    Write(name, value.toString(DateFormat));
}

void PreferenceStore::WriteBinary(const QString& name, const QByteArray& stream)
{
    Write(name, stream);
}

void PreferenceStore::Remove(const QString& name)
{
    m_settings->remove(StoredName(name));
    m_names.remove(name.toCaseFolded());
}

bool PreferenceStore::Sync()
{
    m_settings->sync();
    // sync() returns nothing, so success is judged from the status after it.
    return m_settings->status() == QSettings::NoError;
}

QString PreferenceStore::Location() const
{
    return m_settings->fileName();
}

}  // namespace pardex
