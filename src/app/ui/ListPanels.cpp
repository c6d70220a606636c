/*
 * Builds three QFrame panels for the product list and fills them only from state objects passed to
 * their Render methods. MultiSelectPanel shows a bold count, five action buttons on one line, and
 * a list of the selected rows. ColourLegendPanel and HoverPicturePanel share the white boxed look
 * from SetUpFloatingPanel. Every panel starts hidden, and its visibility is then driven by the
 * flags in the state it renders.
 */
#include "app/ui/ListPanels.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPixmap>
#include <QToolButton>
#include <QVBoxLayout>

namespace pardex {

namespace {

QToolButton* MakeButton(const char* name, QWidget* parent)
{
    // Buttons start disabled and without a caption, so nothing is clickable until the first Render
    // supplies captions and enabled flags.
    auto* button = new QToolButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    button->setEnabled(false);
    return button;
}

// The look of the panels that float over the list: a white box around a column of widgets.
QVBoxLayout* SetUpFloatingPanel(QFrame& panel, const QMargins& margins)
{
    panel.setFrameShape(QFrame::Box);
    // Without autoFillBackground the palette's Window colour is never painted, and the panel would
    // be transparent over the list.
    panel.setAutoFillBackground(true);
    QPalette p = panel.palette();
    p.setColor(QPalette::Window, QColor(0xFF, 0xFF, 0xFF));
    panel.setPalette(p);
    auto* layout = new QVBoxLayout(&panel);
    layout->setContentsMargins(margins);
    return layout;
}

} // namespace

MultiSelectPanel::MultiSelectPanel(QWidget* parent)
    : QFrame(parent)
{
    setObjectName(QStringLiteral("PanelMultiSelect"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    LabelMultiSelect = new QLabel(this);
    LabelMultiSelect->setObjectName(QStringLiteral("LabelMultiSelect"));
    QFont bold = LabelMultiSelect->font();
    bold.setBold(true);
    LabelMultiSelect->setFont(bold);
    ListBoxMultiSelect = new QListWidget(this);
    ListBoxMultiSelect->setObjectName(QStringLiteral("ListBoxMultiSelect"));
    // NoSelection and NoFocus make the list display-only: it can neither take keys nor show a
    // selection.
    ListBoxMultiSelect->setSelectionMode(QAbstractItemView::NoSelection);
    ListBoxMultiSelect->setFocusPolicy(Qt::NoFocus);

    // The count and the buttons on one line, the listed rows below.
    auto* head = new QHBoxLayout;
    head->addWidget(LabelMultiSelect);
    head->addStretch(1);
    BtnAdd2BasketMulti = MakeButton("BtnAdd2BasketMulti", this);
    ButtonAdd2SchemexMulti = MakeButton("ButtonAdd2SchemexMulti", this);
    BtnAdd2PartsListMulti = MakeButton("BtnAdd2PartsListMulti", this);
    BtnCompareMulti = MakeButton("BtnCompareMulti", this);
    BtnCADCompareMulti = MakeButton("BtnCADCompareMulti", this);
    for (QToolButton* b :
        {BtnAdd2BasketMulti, ButtonAdd2SchemexMulti, BtnAdd2PartsListMulti, BtnCompareMulti, BtnCADCompareMulti})
        head->addWidget(b);
    layout->addLayout(head);
    layout->addWidget(ListBoxMultiSelect, 1);
    // The 8 pixels added to three text lines leave room for the frame, so at least three rows show
    // before scrolling.
    ListBoxMultiSelect->setMinimumHeight(3 * ListBoxMultiSelect->fontMetrics().height() + 8);
    hide();
}

void MultiSelectPanel::Render(const SelectionSummary& summary)
{
    setVisible(summary.Open);
    // A closed summary only hides the panel. The previous text and items stay until the next open
    // render replaces them.
    if (!summary.Open)
        return;
    LabelMultiSelect->setText(summary.LabelMultiSelect);
    ListBoxMultiSelect->clear();
    // The lines keep their tabs; the item view expands them at its tab stops.
    ListBoxMultiSelect->addItems(summary.ListBoxMultiSelect);
    const MultiSelectButtons enabled = summary.Enabled();
    // The button array, the flag array and summary.ButtonCaptions are matched by index, so
    // ButtonCaptions needs at least five entries in this same order.
    const std::array<QToolButton*, 5> buttons {
        BtnAdd2BasketMulti, ButtonAdd2SchemexMulti, BtnAdd2PartsListMulti, BtnCompareMulti, BtnCADCompareMulti};
    const std::array<bool, 5> on {enabled.BtnAdd2BasketMulti, enabled.ButtonAdd2SchemexMulti,
        enabled.BtnAdd2PartsListMulti, enabled.BtnCompareMulti, enabled.BtnCADCompareMulti};
    for (size_t i = 0; i < buttons.size(); ++i) {
        buttons[i]->setText(summary.ButtonCaptions[i]);
        buttons[i]->setEnabled(on[i]);
    }
    // The basket button's visibility is set apart from its enabled state, so it can be hidden even
    // when the selection would allow it.
    BtnAdd2BasketMulti->setVisible(summary.BasketButtonShown);
}

ColourLegendPanel::ColourLegendPanel(QWidget* parent)
    : QFrame(parent)
{
    setObjectName(QStringLiteral("PanelHintColorCodes"));
    auto* layout = SetUpFloatingPanel(*this, QMargins(6, 4, 6, 4));
    m_text = new QLabel(this);
    m_text->setTextFormat(Qt::RichText);
    layout->addWidget(m_text);
    hide();
}

void ColourLegendPanel::Render(const ColourLegendState& legend)
{
    if (!legend.Visible) {
        hide();
        return;
    }
    QString html = QStringLiteral("<table cellspacing=\"3\">");
    for (const ColourLegendEntry& entry : legend.Entries)
        html += QStringLiteral("<tr><td bgcolor=\"%1\" width=\"12\">&nbsp;</td><td>%2</td></tr>")
                    .arg(entry.Colour.name(), entry.Text.toHtmlEscaped());
    html += QStringLiteral("</table>");
    m_text->setText(html);
    // adjustSize fits the frame to the new table, and raise keeps the floating panel above the
    // list it overlaps.
    adjustSize();
    show();
    raise();
}

HoverPicturePanel::HoverPicturePanel(QWidget* parent)
    : QFrame(parent)
{
    setObjectName(QStringLiteral("PanelDetails"));
    auto* layout = SetUpFloatingPanel(*this, QMargins(4, 4, 4, 4));
    m_picture = new QLabel(this);
    m_picture->setObjectName(QStringLiteral("ImagePICHover"));
    layout->addWidget(m_picture);
    // Mouse events pass through the panel to the list beneath it, so the photo cannot block clicks
    // or hover on the rows it covers.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hide();
}

void HoverPicturePanel::Render(const HoverPictureState& hover)
{
    if (!hover.Visible || hover.Photo.isNull()) {
        hide();
        return;
    }
    QImage image = hover.Photo;
    // The scale keeps the aspect ratio: a 480×320 photo becomes 240×160. Photos within 240 on both
    // sides are shown at their own size.
    if (image.width() > 240 || image.height() > 240)
        image = image.scaled(240, 240, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    m_picture->setPixmap(QPixmap::fromImage(image));
    adjustSize();
}

} // namespace pardex
