#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <list>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "platform/media/Sound.hpp"

namespace platform {

class Scheduler;

// Loads sound files into decoded Sounds. Every answer (the sound, or the reason it failed) is posted to the
// scheduler, so it arrives on a later turn, never inside load(). With a worker, decoding runs off the main
// thread; without one (the default on the virtual clock) load() decodes at once and only the answer waits,
// which keeps the order of turns deterministic. Decoded sounds are cached by path, modification time and
// size: a sound still held (by a playing channel or a page) is found again without a decode, however long;
// of the others, only the most recently used short ones are kept, within a small bound.
class SoundLoader {
public:
    using Done = std::function<void(std::shared_ptr<const Sound>)>;
    using Failed = std::function<void(const std::string& message)>;

    static constexpr size_t DEFAULT_CACHE_BYTES = size_t{512} << 10;

    SoundLoader(Scheduler& scheduler, bool useWorker);
    ~SoundLoader();  // waits for the decode in progress; answers not yet posted are dropped
    SoundLoader(const SoundLoader&) = delete;
    SoundLoader& operator=(const SoundLoader&) = delete;

    // Exactly one of the two callbacks runs, on a later turn. Without `failed` a failure goes to the trace.
    void load(const std::string& path, Done done, Failed failed = nullptr);

    bool usesWorker() const { return _useWorker; }
    void setUseWorker(bool useWorker);  // waits for queued work first
    // Blocks until every queued decode has finished and posted its answer (for hosts and tests on the
    // virtual clock that turn the worker on).
    void waitUntilIdle();

    // Bounds the sounds the cache keeps alive by itself; least recently used go first, 0 keeps none.
    void setCacheLimit(size_t bytes);
    void clearCache();
    size_t cachedBytes() const;    // of the sounds the cache keeps alive, never above the limit
    uint64_t decodeCount() const;  // files actually decoded, for tests of the cache

private:
    struct Key {
        std::string path;
        std::filesystem::file_time_type mtime;
        uintmax_t size;
        auto operator<=>(const Key&) const = default;
    };
    struct Job {
        std::string path;
        Done done;
        Failed failed;
    };

    void serve(Job job);  // decode or take from the cache, then post the answer
    std::shared_ptr<const Sound> cached(const Key& key);
    void remember(const Key& key, std::shared_ptr<const Sound> sound);
    void keep(const Key& key, std::shared_ptr<const Sound> sound);  // with _cacheMutex held
    void evictOverLimit();                                          // with _cacheMutex held
    void workerLoop();

    Scheduler& _scheduler;
    bool _useWorker;

    mutable std::mutex _cacheMutex;
    std::list<Key> _lru;  // most recent first
    std::map<Key, std::pair<std::shared_ptr<const Sound>, std::list<Key>::iterator>> _cache;
    // Every sound decoded that is still alive somewhere, kept or not; expired entries are swept as new
    // sounds come.
    std::map<Key, std::weak_ptr<const Sound>> _alive;
    size_t _cacheLimit = DEFAULT_CACHE_BYTES;
    size_t _cacheBytes = 0;
    uint64_t _decodes = 0;

    std::mutex _queueMutex;
    std::condition_variable _queueChanged;
    std::deque<Job> _queue;
    bool _busy = false;
    bool _quit = false;
    std::thread _worker;
};

}  // namespace platform
