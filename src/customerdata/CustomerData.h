#pragma once
// The customer-data folder read into memory: the customer search keys, the additional
// information columns 1 … 9, the additional-message file, the product filters 1 … 9, the
// additional products, the extra tree nodes and "PartNumbers.txt". CustomerData is the
// CustomerDataSource the product model and tree read; every file it read (or failed to read) is
// described in its report, for diagnostics and "pardex-cli customer-data check".

#include "catalogue/CustomerDataSource.h"
#include "customerdata/CipherKeys.h"
#include "customerdata/CustomerFiles.h"
#include "customerdata/SectionedFile.h"

#include <QDate>
#include <QList>
#include <QPair>
#include <QSet>
#include <QString>

#include <array>
#include <optional>

namespace pardex {

// A part number a customer file names, with its line: a key's product, a filter member, a
// product hung under a tree node, an information entry's key, an accessory of an additional
// product (which may also be a customer number).
struct PartNumberReference {
    int LineNumber = 0;
    QString PartNo;
};

// What the reader of one customer file found.
struct CustomerFileReport {
    QString Role; // "search keys", "additional information 2", "message", …
    QString FileName; // without folder
    TextFileEncoding Encoding = TextFileEncoding::Ansi;
    QList<QPair<QString, QString>> Settings; // the settings as read (after defaults)
    QStringList Markers; // encryption markers set
    qsizetype Entries = 0; // data entries read
    ExpiryCheck Expiry;
    QList<FileNote> Notes; // skipped lines
    QString Error; // the message that stopped the reader, or empty
    QList<PartNumberReference> PartNumbers; // for checks against a catalogue
};

// One additional-information or message entry.
struct AddInfoEntry {
    QString Key; // part number
    QString Value;
    QString Link; // message file only
};

// Only the labels of additional-information columns 1 … 4 can go into mail subjects.
inline constexpr int MailSubjectColumns = 4;

// An additional-information column (file i) or the message file, with its sorted index.
struct AddInfoColumn {
    bool Active = false;
    QString FileName;
    QString Title; // "AdditionalInformationDescription"
    QString EmptyValue; // "EmptyValueAdditionalInformation"
    bool OnClipboard = true; // not "NotShowOnClipboard", and no restricting marker
    bool Editable = false; // "AllowEdit"
    QString Colour = QStringLiteral("#FFFFFF"); // "Color"
    bool AlignLeft = false; // "ColumnAlignmentLeft"
    bool ShowFilter = false; // "ShowFilter" present and true
    bool ShowAlternatives = false; // file 4 only
    // "ShowInMailSubject", files 1 … 4 only: the column's label goes into the subject of a mail
    // with the product's header (while the TRS_Copy setting is on). Never for a column whose values
    // are kept off the clipboard.
    bool InMailSubject = false;
    bool AlternativesUsable = false; // file 4 only
    QList<AddInfoEntry> Entries; // file order
    QList<QPair<QString, qsizetype>> Index; // (key, entry position), sorted by key ignoring case

    // The entry for a part number, found by halving the sorted index; nullptr when there is none.
    const AddInfoEntry* Find(const QString& partNo) const;
};

// Product filter i (1 … 9) as read from its file.
struct ProductFilterState {
    bool Active = false; // a file was found: button i is shown
    QString FileName;
    ProductFilterInfo Info;
    qsizetype MemberCount = 0; // part numbers read, also after the lists are released
    QSet<QString> Members; // case-folded part numbers; empty once released
};

class CustomerData : public CustomerDataSource {
public:
    // folder: the customer-data folder. Nothing is read before Load.
    CustomerData(QString folder, CipherKeys keys, AnsiCodePage codePage = AnsiCodePage::Configured(),
        QDate today = QDate::currentDate());

    // Reads the search keys, the additional information 1 … 9 and the message file: what the
    // program reads before it builds the product model. Never throws: what cannot be read is in
    // Reports().
    void Load();
    // Load, and the files the product model reads while it is built (product filters, additional
    // products, "PartNumbers.txt", extra tree nodes): every kind of file, for a full report.
    void LoadAll();
    void LoadSearchKeys();
    void LoadAdditionalInformation(int column);
    void LoadAdditionalMessage();

    const QString& Folder() const { return m_folder; }
    const QList<CustomerFileReport>& Reports() const { return m_reports; }

    // Column i (1 … 9), or the message file for 0.
    const AddInfoColumn& Column(int column) const { return m_columns[size_t(column)]; }
    // The message of a part number and its link (the file's "DocumentLink" when the entry has
    // none); nullopt without message.
    std::optional<AddInfoEntry> Message(const QString& partNo) const;
    const QString& DefaultDocumentLink() const { return m_defaultDocumentLink; }
    // Product filter i (1 … 9); inactive when no file was found.
    const ProductFilterState& Filter(int filter) const { return m_filters[size_t(filter - 1)]; }
    const CipherKeys& Keys() const { return m_cipherKeys; }
    const AnsiCodePage& CodePage() const { return m_codePage; }

    // After the user changed a value of column i (1 … 9): every entry of the part number takes the
    // value, or a new entry is added.
    void SetAddInfoValue(int column, const QString& partNo, const QString& value);
    // After the user changed the membership of a part number in filter i, while the lists are held.
    void SetFilterMembership(int filter, const QString& partNo, bool member);

    // CustomerDataSource
    const CustomerSearchKeys* SearchKeys() const override { return m_keys ? &*m_keys : nullptr; }
    bool AddInfoActive(int column) const override;
    QString AddInfoValue(const QString& partNo, int column) const override;
    void LoadProductFilters() override;
    const ProductFilterInfo* ProductFilter(int filter) const override;
    bool InProductFilter(int filter, const QString& partNo) const override;
    void ReleaseProductFilters() override;
    void LoadAdditionalProducts() override;
    const AdditionalProducts* AdditionalProductData() const override { return m_additional ? &*m_additional : nullptr; }
    std::optional<QStringList> LoadVisiblePartNumbers() override;
    void LoadExtraTreeNodes() override;
    const ExtraTreeNodes* ExtraTreeNodeData() const override { return m_extra ? &*m_extra : nullptr; }

private:
    // The report of a role; a file read again replaces the report of its earlier reading.
    CustomerFileReport& Report(const QString& role, const QString& fileName);
    void RemoveReport(const QString& role);
    void ReadColumn(const SectionedFile& file, int column, CustomerFileReport& report);
    void ReadProductFilter(const SectionedFile& file, int filter, CustomerFileReport& report);
    void ReadAdditionalProducts(const SectionedFile& file, AdditionalProducts& products, CustomerFileReport& report);
    void ReadExtraTreeNodes(const SectionedFile& file, ExtraTreeNodes& extra, CustomerFileReport& report);

    QString m_folder;
    CipherKeys m_cipherKeys;
    AnsiCodePage m_codePage;
    QDate m_today;
    std::optional<CustomerSearchKeys> m_keys;
    std::array<AddInfoColumn, 10> m_columns; // [0]: message file
    QString m_defaultDocumentLink;
    std::array<ProductFilterState, 9> m_filters;
    std::optional<AdditionalProducts> m_additional;
    std::optional<ExtraTreeNodes> m_extra;
    QList<CustomerFileReport> m_reports;
};

// The text of a combo-box item of a search key: key | Id1 | Id2, the empty parts left out.
QString SearchKeyItemText(const AddSearchKey& key);

// The customer-number box's list draws each item in three columns: the item text split at "|",
// each part trimmed, the third taking any further "|". The columns start at x = 2,
// ColumnWidth1 + 2 and ColumnWidth1 + ColumnWidth2 + 2 from the item's left edge, the last ends
// at 2,000; a vertical line separates them at ColumnWidth1 and ColumnWidth1 + ColumnWidth2.
inline constexpr int SearchKeyItemMargin = 2;
inline constexpr int SearchKeyItemRight = 2000;
struct SearchKeyItemColumn {
    QString Text;
    int Left = 0; // the text's left edge; the text is clipped to [Left, Right)
    int Right = 0;
    int SeparatorAfter = -1; // x of the line after this column; -1 for the last column
    friend bool operator==(const SearchKeyItemColumn&, const SearchKeyItemColumn&) = default;
};
std::array<SearchKeyItemColumn, 3> SearchKeyItemColumns(const QString& itemText, int columnWidth1, int columnWidth2);

// Parses the data line of a search key ("key=f1;…;f10"); nullopt for a line without "=".
std::optional<AddSearchKey> ParseSearchKeyLine(QStringView line);

} // namespace pardex
