#pragma once
// The customer's documentation of a search key (its DocUrl): the documentation button
// BtnAdditionalSearchDocumentation opens it (OpenKeyDocumentation), its context-menu entry
// Copy_AdditionalSearchLink copies it (CopyKeyDocumentationLink). The same rule serves the link test
// of the customer-key dialog.
//
// A key file comes from outside, so only two kinds of target are opened: a web address (http or
// https, with a host) in the browser, and an existing document inside the customer-data folder with
// the desktop's handler. "%exedir%" stands for the program's folder; a relative path is taken in the
// customer-data folder. Everything else (other schemes, paths leading out of the folder, folders,
// programs) is refused with the reason, and nothing is started.

#include <QString>

namespace pardex {

struct KeyDocumentTarget {
    enum class Kind {
        None, // no link: nothing to do
        Web, // Target is the address
        File, // Target is the document's absolute path
        Refused, // Reason says why
    };
    Kind How = Kind::None;
    QString Target;
    QString Reason;
};

// Where docUrl leads. programFolder replaces "%exedir%"; customerFolder is the only folder whose
// documents are opened.
KeyDocumentTarget ResolveKeyDocument(
    const QString& docUrl, const QString& programFolder, const QString& customerFolder);

// The text CopyKeyDocumentationLink puts on the clipboard: the link as the key file writes it, without
// the blanks around it.
inline QString KeyDocumentationLinkText(const QString& docUrl)
{
    return docUrl.trimmed();
}

} // namespace pardex
