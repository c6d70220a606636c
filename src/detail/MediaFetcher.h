#pragma once
// The media fetcher: gets the pictures of the detail view without ever making the window wait for
// the network.
//
// Where a picture comes from, in this order:
//   1. a customer file, when the request names one (additional products, customer search keys) —
//      and then nothing else: a customer picture that cannot be read stays empty;
//   2. the picture archive (read on the calling thread: one lookup in an open archive);
//   3. the on-disk cache (MediaCache); an entry that does not decode is removed;
//   4. the maker's web site, fetched on a worker thread; a reply that decodes is kept in the cache.
// Every picture is decoded with the limits of DecodePicture (no HTML page, no 50 MB reply, no
// picture of huge dimensions ever becomes an image).
//
// Newest product wins: Show() starts the requests for one product and makes every earlier call's
// requests stale. Results of stale requests are never delivered (a late reply for an earlier product
// is dropped, though still kept in the cache), and stale requests that have not reached the network
// yet are not sent at all.
//
// Results arrive through the signal MediaReady on the thread that owns the fetcher (the GUI thread
// in the program): pictures that are had locally before Show() returns, pictures from the site
// later. Every request of a current Show() call gets exactly one result, a failed one included
// (Source None, null Image), so the caller knows when a picture is final.

#include "detail/Media.h"
#include "detail/MediaCache.h"
#include "detail/PictureDecoder.h"
#include "services/HttpClient.h"

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QThreadPool>

#include <atomic>
#include <functional>
#include <memory>

namespace pardex {

class OfflineArchive;

struct MediaRequest {
    MediaKind Kind = MediaKind::SmallPicture;
    QString Id; // SIG_, SYM_ or PIC_; empty: the product has no such picture
    // A customer picture file (AdditionalPictureFile, SearchKeyPictureFile): when not empty it is
    // the only place the picture is taken from.
    QString CustomerFile;
};

struct MediaResult {
    MediaRequest Request;
    MediaSource Source = MediaSource::None;
    QImage Image; // null when no picture could be had
    QByteArray Bytes; // the encoded picture as had (PNG or JPEG), for saving it to a file
    bool Ok() const { return !Image.isNull(); }
};

struct MediaFetchOptions {
    // The open picture archive; used on the thread that calls the fetcher only. Null: none.
    const OfflineArchive* Archive = nullptr;
    // The picture cache, shared with other fetchers. Null: nothing is cached.
    std::shared_ptr<MediaCache> Cache;
    // SiteBase of the current language ("https://host/"); empty or Online false: no network.
    QString SiteBase;
    bool Online = true;
    // Folders customer picture files must lie in (the customer-data folder, the program's folder).
    QStringList CustomerFolders;
    PictureLimits Limits;
    // The GET of a picture; HttpGetSync with PictureHttpOptions() unless set (tests set their own).
    // Called on worker threads.
    std::function<HttpReply(const QString& url)> Get;
    int Workers = 4;
};

// The transport options of picture requests: the current options with the reply capped at
// maxBytes and shorter waits than the services' (a picture is not worth a minute).
HttpOptions PictureHttpOptions(qint64 maxBytes);

class MediaFetcher : public QObject {
    Q_OBJECT
public:
    explicit MediaFetcher(MediaFetchOptions options, QObject* parent = nullptr);
    // Drops every pending request and waits for the requests on the wire to end (bounded by the
    // picture transport's waits).
    ~MediaFetcher() override;

    // The options in use; changes take effect with the next Show() or Fetch().
    MediaFetchOptions& Options() { return m_options; }

    // Starts getting the pictures of one product and makes every earlier request stale. Returns
    // the number of this call, which MediaReady carries.
    quint64 Show(const QList<MediaRequest>& requests);
    // Makes every request stale without starting new ones (no product is shown).
    void Clear();
    quint64 Generation() const { return m_generation.load(); }

    // The whole chain on the calling thread, network included (the command-line tool, saving a
    // picture to a file).
    MediaResult Fetch(const MediaRequest& request);

    // Requests waiting for or on the network.
    int PendingNetworkRequests() const { return m_pending.load(); }

Q_SIGNALS:
    void MediaReady(quint64 generation, const pardex::MediaResult& result);

private:
    struct Link;
    // Steps 1 to 3; true when the chain ends here (had, or a customer file that could not be).
    bool FetchLocal(MediaResult& result);
    void StartNetwork(quint64 generation, const MediaRequest& request, const QString& url);
    void Deliver(quint64 generation, const MediaResult& result);

    MediaFetchOptions m_options;
    std::atomic<quint64> m_generation {0};
    std::shared_ptr<Link> m_link;
    std::shared_ptr<std::atomic<quint64>> m_current;
    std::atomic<int> m_pending {0};
    QThreadPool m_pool;
};

// Fetches the result of the network step for one picture: GET, decode within the limits, keep
// in the cache. Used by the fetcher's workers and by Fetch().
MediaResult FetchFromSite(const MediaFetchOptions& options, const MediaRequest& request, const QString& url);

} // namespace pardex

Q_DECLARE_METATYPE(pardex::MediaResult)
