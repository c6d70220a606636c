#pragma once

#include "app/DetailAreaState.h"
#include "detail/MediaFetcher.h"

#include <QFrame>
#include <QImage>
#include <QPointer>
#include <QWidget>

#include <memory>

class QLabel;
class QMenu;

namespace pardex {

class MainFormState;

// The picture panel of the detail area (PanelTopRight: the small picture Image_SI0 with the symbol
// Image_SYM at its bottom right) and the two enlarged views that open over the window: the photo
// with the top features and the quick data sheet (PanelPhotoHiRes, a click on the small picture),
// and the hi-res symbol (PanelSymHiRes, a click on the symbol). Pictures come from MediaFetcher:
// the window never waits for them, and a picture of an earlier product never shows.
class DetailPictures : public QWidget {
    Q_OBJECT
public:
    DetailPictures(MainFormState& state, QWidget* parent);
    ~DetailPictures() override;

    // Shows the pictures of the model's product; asks for them only when the product changed.
    void Render(const DetailAreaModel& model);
    // Drops the shown pictures and asks for them again (after the settings dialog).
    void Redraw();

    // The pictures as shown (null while none): for tests and the copy menu.
    const QImage& SmallPicture() const { return m_small; }
    const QImage& Symbol() const { return m_symbol; }
    const QImage& HiResSymbol() const { return m_hiRes; }
    const QImage& Photo() const { return m_photo; }
    // Pictures asked from the site and not answered yet.
    int PendingSiteRequests() const;
    bool HiResSymbolOpen() const;
    bool PhotoOpen() const;
    void OpenHiResSymbol();
    void TogglePhoto();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Received(quint64 generation, const MediaResult& result);
    void ReceivedBig(quint64 generation, const MediaResult& result);
    void EnsureOptions();
    void ShowSmall();
    void ShowSymbol();
    void LayoutHiRes();
    void LayoutPhoto();
    void FetchBig();
    void AskTopFeatures();
    void ShowSymbolMenu(const QPoint& globalPos);
    QWidget* Overlay() const;

    MainFormState& m_state;
    DetailAreaModel m_model;
    std::shared_ptr<MediaCache> m_cache;
    std::unique_ptr<MediaFetcher> m_fetcher; // small picture and symbol
    std::unique_ptr<MediaFetcher> m_bigFetcher; // hi-res symbol and photo
    quint64 m_generation = 0;
    quint64 m_bigGeneration = 0;
    quint64 m_featuresRequest = 0;
    QList<MediaRequest> m_shownRequests;
    QImage m_small, m_symbol, m_hiRes, m_photo;
    bool m_copyHiResWhenReady = false;

    QLabel* Image_SI0 = nullptr;
    QLabel* Image_SYM = nullptr;
    // The enlarged views belong to the window (they open over it); guarded, since the window may
    // delete them first.
    QPointer<QFrame> PanelSymHiRes;
    QLabel* ImageSymHiRes = nullptr;
    QPointer<QFrame> PanelPhotoHiRes;
    QLabel* ImagePICHiRes = nullptr;
    QLabel* LabelStarVoll = nullptr;
    QLabel* m_features[10] {}; // Label1 … Label10: name, value pairs
    QLabel* QuickDatasheet = nullptr;
};

} // namespace pardex
