#pragma once
// The parts-list stream: the byte format of ".PX+" files and of the lists kept in the preference
// store. All integers are 32-bit signed little-endian; a string is a byte count followed by that
// many bytes of UTF-8 without terminator.
//
//   line count L | L line records | 20 column widths (columns 0 … 19)
//   line record: quantity | cell count (20) | PartNo Type Designation ID1 ID2 Stroke Remarks |
//                CustPartNo | PU | Link | own-link byte (0/1) | colour text
//
// DelTime, the additional-information cells and "#" are not stored; reading recomputes them.

#include "partslist/PartsLists.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace pardex {

class CustomerDataSource;
class PreferenceStore;

// The stream of one list.
QByteArray StreamWriteListView(const PartsList& list);

enum class StreamReadError {
    None,
    ReadError, // the stream ended inside an integer, the own-link byte or the column widths
    ConversionError, // a colour text that is neither a colour name nor a number
};

struct StreamReadResult {
    StreamReadError Error = StreamReadError::None;
    QString Message; // the message shown for an error; empty without one
    qsizetype LinesRead = 0;
};

// Replaces the lines of the list by those of the stream. A count <= 0 ends the read and leaves the
// column widths as they were. A string whose count exceeds the rest of the stream reads as empty;
// nothing is ever allocated by a count read from the stream. On an error the lines read completely
// until then stay in the list. customerData (may be null) supplies the additional information.
StreamReadResult StreamReadListView(QByteArrayView stream, PartsList& list, const CustomerDataSource* customerData);

// The preference names of the stored lists.
QString PartsListStreamName(int n); // "PartsListStream" + n
QString NumberColumnWidthName(int n); // n + "ColW20"
QString PartsListNameName(int n); // "PartsList" + n
inline const QString NewStylePartsListName = QStringLiteral("NewStylePartsList");
inline const QString TabIndexName = QStringLiteral("TabIndex");

inline constexpr int LargePartsListLines = 2500;
// The largest parts-list file read; a larger one (or a device named like one) is refused.
inline constexpr qint64 MaxPartsListFileSize = 64 * 1024 * 1024;

// At start-up: the names, "TabIndex" and the ten lists, from the streams when "NewStylePartsList"
// is true, otherwise from the per-line values of older versions; then "NewStylePartsList" is set
// to true in memory. Captions stay suppressed while loading; the caller refreshes them after.
void LoadStoredPartsLists(const PreferenceStore& store, PartsLists& lists, const PartsListLabels& labels,
    const CustomerDataSource* customerData);
// Marks the store so that the next exit writes streams.
void MarkNewStylePartsLists(PreferenceStore& store);

// Reads list n from the per-line values of older versions.
void ReadLegacyPartsList(const PreferenceStore& store, int n, PartsList& list, const CustomerDataSource* customerData);

// The notice shown before a list of more than 2,500 lines is stored at exit.
struct LargeListNotice {
    QString Title; // "Please Note"
    QString Text;
};
LargeListNotice LargeListNoticeFor(const PartsList& list);

// At exit: "TabIndex", the ten names and the ten streams with "NewStylePartsList" = true and the
// "#" column widths. notify is called (before the list is written) for every list of more than
// 2,500 lines.
void SaveStoredPartsLists(PreferenceStore& store, const PartsLists& lists,
    const std::function<void(const LargeListNotice&)>& notify = nullptr);

// ---- .PX+ files ----------------------------------------------------------------------------------

struct PartsListFileResult {
    bool Ok = false;
    QString Message; // the error shown; empty when Ok
};

// Writes list n to a ".PX+" file atomically (also when it is empty) and stores its "#" width in
// the store when one is given.
PartsListFileResult SavePartsListFile(const QString& path, const PartsList& list, int n, PreferenceStore* store);
// Reads a ".PX+" file into list n: the list takes the file's lines and the file name without its
// extension as its name; the "#" width comes from the store (default 25). A file that cannot be
// opened leaves the list unchanged. A read error keeps the lines read until then and renames.
PartsListFileResult LoadPartsListFile(const QString& path, PartsLists& lists, int n, const PreferenceStore* store,
    const CustomerDataSource* customerData);
// The name a loaded file gives its list: the file name without its last extension.
QString PartsListNameOfFile(const QString& path);
// Dropped files: only existing files whose extension is exactly ".PX+" (upper case) are read.
bool IsDroppablePartsListFile(const QString& path);

} // namespace pardex
