#pragma once
// The options dialog of "Copy all" (ExportFormMulit): one box per option, captioned as the detail
// view captions them, the legend and "★" labels that toggle colour codes and star, and the three
// ways out: copy, copy and mail, copy and document. It edits an ExportFormMulit and nothing else.

#include "handover/ExportFormMulit.h"
#include "handover/ShareLink.h"

#include <QDialog>
#include <QMap>

class QCheckBox;

namespace pardex {

class CopyAllDialog : public QDialog {
    Q_OBJECT
public:
    // captions: option name ("CB_PartNo", "CB_AddInfo1Mulit", …) to caption; an option without
    // caption keeps its name. Additional-information options without a caption are hidden.
    CopyAllDialog(ExportFormMulit& options, const QMap<QString, QString>& captions, QWidget* parent = nullptr);

    CopyAllResult Result() const { return m_result; }

private:
    void Finish(CopyAllResult result);
    void Render();

    ExportFormMulit& m_options;
    QList<std::pair<QCheckBox*, bool*>> m_boxes;
    CopyAllResult m_result = CopyAllResult::Copy;
};

} // namespace pardex
