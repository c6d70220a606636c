/*
 * Builds the texts of the short copy commands and of the quick data sheet lines from plain values
 * read off the detail view, and decides which copies count as the program's own.
 */
#include "handover/CopyCommands.h"

namespace pardex {

QString ProductCode(const CopySource& source)
{
    if (source.EditID2Visible)
        return source.EditID1 + u'\t' + source.EditID2;
    // Example: EditID1 "ABC-12" against type code "ABC" gives ABC-12; with equal lengths the type
    // code wins.
    return source.EditID1.size() > source.TypeCode.size() ? source.EditID1 : source.TypeCode;
}

QString CopyText(CopyCommand command, const CopySource& s)
{
    const QString code = ProductCode(s);
    QStringList fields;
    switch (command) {
    case CopyCommand::PartNo:
        fields = {s.PartNo};
        break;
    case CopyCommand::PartNoAndType:
        fields = {s.PartNo, code};
        break;
    case CopyCommand::TypeAndPartNo:
        fields = {code, s.PartNo};
        break;
    case CopyCommand::PartNoAndTypeAndRest:
        fields = {s.PartNo, code, s.Description};
        break;
    case CopyCommand::PartNoAndTypeAndRestAndPU:
        fields = {s.PartNo, code, s.Description, s.PackagingUnit};
        break;
    case CopyCommand::TypeAndPartNoAndRest:
        fields = {code, s.PartNo, s.Description};
        break;
    case CopyCommand::DescrAndPartNoAndType:
        fields = {s.Description, s.PartNo, code};
        break;
    case CopyCommand::DescrAndTypeAndPartNo:
        fields = {s.Description, code, s.PartNo};
        break;
    }
    // Empty fields are kept, so a copy always has one TAB fewer than it has fields.
    return fields.join(u'\t');
}

bool IsOwnCopy(CopyCommand command, const CopySource& source)
{
    switch (command) {
    case CopyCommand::PartNo:
    case CopyCommand::PartNoAndType:
    case CopyCommand::TypeAndPartNo:
        return true;
    default:
        return !source.EditID2Visible;
    }
}

QString SelectedBoxesText(const QString& selected1, const QString& selected2, bool id2Visible)
{
    const QString second = id2Visible ? selected2 : QString();
    if (selected1.isEmpty() && second.isEmpty())
        return {};
    // The two selections are joined with no separator between them.
    return selected1 + second;
}

QString QuickDataSheetLine(const TopFeatures& features, int line)
{
    if (line < 1 || line > int(features.size()))
        return {};
    const TopFeature& f = features[size_t(line - 1)];
    return f.Name + QLatin1String(" : ") + f.Value;
}

QString QuickDataSheetAll(const TopFeatures& features)
{
    QString out;
    for (const TopFeature& f : features)
        if (!f.Name.isEmpty())
            out += f.Name + QLatin1String(" : ") + f.Value + QLatin1String("\r\n");
    return out;
}

} // namespace pardex
