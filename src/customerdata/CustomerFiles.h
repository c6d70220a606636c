#pragma once
// Finding customer data files in the customer-data folder, and the expiry reminder every data
// file may carry in its section "Settings".

#include "customerdata/SectionedFile.h"

#include <QDate>
#include <QSet>
#include <QString>
#include <QStringList>

#include <optional>

namespace pardex {

// The names of the customer files and patterns.
namespace CustomerFileNames {
inline constexpr const char* SearchKeys = "AdditionalSearchkey*.txt";
inline constexpr const char* Messages = "AdditionalMessage*.txt";
inline constexpr const char* AdditionalInformation = "AdditionalInformation*.txt";
inline constexpr const char* ProductFilters = "ProductFilter*.txt";
inline constexpr const char* AdditionalProducts = "AdditionalProducts*.txt";
inline constexpr const char* ExtraTreeNodes = "AdditionalTreeNodes.txt";
inline constexpr const char* PartNumbers = "PartNumbers.txt";
inline constexpr const char* Customers = "Customers*.txt";
inline constexpr const char* AdditionalSettings = "AdditionalSettings.txt";
} // namespace CustomerFileNames

// Whether a file name matches a pattern with "*" (any run of characters) and "?" (one
// character), without regard to case.
bool FileNameMatches(QStringView name, QStringView pattern);

// Every file (not folder) of folder whose name matches pattern, sorted by name without regard to
// case (ties in letter case ordered by code point), which is the enumeration order of the usual
// file systems. "." and ".." are never listed. Empty when the folder does not exist.
QStringList FindCustomerFiles(const QString& folder, QStringView pattern);
// The first of FindCustomerFiles, or nullopt.
std::optional<QString> FindCustomerFile(const QString& folder, QStringView pattern);
// The first name of a list that begins with prefix, comparing letter case exactly (how file i
// of a numbered family is chosen: "AdditionalInformation2..." is file 2).
std::optional<QString> FirstNameWithPrefix(const QStringList& names, QStringView prefix);

// Opens a customer file of folder as a sectioned file; throws CustomerDataError when it cannot
// be read.
SectionedFile OpenCustomerFile(
    const QString& folder, const QString& name, const AnsiCodePage& codePage = AnsiCodePage::Configured());

// The result of CheckExpiry, as the user interface needs it.
struct ExpiryCheck {
    enum class State {
        NoDate, // "ExpirationDate" empty or missing: nothing to do
        Current, // the date has not passed
        Expired, // today is later than the date: show the reminder (the file is still used)
        BadDate, // not a "dd-mm-yyyy" date: a conversion error for the file's reader
    };
    State Status = State::NoDate;
    QDate ExpirationDate;
    QString Title; // reminder title ("ExpirationTitle", default "Information")
    QString Text; // reminder text: message, two line breaks, folder and file name
    QString Error; // the conversion error for BadDate
    int ErrorLine = 0; // the line of the bad "ExpirationDate"

    // The note a report gives a bad date: the file is used, without a reminder.
    FileNote BadDateNote() const;
};

// Checks a file's "ExpirationDate" against today. folder is the customer-data folder shown in
// the reminder.
ExpiryCheck CheckExpiry(const SectionedFile& file, const QString& folder, const QDate& today = QDate::currentDate());

// Remembers which files' reminders were shown in this run, so each is shown once per start.
class ExpiryReminders {
public:
    // True the first time for a file path (without regard to case), false afterwards.
    bool ShouldShow(const QString& filePath);

private:
    QSet<QString> m_shown;
};

} // namespace pardex
