#pragma once
// What a click on a custom button (SpeedButtonAdd1..20 of "AdditionalSettings.txt") starts.
//
// The command is a template written by whoever set up the installation. It is never handed to a
// shell: it is split into words first (double quotes group a word), and only then are the
// placeholders replaced inside the words, so a part number, type code or input text can neither add
// an argument nor a second command. In a web address the replaced values are percent-encoded.
//
//   %partno%  LabelPartNo        %type%   LabelTypeCode      %typeshort%  type code up to its first "-"
//   %edit1%   EditID1            %edit2%  EditID2            (these five case-sensitive)
//   %exedir%  the program's folder without trailing separator (any case)
//   %NAME%    the environment variable NAME, expanded in the template before anything else

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

namespace pardex {

struct QuickStartValues {
    QString PartNo;
    QString TypeCode;
    QString EditID1;
    QString EditID2;
    QString ProgramFolder;
};

struct QuickStartLaunch {
    enum class Kind {
        None, // an empty command
        Program, // start Program with Arguments (the command names "RadidOrurEdor")
        Browser, // open Target, a web address, in the browser
        Open, // hand Target to the desktop's opener (a document, a folder, an address)
    };
    Kind How = Kind::None;
    QString Program;
    QStringList Arguments;
    QString Target;
};

// Environment variables written %NAME% in command, replaced by their values; the placeholders
// above and names that are not set stay as they are. Trailing blanks are removed.
QString ExpandEnvironment(const QString& command, const QProcessEnvironment& environment);

QuickStartLaunch PlanQuickStart(
    const QString& command, const QuickStartValues& values, const QProcessEnvironment& environment);

} // namespace pardex
