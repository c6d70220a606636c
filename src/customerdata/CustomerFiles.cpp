/*
 * Finds customer files in a folder by wildcard pattern and checks a loaded file's expiry date.
 * FindCustomerFiles keeps the folder's files that FileNameMatches accepts and sorts them, and
 * FindCustomerFile takes the first of them. CheckExpiry reads the Settings key ExpirationDate and
 * builds the reminder, and ExpiryReminders keeps a set of folded paths so that a caller shows each
 * reminder once.
 */
#include "customerdata/CustomerFiles.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace pardex {

// Example: name "ab.txt" against pattern "a*.txt". The "a" matches, then "*" records starP=1 and
// starN=1. Next "b" fails against ".", so p goes back to 2 and n to 2. After that ".txt" matches,
// and both indices end at their sizes.
bool FileNameMatches(QStringView name, QStringView pattern)
{
    // Iterative matching with one back-tracking point for the last "*": linear in practice and
    // never recursive, whatever the pattern.
    qsizetype n = 0, p = 0, starP = -1, starN = 0;
    while (n < name.size()) {
        if (p < pattern.size() && pattern[p] == u'*') {
            starP = p++;
            starN = n;
        } else if (p < pattern.size() && (pattern[p] == u'?' || pattern[p].toCaseFolded() == name[n].toCaseFolded())) {
            ++p;
            ++n;
        } else if (starP >= 0) {
            // On a mismatch after a "*", the star takes one more name character and the rest of
            // the pattern is tried again from just after it.
            p = starP + 1;
            n = ++starN;
        } else {
            return false;
        }
    }
    // Trailing stars match the empty remainder, so "abc" matches "abc**".
    while (p < pattern.size() && pattern[p] == u'*')
        ++p;
    return p == pattern.size();
}

QStringList FindCustomerFiles(const QString& folder, QStringView pattern)
{
    QStringList names;
    if (folder.isEmpty())
        return names;
    const QDir dir(folder);
    if (!dir.exists())
        return names;
    // Hidden and system files are included; folders never are, since only QDir::Files is
    // requested.
    const QFileInfoList entries = dir.entryInfoList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QFileInfo& e : entries)
        if (FileNameMatches(e.fileName(), pattern))
            names.append(e.fileName());
    std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
        const int c = a.compare(b, Qt::CaseInsensitive);
        // Names that differ only in case fall back to code-point order, so "A.txt" sorts before
        // "a.txt".
        return c != 0 ? c < 0 : a < b;
    });
    return names;
}

std::optional<QString> FindCustomerFile(const QString& folder, QStringView pattern)
{
    const QStringList names = FindCustomerFiles(folder, pattern);
    if (names.isEmpty())
        return std::nullopt;
    return names.first();
}

std::optional<QString> FirstNameWithPrefix(const QStringList& names, QStringView prefix)
{
    for (const QString& name : names)
        if (name.startsWith(prefix, Qt::CaseSensitive))
            return name;
    return std::nullopt;
}

SectionedFile OpenCustomerFile(const QString& folder, const QString& name, const AnsiCodePage& codePage)
{
    return SectionedFile::Load(QDir(folder).filePath(name), codePage);
}

ExpiryCheck CheckExpiry(const SectionedFile& file, const QString& folder, const QDate& today)
{
    static const QString settings = QStringLiteral("Settings");
    ExpiryCheck check;
    const SectionLine* line = file.FindKey(settings, u"ExpirationDate");
    // A missing or empty key leaves Status at NoDate, and nothing is parsed.
    if (!line || line->Value().isEmpty())
        return check;
    try {
        check.ExpirationDate = file.ReadDate(settings, u"ExpirationDate");
    } catch (const ConversionError& e) {
        check.Status = ExpiryCheck::State::BadDate;
        check.Error = e.Message();
        check.ErrorLine = line->LineNumber;
        return check;
    }
    // The expiry day itself still counts as current; only a later today is Expired.
    if (today <= check.ExpirationDate) {
        check.Status = ExpiryCheck::State::Current;
        return check;
    }
    check.Status = ExpiryCheck::State::Expired;
    check.Title = file.ReadString(settings, u"ExpirationTitle", QStringLiteral("Information"));
    const QString message
        = file.ReadString(settings, u"ExpirationMessage", file.FileName() + QStringLiteral(" is expired"));
    QString shownFolder = QDir::toNativeSeparators(folder);
    // Adds one separator unless the folder already ends in one, so folder and file name join into
    // one path.
    if (!shownFolder.isEmpty() && !shownFolder.endsWith(QDir::separator()))
        shownFolder += QDir::separator();
    check.Text = message + QStringLiteral("\n\n") + shownFolder + file.FileName();
    return check;
}

FileNote ExpiryCheck::BadDateNote() const
{
    return {ErrorLine, Error + QStringLiteral("; the file is used, without an expiry reminder")};
}

bool ExpiryReminders::ShouldShow(const QString& filePath)
{
    // cleanPath and case folding make "C:/Data/./x.txt" and "c:/data/x.txt" the same key.
    const QString key = QDir::cleanPath(filePath).toCaseFolded();
    if (m_shown.contains(key))
        return false;
    m_shown.insert(key);
    return true;
}

} // namespace pardex
