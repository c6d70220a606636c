#include "app/ui/StartupControls.h"

#include "app/MainFormState.h"
#include "app/ui/DetailArea.h"
#include "app/ui/MainForm.h"
#include "handover/LinkOpener.h"

#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPixmap>
#include <QResource>
#include <QToolButton>
#include <QUrl>

namespace pardex {

namespace {

constexpr int LogoHeight = 22;

// The maker's logo, drawn so that the program needs no picture file for it.
QPixmap MakerLogo()
{
    QPixmap pixmap(84, LogoHeight);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(QColor(0x00, 0x91, 0xDC));
    p.setPen(Qt::NoPen);
    p.drawRoundedRect(QRectF(0, 0, 84, LogoHeight), 3, 3);
    QFont font = p.font();
    font.setBold(true);
    font.setPixelSize(15);
    font.setLetterSpacing(QFont::AbsoluteSpacing, 1.5);
    p.setFont(font);
    p.setPen(Qt::white);
    p.drawText(QRectF(0, 0, 84, LogoHeight), Qt::AlignCenter, QStringLiteral("ORVEX"));
    return pixmap;
}

// A tooltip that asks for its text when it is about to show (the language may have changed).
class HintFilter : public QObject {
public:
    HintFilter(QObject* parent, std::function<QString()> hint)
        : QObject(parent)
        , m_hint(std::move(hint))
    {
    }
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::ToolTip)
            static_cast<QWidget*>(watched)->setToolTip(m_hint());
        return false;
    }

private:
    std::function<QString()> m_hint;
};

} // namespace

StartupControls::StartupControls(MainFormState& state, MainForm& window, DetailArea& detailArea)
    : QObject(&window)
    , m_state(state)
    , m_window(window)
    , m_detailArea(detailArea)
    , m_core(state)
{
    setObjectName(QStringLiteral("StartupControls"));
    m_panel = new QWidget(&window);
    m_panel->setObjectName(QStringLiteral("PanelStartupControls"));
    auto* row = new QHBoxLayout(m_panel);
    row->setContentsMargins(0, 0, 0, 0);
    EditCountry = new QLineEdit(m_panel);
    EditCountry->setObjectName(QStringLiteral("EditCountry"));
    EditCountry->setMaxLength(2);
    EditCountry->setFixedWidth(EditCountry->fontMetrics().horizontalAdvance(QStringLiteral("WWW")) + 12);
    CBCustNo = new QComboBox(m_panel);
    CBCustNo->setObjectName(QStringLiteral("CBCustNo"));
    CBCustNo->setEditable(true);
    CBCustNo->setMinimumContentsLength(12);
    CBCustNo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    connect(CBCustNo, &QComboBox::currentTextChanged, this,
        [this](const QString& text) { m_state.Preferences().EditCustNo = text; }); // "EditCustNo" at close
    ImageDealer = new QLabel(m_panel);
    ImageDealer->setObjectName(QStringLiteral("ImageDealer"));
    LabelDealer = new QLabel(m_panel);
    LabelDealer->setObjectName(QStringLiteral("LabelDealer"));
    BtnLogo = new QToolButton(m_panel);
    BtnLogo->setObjectName(QStringLiteral("BtnLogo"));
    BtnLogo->setAutoRaise(true);
    BtnLogo->setFocusPolicy(Qt::NoFocus);
    BtnLogo->installEventFilter(new HintFilter(BtnLogo, [this] { return m_core.Logo().Hint; }));
    connect(BtnLogo, &QToolButton::clicked, this, [this] {
        const QString link = m_core.Logo().Link;
        if (!link.isEmpty())
            LinkOpener::Current().Open(link);
    });
    for (QWidget* w : std::initializer_list<QWidget*> {EditCountry, CBCustNo, ImageDealer, LabelDealer}) {
        row->addWidget(w);
        w->hide();
    }
    row->addWidget(BtnLogo);
    BtnLogo->setIcon(MakerLogo());
    BtnLogo->setIconSize(QSize(84, LogoHeight));
    // The detail area's delivery-date query asks with the internal customer while both boxes are
    // shown and filled.
    m_detailArea.SetInternalCustomer([this]() -> std::optional<std::pair<QString, QString>> {
        const QString customer = CBCustNo->currentText(), country = EditCountry->text();
        if (!m_internal.InternalQueryReady(customer, country))
            return std::nullopt;
        return std::make_pair(customer, country);
    });
    connect(&window, &MainForm::FirstActivationDone, this, &StartupControls::FirstActivationDone);
}

void StartupControls::FirstActivationDone()
{
    // "Logo.jpg" of the program folder instead of the maker's logo.
    const LogoButton logo = m_core.Logo();
    if (!logo.CustomLogo.isEmpty()) {
        const QPixmap custom(logo.CustomLogo);
        if (!custom.isNull()) {
            const QPixmap scaled = custom.scaledToHeight(LogoHeight, Qt::SmoothTransformation);
            BtnLogo->setIcon(scaled);
            BtnLogo->setIconSize(scaled.size());
        }
    }

    // A dealer edition: the dealer's label and, when the build carries it, the dealer's image.
    const DealerElements dealer = m_core.Dealer();
    if (dealer.Shown) {
        LabelDealer->setText(dealer.LabelText);
        LabelDealer->setToolTip(dealer.LabelHint);
        LabelDealer->show();
        const QPixmap image(QStringLiteral(":/dealer/DEALER")); // PARDEX_DEALER_IMAGE of the build
        if (!image.isNull()) {
            ImageDealer->setPixmap(image.scaledToHeight(LogoHeight, Qt::SmoothTransformation));
            ImageDealer->setToolTip(dealer.ImageHint);
            ImageDealer->show();
        }
    }

    // Internal users: the country field and the customer-number box.
    m_internal = m_core.InternalControls();
    EditCountry->setText(m_internal.EditCountry);
    EditCountry->setVisible(m_internal.EditCountryVisible);
    CBCustNo->addItems(m_internal.CBCustNoItems);
    CBCustNo->setEditText(m_internal.CBCustNoText);
    CBCustNo->setVisible(m_internal.CBCustNoVisible);
    if (!m_internal.CustomersError.isEmpty())
        CBCustNo->setToolTip(m_internal.CustomersFile + QStringLiteral(": ") + m_internal.CustomersError);
    ShowCustomerNotices();
}

// Each customer file whose reader stopped is named once, in a box that does not block the start.
void StartupControls::ShowCustomerNotices()
{
    for (const StartupNotice& notice : m_core.CustomerNotices()) {
        auto* box = new QMessageBox(notice.Confirmation ? QMessageBox::Question : QMessageBox::Warning, notice.Title,
            notice.Text, notice.Confirmation ? QMessageBox::Ok | QMessageBox::Cancel : QMessageBox::Ok, &m_window);
        box->setObjectName(QStringLiteral("CustomerFileNotice"));
        box->setTextFormat(Qt::PlainText);
        if (!notice.Details.isEmpty())
            box->setDetailedText(notice.Details); // plain text, also when the reason quotes the file
        box->setAttribute(Qt::WA_DeleteOnClose);
        box->open();
    }
}

} // namespace pardex
