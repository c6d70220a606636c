/*
 * Turns picture requests into decoded images. FetchLocal tries the customer file, the archive and
 * the cache on the calling thread. Anything that needs the web site goes to a thread pool, whose
 * workers run FetchFromSite and post the result back as a queued call. A generation number ties
 * each result to the Show() call that asked for it, and the shared copy in m_current lets workers
 * skip requests that went stale before they ran. The shared Link holds the owner's address; the
 * destructor clears it under its mutex, so no worker posts to a destroyed fetcher. Fetch() runs
 * the same chain synchronously.
 */
#include "detail/MediaFetcher.h"

#include "catalogue/OfflineArchive.h"
#include "detail/ArchivePictures.h"
#include "detail/CustomerPictures.h"

#include <QMetaObject>
#include <QMutex>
#include <QRunnable>

namespace pardex {

// The way back from the workers: the fetcher's address while it lives. Workers post results
// through it under the mutex, and the destructor clears it under the same mutex, so nothing is
// ever posted to a fetcher that is gone (events already posted are dropped with the object).
struct MediaFetcher::Link {
    QMutex Mutex;
    MediaFetcher* Owner = nullptr;
};

// std::min only ever shortens the waits: a current connect timeout of 30000 ms becomes 10000, and
// one of 5000 ms stays 5000.
HttpOptions PictureHttpOptions(qint64 maxBytes)
{
    HttpOptions options = HttpOptions::Current();
    options.MaxBodyBytes = maxBytes;
    options.ConnectTimeout = std::min(options.ConnectTimeout, std::chrono::milliseconds(10000));
    options.StallTimeout = std::min(options.StallTimeout, std::chrono::milliseconds(10000));
    return options;
}

MediaResult FetchFromSite(const MediaFetchOptions& options, const MediaRequest& request, const QString& url)
{
    MediaResult result;
    result.Request = request;
    const HttpReply reply
        = options.Get ? options.Get(url) : HttpGetSync(url, {}, PictureHttpOptions(options.Limits.MaxBytes));
    // The size is checked again because a Get set in the options need not honour MaxBodyBytes; a
    // failed or oversized reply returns the result with Source None and a null image.
    if (!reply.Ok() || reply.Body.size() > options.Limits.MaxBytes)
        return result;
    std::optional<QImage> image = DecodePicture(reply.Body, options.Limits);
    if (!image)
        return result;
    result.Image = std::move(*image);
    result.Bytes = reply.Body;
    result.Source = MediaSource::Site;
    // Only bytes that decoded are written, so the cache gets pictures that passed the limits; a
    // refused write is ignored and the result stands.
    if (options.Cache)
        options.Cache->Write(MediaCacheName(request.Kind, request.Id), reply.Body);
    return result;
}

MediaFetcher::MediaFetcher(MediaFetchOptions options, QObject* parent)
    : QObject(parent)
    , m_options(std::move(options))
    , m_link(std::make_shared<Link>())
    , m_current(std::make_shared<std::atomic<quint64>>(0))
{
    qRegisterMetaType<pardex::MediaResult>();
    // Workers reach the fetcher only through m_link, so the owner is set here before any request
    // can start.
    m_link->Owner = this;
    m_pool.setMaxThreadCount(std::max(1, m_options.Workers));
}

MediaFetcher::~MediaFetcher()
{
    {
        QMutexLocker lock(&m_link->Mutex);
        m_link->Owner = nullptr;
    }
    // The order matters. The owner is cleared first, so no running worker can post to this object.
    // The stored value then matches no generation handed out, so workers not yet started skip the
    // GET. clear() drops queued tasks, and waitForDone() waits for the running ones.
    m_current->store(~quint64(0));
    m_pool.clear();
    m_pool.waitForDone();
}

bool MediaFetcher::FetchLocal(MediaResult& result)
{
    const MediaRequest& request = result.Request;
    // A named customer file ends the chain whatever happens: an unreadable or undecodable file
    // leaves the result empty, and returning true stops any fall-back to the archive, cache or
    // site.
    if (!request.CustomerFile.isEmpty()) {
        if (const std::optional<QByteArray> bytes
            = ReadConfinedFile(request.CustomerFile, m_options.CustomerFolders, m_options.Limits.MaxBytes)) {
            if (std::optional<QImage> image = DecodePicture(*bytes, m_options.Limits)) {
                result.Image = std::move(*image);
                result.Bytes = *bytes;
                result.Source = MediaSource::Customer;
            }
        }
        return true;
    }
    // No identifier means the product has no such picture; true makes the caller deliver an empty
    // result instead of going to the network.
    if (request.Id.isEmpty())
        return true;
    if (m_options.Archive) {
        const QString entry = ArchiveEntryName(MediaArchiveEntry(request.Kind, request.Id));
        if (const std::optional<QByteArray> bytes = m_options.Archive->Read(entry)) {
            // An archive entry that does not decode is left in place, and the chain moves on to
            // the cache.
            if (std::optional<QImage> image = DecodePicture(*bytes, m_options.Limits)) {
                result.Image = std::move(*image);
                result.Bytes = *bytes;
                result.Source = MediaSource::Archive;
                return true;
            }
        }
    }
    const QString cacheName = MediaCacheName(request.Kind, request.Id);
    if (m_options.Cache && !cacheName.isEmpty()) {
        if (const std::optional<QByteArray> bytes = m_options.Cache->Read(cacheName)) {
            if (std::optional<QImage> image = DecodePicture(*bytes, m_options.Limits)) {
                result.Image = std::move(*image);
                result.Bytes = *bytes;
                result.Source = MediaSource::Cache;
                return true;
            }
            // A cache entry that does not decode is removed, so a later request fetches it from
            // the site again.
            m_options.Cache->Remove(cacheName);
        }
    }
    return false;
}

MediaResult MediaFetcher::Fetch(const MediaRequest& request)
{
    MediaResult result;
    result.Request = request;
    if (FetchLocal(result))
        return result;
    // Offline, or with no address built, the empty result from FetchLocal is returned.
    const QString url = m_options.Online ? MediaAddress(m_options.SiteBase, request.Kind, request.Id) : QString();
    if (url.isEmpty())
        return result;
    return FetchFromSite(m_options, request, url);
}

quint64 MediaFetcher::Show(const QList<MediaRequest>& requests)
{
    const quint64 generation = ++m_generation;
    m_current->store(generation);
    for (const MediaRequest& request : requests) {
        MediaResult result;
        result.Request = request;
        // Each request gets exactly one outcome: a local hit or a failure is delivered at once,
        // and a network request is delivered later through StartNetwork.
        const bool done = FetchLocal(result);
        const QString url
            = done || !m_options.Online ? QString() : MediaAddress(m_options.SiteBase, request.Kind, request.Id);
        if (!done && !url.isEmpty()) {
            StartNetwork(generation, request, url);
            continue;
        }
        Deliver(generation, result);
        // A slot may have shown another product already.
        if (m_generation.load() != generation)
            break;
    }
    return generation;
}

void MediaFetcher::Clear()
{
    // Bumping the generation makes Deliver drop every result still to come and makes waiting
    // workers skip their GET.
    const quint64 generation = ++m_generation;
    m_current->store(generation);
}

void MediaFetcher::StartNetwork(quint64 generation, const MediaRequest& request, const QString& url)
{
    // The count goes up here and down in the queued call on the owner's thread, so it covers both
    // the wait in the pool and the time on the wire.
    ++m_pending;
    // The worker holds its own shared copies of the link and the current generation, so both stay
    // valid for it whatever the fetcher's lifetime.
    std::shared_ptr<Link> link = m_link;
    std::shared_ptr<std::atomic<quint64>> current = m_current;
    // The options are copied for the worker: the archive is not touched there, the cache is
    // shared and thread-safe.
    MediaFetchOptions options = m_options;
    options.Archive = nullptr;
    m_pool.start([link, current, options, generation, request, url]() {
        MediaResult result;
        result.Request = request;
        // A request made stale while it waited is not sent.
        if (current->load() == generation)
            result = FetchFromSite(options, request, url);
        // The mutex is held across the check and the post, so the destructor cannot clear the
        // owner between them. A stale result is still posted and is dropped by Deliver.
        QMutexLocker lock(&link->Mutex);
        MediaFetcher* owner = link->Owner;
        if (!owner)
            return;
        QMetaObject::invokeMethod(
            owner,
            [owner, generation, result]() {
                // This runs on the owner's thread; the count drops even for a stale result that
                // Deliver then drops.
                --owner->m_pending;
                owner->Deliver(generation, result);
            },
            Qt::QueuedConnection);
    });
}

void MediaFetcher::Deliver(quint64 generation, const MediaResult& result)
{
    // Results of an earlier Show(), or of one made before Clear(), are dropped here on the owner's
    // thread.
    if (generation != m_generation.load())
        return;
    Q_EMIT MediaReady(generation, result);
}

} // namespace pardex
