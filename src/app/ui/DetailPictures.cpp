/*
 * Shows a product's small picture with its symbol over the bottom-right corner, and opens two
 * enlarged views parented to the window: the hi-res symbol, and the photo with top features and a
 * data sheet link. Two MediaFetchers do the loading, one for the small picture and symbol and one
 * for the hi-res symbol and photo. Each batch of requests gets a generation number, and Received
 * and ReceivedBig drop any result whose generation no longer matches. Render is the entry point
 * for each product: it clears the images, refreshes the fetcher options, asks again and refetches
 * for any open enlarged view. Top features are computed on the global thread pool and handed back
 * to the GUI thread, where a request counter discards stale answers.
 */
#include "app/ui/DetailPictures.h"

#include "app/MainFormState.h"
#include "handover/LinkOpener.h"
#include "services/WebServices.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QThreadPool>
#include <QUrl>
#include <QVBoxLayout>

namespace pardex {

namespace {

// The widget is 8 pixels larger than this box each way, which leaves the 4-pixel margins of the
// grid.
constexpr int PictureWidth = 150; // the small picture's box
constexpr int PictureHeight = 112;
// The symbol is fitted into a SymbolSize square, so a 200x100 symbol shows at 56x28.
constexpr int SymbolSize = 56;

// Scales down only and keeps the aspect ratio: a 300x224 image in a 150x112 box becomes 150x112, a
// 100x80 one stays 100x80, and a null image gives a null pixmap, so the label shows nothing.
QPixmap Fitted(const QImage& image, QSize box)
{
    if (image.isNull())
        return {};
    if (image.width() <= box.width() && image.height() <= box.height())
        return QPixmap::fromImage(image);
    return QPixmap::fromImage(image.scaled(box, Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

QLabel* PictureLabel(const char* name, QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setAlignment(Qt::AlignCenter);
    return label;
}

// Builds a hidden, white-filled, boxed frame; callers parent it to the window so it can float over
// the other widgets.
QFrame* FloatingPanel(const char* name, QWidget* parent)
{
    auto* panel = new QFrame(parent);
    panel->setObjectName(QString::fromLatin1(name));
    panel->setFrameShape(QFrame::Box);
    panel->setAutoFillBackground(true);
    QPalette p = panel->palette();
    p.setColor(QPalette::Window, Qt::white);
    panel->setPalette(p);
    panel->hide();
    return panel;
}

} // namespace

DetailPictures::DetailPictures(MainFormState& state, QWidget* parent)
    : QWidget(parent)
    , m_state(state)
{
    setObjectName(QStringLiteral("PanelTopRight"));
    setFixedSize(PictureWidth + 8, PictureHeight + 8);
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(4, 4, 4, 4);
    Image_SI0 = PictureLabel("Image_SI0", this);
    Image_SI0->setCursor(Qt::PointingHandCursor);
    Image_SYM = PictureLabel("Image_SYM", this);
    Image_SYM->setCursor(Qt::PointingHandCursor);
    Image_SYM->setContextMenuPolicy(Qt::DefaultContextMenu);
    grid->addWidget(Image_SI0, 0, 0);
    // Both labels share cell 0,0; aligning the symbol bottom-right lays it over the small
    // picture's corner.
    grid->addWidget(Image_SYM, 0, 0, Qt::AlignRight | Qt::AlignBottom);
    // Clicks and the context menu on both labels are handled in eventFilter.
    Image_SI0->installEventFilter(this);
    Image_SYM->installEventFilter(this);

    // If the cache cannot be made, m_cache stays null and both fetchers are built with no cache.
    try {
        m_cache = std::make_shared<MediaCache>(MediaCache::Options(MediaCache::DefaultFolder()));
    } catch (const std::exception&) {
        m_cache.reset(); // no cache folder: pictures still come from the archive and the site
    }
    MediaFetchOptions options;
    options.Cache = m_cache;
    m_fetcher = std::make_unique<MediaFetcher>(options);
    // A separate fetcher keeps its own generation counter, so asking for big pictures does not
    // make the small picture's and symbol's results stale.
    m_bigFetcher = std::make_unique<MediaFetcher>(options);
    connect(m_fetcher.get(), &MediaFetcher::MediaReady, this, &DetailPictures::Received);
    connect(m_bigFetcher.get(), &MediaFetcher::MediaReady, this, &DetailPictures::ReceivedBig);
}

// The panel QPointers are null if the window already deleted the panels, and deleting null does
// nothing.
DetailPictures::~DetailPictures()
{
    // The floating panels belong to the window; the fetchers stop before the labels go.
    m_fetcher.reset();
    m_bigFetcher.reset();
    delete PanelSymHiRes;
    delete PanelPhotoHiRes;
}

QWidget* DetailPictures::Overlay() const
{
    // The enlarged panels are parented to, and positioned in, the top-level window.
    return window();
}

void DetailPictures::EnsureOptions()
{
    // Called before every request, because the archive, site base, online state and folders can
    // change between requests; the archive is passed only while local pictures are available.
    const Catalogue& catalogue = m_state.CatalogueData();
    for (MediaFetcher* f : {m_fetcher.get(), m_bigFetcher.get()}) {
        MediaFetchOptions& o = f->Options();
        o.Archive = catalogue.LocalPicturesAvailable ? catalogue.PictureArchive.get() : nullptr;
        o.SiteBase = m_model.Services.SiteBase;
        o.Online = m_model.Services.Online;
        ProductMediaContext context;
        context.CustomerFolder = m_state.CustomerDataFolder();
        context.ProgramFolder = m_state.ProgramFolder();
        o.CustomerFolders = CustomerPictureFolders(context);
    }
}

void DetailPictures::Render(const DetailAreaModel& model)
{
    // Compared before m_model is overwritten: a changed site base asks again even for the same
    // pictures.
    const bool sameSite = model.Services.SiteBase == m_model.Services.SiteBase;
    m_model = model;
    QList<MediaRequest> requests;
    if (model.HasProduct)
        requests = {model.SmallPicture, model.Symbol};
    // Two request lists match when each position has the same kind, id and customer file.
    const auto same = [](const QList<MediaRequest>& a, const QList<MediaRequest>& b) {
        if (a.size() != b.size())
            return false;
        for (qsizetype i = 0; i < a.size(); ++i)
            if (a[i].Kind != b[i].Kind || a[i].Id != b[i].Id || a[i].CustomerFile != b[i].CustomerFile)
                return false;
        return true;
    };
    // Redraw sets m_generation to 0, so this test fails and the pictures are asked for again.
    if (sameSite && same(requests, m_shownRequests) && m_generation != 0)
        return; // the same pictures: nothing to ask for on a key that kept the product
    m_shownRequests = requests;
    // The old images are dropped at once, so the previous product's pictures never stay on screen
    // while the new ones load.
    m_small = QImage();
    m_symbol = QImage();
    ShowSmall();
    ShowSymbol();
    EnsureOptions();
    if (requests.isEmpty()) {
        // Without a product, the fetcher is cleared and m_generation takes the fetcher's current
        // generation.
        m_fetcher->Clear();
        m_generation = m_fetcher->Generation();
    } else {
        // Pictures had locally arrive before Show returns; m_generation must be set first.
        m_generation = m_fetcher->Generation() + 1;
        m_generation = m_fetcher->Show(requests);
    }
    // The open enlarged views follow the product; without a symbol the hi-res view closes.
    if (HiResSymbolOpen() && !model.HiResSymbolAllowed)
        PanelSymHiRes->hide();
    if (HiResSymbolOpen() || PhotoOpen())
        FetchBig();
    if (PhotoOpen())
        AskTopFeatures();
}

void DetailPictures::Redraw()
{
    // Clearing both the remembered requests and the generation defeats the early return in Render;
    // the model is copied so Render does not get a reference to the member it assigns.
    m_shownRequests.clear();
    m_generation = 0;
    const DetailAreaModel model = m_model;
    Render(model);
}

void DetailPictures::Received(quint64 generation, const MediaResult& result)
{
    // Results from an earlier batch are dropped, so a slow answer for a previous product never
    // shows.
    if (generation != m_generation)
        return;
    if (result.Request.Kind == MediaKind::SmallPicture) {
        m_small = result.Image;
        ShowSmall();
    } else if (result.Request.Kind == MediaKind::Symbol) {
        m_symbol = result.Image;
        ShowSymbol();
    }
}

void DetailPictures::ShowSmall()
{
    Image_SI0->setPixmap(Fitted(m_small, QSize(PictureWidth, PictureHeight)));
    // The tooltip shows only while a small picture is shown.
    Image_SI0->setToolTip(m_small.isNull() ? QString() : m_model.Captions.Photo);
}

void DetailPictures::ShowSymbol()
{
    Image_SYM->setPixmap(Fitted(m_symbol, QSize(SymbolSize, SymbolSize)));
    // While there is no symbol its label is hidden, leaving the small picture uncovered.
    Image_SYM->setVisible(!m_symbol.isNull());
    Image_SYM->setToolTip(m_model.Captions.Symbol);
}

int DetailPictures::PendingSiteRequests() const
{
    return m_fetcher->PendingNetworkRequests() + m_bigFetcher->PendingNetworkRequests();
}

bool DetailPictures::HiResSymbolOpen() const
{
    // QPointer makes this false both before the panel is first built and after the window deleted
    // it.
    return PanelSymHiRes && PanelSymHiRes->isVisible();
}

bool DetailPictures::PhotoOpen() const
{
    return PanelPhotoHiRes && PanelPhotoHiRes->isVisible();
}

void DetailPictures::FetchBig()
{
    QList<MediaRequest> requests;
    // The hi-res symbol is also fetched when a copy from the symbol menu waits for it, even with
    // its panel closed.
    if (HiResSymbolOpen() || m_copyHiResWhenReady)
        requests.append(m_model.HiResSymbol);
    if (PhotoOpen())
        requests.append(m_model.Photo);
    // Nothing is asked without a product or without an open view or waiting copy; otherwise both
    // big images are cleared first, so the photo view falls back to the small picture until the
    // photo arrives.
    if (!m_model.HasProduct || requests.isEmpty())
        return;
    m_hiRes = QImage();
    m_photo = QImage();
    EnsureOptions();
    // Same ordering as in Render: results that arrive while Show runs must already match
    // m_bigGeneration.
    m_bigGeneration = m_bigFetcher->Generation() + 1;
    m_bigGeneration = m_bigFetcher->Show(requests);
}

void DetailPictures::ReceivedBig(quint64 generation, const MediaResult& result)
{
    if (generation != m_bigGeneration)
        return;
    if (result.Request.Kind == MediaKind::HiResSymbol) {
        m_hiRes = result.Image;
        // A waiting copy is done at most once: the flag is cleared on any hi-res answer of the
        // current batch, even one without an image.
        if (m_copyHiResWhenReady && !m_hiRes.isNull())
            QGuiApplication::clipboard()->setImage(m_hiRes);
        m_copyHiResWhenReady = false;
        if (HiResSymbolOpen() && m_hiRes.isNull())
            PanelSymHiRes->hide(); // none to be had: the view closes rather than wait
        else if (HiResSymbolOpen())
            LayoutHiRes();
    } else if (result.Request.Kind == MediaKind::Photo) {
        m_photo = result.Image;
        if (PhotoOpen())
            LayoutPhoto();
    }
}

void DetailPictures::OpenHiResSymbol()
{
    // Only a symbol that shows can be enlarged.
    if (!m_model.HasProduct || !m_model.HiResSymbolAllowed || m_symbol.isNull())
        return;
    // The panel and its label are built on first use and reused after that.
    if (!PanelSymHiRes) {
        PanelSymHiRes = FloatingPanel("PanelSymHiRes", Overlay());
        auto* layout = new QVBoxLayout(PanelSymHiRes);
        layout->setContentsMargins(15, 15, 15, 15);
        ImageSymHiRes = PictureLabel("ImageSymHiRes", PanelSymHiRes);
        layout->addWidget(ImageSymHiRes);
        PanelSymHiRes->installEventFilter(this);
        ImageSymHiRes->installEventFilter(this);
    }
    // Shown before FetchBig, because FetchBig asks for the hi-res symbol only while
    // HiResSymbolOpen is true; until it arrives the label shows an ellipsis.
    PanelSymHiRes->show();
    PanelSymHiRes->raise();
    LayoutHiRes();
    FetchBig();
}

void DetailPictures::LayoutHiRes()
{
    // The picture may use the window less 60 pixels each way, and never less than 64x64: an
    // 800x600 window gives a 740x540 box.
    const QSize limit = Overlay()->size() - QSize(60, 60);
    const QPixmap pixmap = Fitted(m_hiRes, limit.expandedTo(QSize(64, 64)));
    ImageSymHiRes->setPixmap(pixmap);
    ImageSymHiRes->setText(pixmap.isNull() ? QStringLiteral("…") : QString());
    // The panel is the picture plus its 15-pixel margins on both sides, or 94x94 while no picture
    // is there.
    const QSize size = (pixmap.isNull() ? QSize(64, 64) : pixmap.size()) + QSize(30, 30);
    PanelSymHiRes->resize(size);
    // Right edge 10 pixels inside the right edge of the picture panel, just below it.
    const QPoint topRight = mapTo(Overlay(), QPoint(width(), height()));
    PanelSymHiRes->move(std::max(0, topRight.x() - 10 - size.width()), std::max(0, topRight.y() - height() / 2));
}

void DetailPictures::TogglePhoto()
{
    // A click on the small picture closes an open photo view, and otherwise opens one if there is
    // a product.
    if (PhotoOpen()) {
        PanelPhotoHiRes->hide();
        return;
    }
    if (!m_model.HasProduct)
        return;
    if (!PanelPhotoHiRes) {
        PanelPhotoHiRes = FloatingPanel("PanelPhotoHiRes", Overlay());
        auto* layout = new QGridLayout(PanelPhotoHiRes);
        layout->setContentsMargins(5, 5, 5, 5);
        ImagePICHiRes = PictureLabel("ImagePICHiRes", PanelPhotoHiRes);
        layout->addWidget(ImagePICHiRes, 0, 0, 1, 2);
        LabelStarVoll = PictureLabel("LabelStarVoll", PanelPhotoHiRes);
        LabelStarVoll->setText(QStringLiteral("★"));
        LabelStarVoll->setStyleSheet(QStringLiteral("color: #0091DC; font-size: 18pt;"));
        layout->addWidget(LabelStarVoll, 0, 0, Qt::AlignLeft | Qt::AlignTop);
        // Ten labels in five name/value rows: label i goes to row 1 + i/2 and column i%2, so the
        // grey names (even i) sit left and the values right in rows 1 to 5, with the data sheet
        // link in row 6.
        for (int i = 0; i < 10; ++i) {
            m_features[i] = new QLabel(PanelPhotoHiRes);
            m_features[i]->setObjectName(QStringLiteral("Label%1").arg(i + 1));
            m_features[i]->setTextFormat(Qt::PlainText);
            if (i % 2 == 0)
                m_features[i]->setStyleSheet(QStringLiteral("color: #606060;"));
            layout->addWidget(m_features[i], 1 + i / 2, i % 2);
        }
        QuickDatasheet = new QLabel(PanelPhotoHiRes);
        QuickDatasheet->setObjectName(QStringLiteral("QuickDatasheet"));
        // The label does not open links itself; linkActivated hands them to LinkOpener.
        QuickDatasheet->setOpenExternalLinks(false);
        connect(
            QuickDatasheet, &QLabel::linkActivated, this, [](const QString& url) { LinkOpener::Current().Open(url); });
        layout->addWidget(QuickDatasheet, 6, 0, 1, 2);
        PanelPhotoHiRes->installEventFilter(this);
        ImagePICHiRes->installEventFilter(this);
    }
    // The previous product's features are cleared and hidden until AskTopFeatures answers.
    for (QLabel* label : m_features) {
        label->clear();
        label->hide();
    }
    // Shown before FetchBig and AskTopFeatures, which both check PhotoOpen.
    PanelPhotoHiRes->show();
    PanelPhotoHiRes->raise();
    LayoutPhoto();
    FetchBig();
    AskTopFeatures();
}

void DetailPictures::LayoutPhoto()
{
    // Additional products show their customer photo; the others the photo, the small picture
    // standing in until it arrives.
    const QImage& shown = m_photo.isNull() ? m_small : m_photo;
    // The width limit follows the parent widget, at least 120 pixels; the picture gets 10 pixels
    // less, and a height of half the window but at least 120.
    const QWidget* area = parentWidget() ? parentWidget() : this;
    const int maxWidth = std::max(120, area->width() - 5);
    ImagePICHiRes->setPixmap(Fitted(shown, QSize(maxWidth - 10, std::max(120, Overlay()->height() / 2))));
    LabelStarVoll->setVisible(m_model.View.LabelStarVisible);
    const bool quick = m_model.View.Toolbar.QuickDatasheetVisible && !m_model.View.Links.DataSheet.isEmpty();
    QuickDatasheet->setVisible(quick);
    if (quick)
        QuickDatasheet->setText(
            QStringLiteral("<a href=\"%1\">%2</a>")
                .arg(m_model.View.Links.DataSheet.toHtmlEscaped(), m_model.Captions.DataSheet.toHtmlEscaped()));
    // adjustSize fits the panel to its contents, and the width is then capped at maxWidth.
    PanelPhotoHiRes->adjustSize();
    if (PanelPhotoHiRes->width() > maxWidth)
        PanelPhotoHiRes->resize(maxWidth, PanelPhotoHiRes->height());
    // Right-aligned 5 pixels inside the top panel, at its top.
    const QPoint areaTopRight = area->mapTo(Overlay(), QPoint(area->width(), 0));
    PanelPhotoHiRes->move(std::max(0, areaTopRight.x() - 5 - PanelPhotoHiRes->width()), areaTopRight.y() + 5);
}

void DetailPictures::AskTopFeatures()
{
    if (!m_model.TopFeaturesWanted)
        return;
    // Each call takes a new number; an answer is applied only if no later call was made since.
    const quint64 request = ++m_featuresRequest;
    const ServiceContext context = m_model.Services;
    const QString partNo = m_model.PartNo;
    // The QPointer lets the answer tell whether the widget was deleted while the lookup ran.
    QPointer<DetailPictures> self(this);
    // TopFeaturesFor runs on a pool thread with copies of the context and part number; the result
    // is posted to qApp, so the labels are changed only on the GUI thread.
    QThreadPool::globalInstance()->start([self, context, partNo, request] {
        const TopFeatures features = TopFeaturesFor(context, partNo);
        QMetaObject::invokeMethod(qApp, [self, features, request] {
            if (!self || request != self->m_featuresRequest || !self->PhotoOpen())
                return; // a later product, or the view closed meanwhile
            // The five features fill the five name/value pairs; a pair is hidden when both name
            // and value are empty, and both labels get the name and the value on two lines as
            // their tooltip.
            for (int i = 0; i < 5; ++i) {
                QLabel* name = self->m_features[2 * i];
                QLabel* value = self->m_features[2 * i + 1];
                const bool shown = !features[size_t(i)].Name.isEmpty() || !features[size_t(i)].Value.isEmpty();
                name->setText(u' ' + features[size_t(i)].Name);
                value->setText(features[size_t(i)].Value);
                const QString hint = features[size_t(i)].Name + QStringLiteral("\r\n") + features[size_t(i)].Value;
                name->setToolTip(hint);
                value->setToolTip(hint);
                name->setVisible(shown);
                value->setVisible(shown);
            }
            // Laid out again because the feature labels changed size.
            self->LayoutPhoto();
        });
    });
}

void DetailPictures::ShowSymbolMenu(const QPoint& globalPos)
{
    if (!m_model.HasProduct)
        return;
    // The first entry copies the hi-res symbol image; the other two copy the addresses in their
    // captions and are disabled while those are empty.
    QMenu menu(this);
    QAction* copy = menu.addAction(m_model.Captions.Copy);
    copy->setObjectName(QStringLiteral("Copy_Symbol"));
    QAction* address = menu.addAction(m_model.Captions.Copy + QStringLiteral(": ") + m_model.Addresses.HiResSymbol);
    address->setObjectName(QStringLiteral("Copy_SymbolPhoto"));
    address->setEnabled(!m_model.Addresses.HiResSymbol.isEmpty());
    QAction* dxf = menu.addAction(m_model.Captions.Copy + QStringLiteral(": ") + m_model.Addresses.Dxf);
    dxf->setObjectName(QStringLiteral("Copy_SymbolDXF"));
    dxf->setEnabled(!m_model.Addresses.Dxf.isEmpty());
    QAction* chosen = menu.exec(globalPos);
    if (chosen == copy) {
        // A hi-res symbol not loaded yet is copied later by ReceivedBig, but only if the model
        // allows it; otherwise nothing is copied.
        if (!m_hiRes.isNull()) {
            QGuiApplication::clipboard()->setImage(m_hiRes);
        } else if (m_model.HiResSymbolAllowed) {
            m_copyHiResWhenReady = true; // copied when it arrives
            FetchBig();
        }
    } else if (chosen == address) {
        QGuiApplication::clipboard()->setText(m_model.Addresses.HiResSymbol);
    } else if (chosen == dxf) {
        QGuiApplication::clipboard()->setText(m_model.Addresses.Dxf);
    }
}

bool DetailPictures::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    // Left-button releases are consumed: the symbol opens its hi-res view, the small picture
    // toggles the photo, and a click on an enlarged panel or its picture closes it.
    if (type == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        if (watched == Image_SYM) {
            OpenHiResSymbol();
            return true;
        }
        if (watched == Image_SI0) {
            TogglePhoto();
            return true;
        }
        if (watched == PanelSymHiRes || watched == ImageSymHiRes) {
            PanelSymHiRes->hide();
            return true;
        }
        if (watched == PanelPhotoHiRes || watched == ImagePICHiRes) {
            PanelPhotoHiRes->hide();
            return true;
        }
    }
    // The symbol's context menu opens at the event's screen position and the event goes no
    // further.
    if (type == QEvent::ContextMenu && watched == Image_SYM) {
        ShowSymbolMenu(static_cast<QContextMenuEvent*>(event)->globalPos());
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace pardex
