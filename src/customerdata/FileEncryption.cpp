/*
 * Enciphers the Additional_Information or Additional_Products data of a customer file for one
 * audience and records that audience's marker in the Settings section. EncryptCustomerText refuses
 * text that already has a marker set. It classifies each line by section, enciphers the target
 * lines with the audience's keys and then places the marker. EncryptCustomerFile wraps it with
 * EditableTextFile, so that only the enciphered and inserted lines change on disk. The caption,
 * prompt, marker and number helpers map each EncryptAudience to what the command shows and needs.
 */
#include "customerdata/FileEncryption.h"

#include "customerdata/EditableTextFile.h"
#include "customerdata/ValueSyntax.h"

namespace pardex {

namespace {

// Section headers are case-folded before they are compared with these, so "[SETTINGS]" and
// "[Settings]" both match.
const QString SettingsFolded = QStringLiteral("settings");
const QString InformationFolded = QStringLiteral("additional_information");
const QString ProductsFolded = QStringLiteral("additional_products");

struct LineInfo {
    LineKind Kind = LineKind::Empty;
    QString Section; // case-folded name of the section the line belongs to (its own for a header)
    // False for lines before the first header, which belong to no section.
    bool InSection = false;
};

} // namespace

EncryptError::EncryptError(int lineNumber, QString message)
    : CustomerDataError(
        (lineNumber > 0 ? QStringLiteral("line %1: %2").arg(lineNumber).arg(message) : message).toStdString())
    , m_lineNumber(lineNumber)
    , m_message(std::move(message))
{
}

QString EncryptCommandCaption(EncryptAudience audience, const std::optional<QString>& dealerLabel)
{
    switch (audience) {
    case EncryptAudience::SingleUser:
        return QStringLiteral("Encrypt TXT for single User ID");
    case EncryptAudience::UserDomain:
        return QStringLiteral("Encrypt TXT for User Domain D-");
    case EncryptAudience::Everybody:
        return QStringLiteral("Encrypt TXT for EVERYBODY");
    case EncryptAudience::Internal:
        return dealerLabel ? QStringLiteral("Encrypt TXT file for customers of") + *dealerLabel
                           : QStringLiteral("Encrypt TXT for Orvex internal use");
    }
    // Reached only for a value outside the enumerators.
    return {};
}

QString EncryptCommandPrompt(EncryptAudience audience)
{
    switch (audience) {
    case EncryptAudience::SingleUser:
        return QStringLiteral("Enter User ID as shown in Settings (4 digits):");
    case EncryptAudience::UserDomain:
        return QStringLiteral("Enter User Domain ID as shown in Settings D-(only the 4 digits):");
    // Audiences for which EncryptNeedsNumber is false get no prompt.
    default:
        return {};
    }
}

QString EncryptMarker(EncryptAudience audience)
{
    switch (audience) {
    case EncryptAudience::SingleUser:
        return QStringLiteral("CryptedX");
    case EncryptAudience::UserDomain:
        return QStringLiteral("DCryptedX");
    case EncryptAudience::Everybody:
        return QStringLiteral("ECryptedX");
    case EncryptAudience::Internal:
        return QStringLiteral("FCryptedX");
    }
    return {};
}

bool EncryptNeedsNumber(EncryptAudience audience)
{
    return audience == EncryptAudience::SingleUser || audience == EncryptAudience::UserDomain;
}

qint64 ParseEnteredKeyNumber(QStringView text)
{
    // Blanks around the number are ignored. The error quotes the text as it was entered.
    const auto number = ParseInteger(TrimBlanks(text));
    if (!number)
        throw ConversionError({}, 0, QStringLiteral("'%1' is not a valid integer value").arg(text));
    return *number;
}

EncryptedText EncryptCustomerText(
    QStringView text, const EncryptRequest& request, const CipherKeys& keys, const AnsiCodePage& codePage)
{
    const QString marker = EncryptMarker(request.Audience);

    // Enciphering twice would leave values no reader can decipher: refuse a file that already
    // carries a marker that is set.
    const SectionedFile parsed = SectionedFile::ParseText(text);
    const CipherMarkers present = CipherMarkers::Read(parsed);
    if (present.Any()) {
        const QString name = present.Names().first();
        const SectionLine* line = parsed.FindKey(u"Settings", name);
        throw EncryptError(line ? line->LineNumber : 0,
            QStringLiteral("the file is already enciphered (%1 is set); enciphering it again would "
                           "make its values unreadable")
                .arg(name));
    }

    EditableTextFile file = EditableTextFile::FromText(text);
    QList<RawLine>& lines = file.Lines();
    // The first pass records each line's kind and the folded section it falls under; the later
    // passes pick lines by this table.
    QList<LineInfo> info(lines.size());
    bool productMode = false;
    bool hasInformation = false;
    {
        QString section;
        bool inSection = false;
        for (qsizetype i = 0; i < lines.size(); ++i) {
            const QStringView trimmed = TrimBlanks(lines[i].Text);
            info[i].Kind = ClassifyLine(trimmed);
            if (info[i].Kind == LineKind::SectionHeader) {
                section = SectionHeaderName(trimmed).toCaseFolded();
                inSection = true;
                // Any Additional_Products section switches the whole file to product mode, which
                // wins when both sections exist.
                productMode = productMode || section == ProductsFolded;
                hasInformation = hasInformation || section == InformationFolded;
            }
            info[i].Section = section;
            info[i].InSection = inSection;
        }
    }
    if (!productMode && !hasInformation)
        throw EncryptError(0,
            QStringLiteral("the file has no section [Additional_Information] or "
                           "[Additional_Products]; there is nothing to encipher"));
    const QString& target = productMode ? ProductsFolded : InformationFolded;

    // Keys of the audience.
    qint64 informationBase = 0;
    quint16 productKey = 0;
    // An entered number serves both modes, turned into a product key by KeyFromNumber. Internal
    // uses the dealer key, when set, for information lines and InternalKey for product lines.
    switch (request.Audience) {
    case EncryptAudience::SingleUser:
    case EncryptAudience::UserDomain:
        informationBase = request.Number;
        productKey = KeyFromNumber(request.Number);
        break;
    case EncryptAudience::Everybody:
        informationBase = keys.EverybodyKey;
        productKey = keys.EverybodyKey;
        break;
    case EncryptAudience::Internal:
        informationBase = keys.DealerKey ? *keys.DealerKey : qint64(keys.InternalKey);
        productKey = keys.InternalKey;
        break;
    }

    EncryptedText out;
    out.Result.Marker = marker;
    out.Result.ProductMode = productMode;
    const auto notInCodePage = [&](int lineNumber) {
        return EncryptError(lineNumber,
            QStringLiteral("the line has a character that the code page %1 cannot hold; "
                           "it cannot be enciphered")
                .arg(codePage.Name()));
    };
    for (qsizetype i = 0; i < lines.size(); ++i) {
        // Every section with the target name counts, not just the first.
        if (info[i].Kind != LineKind::Data || !info[i].InSection || info[i].Section != target)
            continue;
        const int lineNumber = int(i + 1);
        const QStringView trimmed = TrimBlanks(lines[i].Text);
        // Product mode enciphers the whole normalised line with one key.
        if (productMode) {
            // The line as the reader sees it (blanks around "=" removed), so that the enciphered file
            // reads exactly as the plain one did.
            const auto enciphered = EncipherLine(NormaliseDataLine(trimmed, lineNumber).Text, productKey, codePage);
            if (!enciphered)
                throw notInCodePage(lineNumber);
            lines[i].Text = *enciphered;
        } else {
            // Information mode keeps the key in plain text and enciphers only the value, with a
            // key derived from the audience base and the part number. For example, "12 = text"
            // becomes "12=" plus the value enciphered with LineKey(base, 12). Lines without a key
            // are skipped and not counted.
            const SectionLine line = NormaliseDataLine(trimmed, lineNumber);
            if (!line.IsKeyed())
                continue;
            const auto partNo = ParseInteger(line.Key());
            if (!partNo)
                throw EncryptError(lineNumber, QStringLiteral("'%1' is not a valid integer value").arg(line.Key()));
            const auto enciphered = EncipherLine(line.Value(), LineKey(informationBase, *partNo), codePage);
            if (!enciphered)
                throw notInCodePage(lineNumber);
            lines[i].Text = line.Key().toString() + QLatin1Char('=') + *enciphered;
        }
        ++out.Result.LinesEnciphered;
    }

    // The marker goes into the section "Settings".
    const QString markerLine = marker + QStringLiteral("=1");
    // A marker key already present with a value that is not set: it is the occurrence readers
    // take, so it is the one to change.
    for (qsizetype i = 0; i < lines.size(); ++i) {
        // No marker is set at this point, so a Settings key with this marker's name holds an unset
        // value. The first such key is rewritten to "=1" and no line is added.
        if (info[i].Kind != LineKind::Data || !info[i].InSection || info[i].Section != SettingsFolded)
            continue;
        const SectionLine line = NormaliseDataLine(TrimBlanks(lines[i].Text), int(i + 1));
        if (line.IsKeyed() && line.Key().compare(marker, Qt::CaseInsensitive) == 0) {
            lines[i].Text = markerLine;
            out.Text = file.Text();
            return out;
        }
    }
    qsizetype lastHeader = -1;
    for (qsizetype i = 0; i < lines.size(); ++i)
        if (info[i].Kind == LineKind::SectionHeader && info[i].Section == target)
            lastHeader = i;
    // Normally "Settings" is the section before the data section: the marker ends it.
    qsizetype before = lastHeader - 1;
    // Skips lines that are neither headers nor data, such as empty ones, to find the last
    // meaningful line before the header.
    while (before >= 0 && info[before].Kind != LineKind::SectionHeader && info[before].Kind != LineKind::Data)
        --before;
    if (before >= 0 && info[before].InSection && info[before].Section == SettingsFolded) {
        // Inserting at the header puts the marker after any blank lines that close Settings, right
        // before the data section.
        file.Insert(lastHeader, {markerLine});
    } else {
        // Otherwise after the last line of the first "Settings" section, or a new "Settings" section
        // directly before the data section.
        qsizetype settingsEnd = -1;
        // settingsEnd follows the last header or data line of the first Settings section, and the
        // loop stops at the next header.
        for (qsizetype i = 0; i < lines.size(); ++i) {
            if (info[i].Kind == LineKind::SectionHeader && settingsEnd >= 0)
                break;
            if ((info[i].Kind == LineKind::SectionHeader || info[i].Kind == LineKind::Data) && info[i].InSection
                && info[i].Section == SettingsFolded)
                settingsEnd = i;
        }
        // With no Settings section at all, a new "[Settings]" header and the marker go directly
        // before the last target header.
        if (settingsEnd >= 0)
            file.Insert(settingsEnd + 1, {markerLine});
        else
            file.Insert(lastHeader, {QStringLiteral("[Settings]"), markerLine});
    }
    out.Text = file.Text();
    return out;
}

EncryptResult EncryptCustomerFile(
    const QString& filePath, const EncryptRequest& request, const CipherKeys& keys, const AnsiCodePage& codePage)
{
    try {
        // Every byte the command does not encipher must come back as it was: a file whose bytes do
        // not survive decoding and encoding is left alone.
        EditableTextFile file = EditableTextFile::Load(filePath, codePage);
        const EncryptedText result = EncryptCustomerText(file.Text(), request, keys, codePage);
        // Rebuilt with the file's original encoding, because FromText would otherwise default to
        // UTF-8 with a byte-order mark.
        file = EditableTextFile::FromText(result.Text, file.Encoding());
        file.Save(filePath, codePage);
        return result.Result;
    } catch (const TextEncodingError& e) {
        // Encoding failures from Load or Save become an EncryptError without a line; other
        // exceptions propagate unchanged.
        throw EncryptError(0, QString::fromStdString(e.what()));
    }
}

} // namespace pardex
