/*
 * Answers sound loads from a cache or by decoding, either on the calling thread or on a single
 * worker that takes jobs in order. Both ways end in serve(), which posts the result to the
 * scheduler. _queueMutex guards the queue and the worker's flags, _cacheMutex the cache and its
 * counters, and the decode itself runs under neither, so other callers are not held up by it.
 */
#include "platform/media/SoundLoader.hpp"

#include "platform/core/Error.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Scheduler.hpp"
#include "platform/media/SoundDecoder.hpp"

namespace platform {

SoundLoader::SoundLoader(Scheduler& scheduler, bool useWorker)
    : _scheduler(scheduler), _useWorker(useWorker) {}

SoundLoader::~SoundLoader() {
    {
        // The flag changes under the lock, so the worker cannot miss it between testing its
        // condition and going to sleep. The join below has to finish before the members are
        // destroyed, because the worker uses them.
        std::lock_guard lock(_queueMutex);
        _quit = true;
        _queue.clear();
    }
    _queueChanged.notify_all();
    if (_worker.joinable()) _worker.join();
}

void SoundLoader::load(const std::string& path, Done done, Failed failed) {
    if (!done) throw ArgumentError("sound load of '" + path + "' needs a completion callback");
    Job job{path, std::move(done), std::move(failed)};
    if (!_useWorker) {
        serve(std::move(job));
        return;
    }
    {
        std::lock_guard lock(_queueMutex);
        _queue.push_back(std::move(job));
        // The worker starts with the first queued job, so a loader that gets none never creates a
        // thread.
        if (!_worker.joinable()) _worker = std::thread([this] { workerLoop(); });
    }
    _queueChanged.notify_all();
}

void SoundLoader::workerLoop() {
    std::unique_lock lock(_queueMutex);
    for (;;) {
        _queueChanged.wait(lock, [this] { return _quit || !_queue.empty(); });
        if (_quit) return;
        Job job = std::move(_queue.front());
        _queue.pop_front();
        // Set in the same locked stretch as the pop; otherwise waitUntilIdle() could find the
        // queue empty while this job is still being served.
        _busy = true;
        lock.unlock();
        serve(std::move(job));
        lock.lock();
        _busy = false;
        // Meant for waitUntilIdle(), which shares this condition variable with the worker.
        _queueChanged.notify_all();
    }
}

void SoundLoader::waitUntilIdle() {
    std::unique_lock lock(_queueMutex);
    _queueChanged.wait(lock, [this] { return _quit || (_queue.empty() && !_busy); });
}

void SoundLoader::setUseWorker(bool useWorker) {
    waitUntilIdle();
    _useWorker = useWorker;
}

void SoundLoader::serve(Job job) {
    std::shared_ptr<const Sound> sound;
    std::string error;
    try {
        std::error_code ec;
        auto mtime = std::filesystem::last_write_time(job.path, ec);
        uintmax_t size = ec ? 0 : std::filesystem::file_size(job.path, ec);
        if (ec) {
            sound = SoundDecoder::decode(job.path);  // gives the precise reason (missing, not a file)
        } else {
            Key key{job.path, mtime, size};
            sound = cached(key);
            if (!sound) {
                sound = SoundDecoder::decode(job.path);
                remember(key, sound);
            }
        }
    } catch (const std::exception& e) {
        // The failure travels on as text, since an exception leaving the worker's thread function
        // would end the program.
        error = e.what();
    }
    if (sound) {
        _scheduler.post([done = std::move(job.done), sound = std::move(sound)] { done(sound); });
    } else {
        _scheduler.post([failed = std::move(job.failed), error = std::move(error)] {
            if (failed)
                failed(error);
            else
                Log::warning(error);
        });
    }
}

std::shared_ptr<const Sound> SoundLoader::cached(const Key& key) {
    std::lock_guard lock(_cacheMutex);
    if (auto it = _cache.find(key); it != _cache.end()) {
        // splice relinks the node without copying it, so the iterator stored in the map entry
        // stays valid.
        _lru.splice(_lru.begin(), _lru, it->second.second);
        return it->second.first;
    }
    // The cache may have let go of a sound that someone else still holds. Such a sound is used
    // again and, if it fits, kept once more.
    auto alive = _alive.find(key);
    if (alive == _alive.end()) return nullptr;
    std::shared_ptr<const Sound> sound = alive->second.lock();
    if (!sound) {
        _alive.erase(alive);
        return nullptr;
    }
    keep(key, sound);
    return sound;
}

void SoundLoader::remember(const Key& key, std::shared_ptr<const Sound> sound) {
    std::lock_guard lock(_cacheMutex);
    ++_decodes;
    std::erase_if(_alive, [](const auto& entry) { return entry.second.expired(); });
    _alive[key] = sound;
    if (!_cache.count(key)) keep(key, std::move(sound));
}

// The key must not be in _cache yet: emplace would leave the old entry alone, while the list node
// and the bytes would be added again. A sound larger than the whole limit is turned away first, as
// it would push out all the others and then itself.
void SoundLoader::keep(const Key& key, std::shared_ptr<const Sound> sound) {
    if (sound->bytes() > _cacheLimit) return;
    _lru.push_front(key);
    _cacheBytes += sound->bytes();
    _cache.emplace(key, std::make_pair(std::move(sound), _lru.begin()));
    evictOverLimit();
}

void SoundLoader::evictOverLimit() {
    // With a limit of 512 KiB and sounds of 300 and 200 KiB kept, adding 100 makes 600; the
    // oldest, of 300, goes and 300 remain.
    while (_cacheBytes > _cacheLimit && !_lru.empty()) {
        auto it = _cache.find(_lru.back());
        _cacheBytes -= it->second.first->bytes();
        _cache.erase(it);
        _lru.pop_back();
    }
}

void SoundLoader::setCacheLimit(size_t bytes) {
    std::lock_guard lock(_cacheMutex);
    _cacheLimit = bytes;
    evictOverLimit();
}

void SoundLoader::clearCache() {
    std::lock_guard lock(_cacheMutex);
    _cache.clear();
    _lru.clear();
    // Sounds still held elsewhere are forgotten too, so their next load decodes the file again.
    _alive.clear();
    _cacheBytes = 0;
}

size_t SoundLoader::cachedBytes() const {
    std::lock_guard lock(_cacheMutex);
    return _cacheBytes;
}

uint64_t SoundLoader::decodeCount() const {
    std::lock_guard lock(_cacheMutex);
    return _decodes;
}

}  // namespace platform
