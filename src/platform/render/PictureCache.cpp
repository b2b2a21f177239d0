/*
 * Keeps decoded PNG pictures in one process-wide state behind a mutex. A list in order of use owns
 * the entries and a map finds them by path. A request compares the file's time and size with the
 * entry, decodes on a mismatch or a miss, and then trims. The use count of the shared pointer
 * tells whether anyone outside still holds a picture.
 */
#include "platform/render/PictureCache.hpp"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <list>
#include <mutex>
#include <system_error>
#include <unordered_map>

#include "platform/render/PngFile.hpp"

namespace platform {

namespace {

struct Stamp {
    std::filesystem::file_time_type time{};
    uintmax_t size = 0;
    bool operator==(const Stamp&) const = default;
};

struct Entry {
    std::string path;
    Stamp stamp;
    std::shared_ptr<const BitmapData> picture;
    size_t bytes = 0;
};

struct State {
    std::mutex mutex;
    std::list<Entry> entries;  // most recently used first
    // List iterators stay valid while other entries are added, moved or erased, so the map can
    // hold them.
    std::unordered_map<std::string, std::list<Entry>::iterator> byPath;
    size_t bytes = 0;
    size_t limit = PictureCache::DEFAULT_LIMIT_BYTES;
    size_t decodes = 0;

    void drop(std::list<Entry>::iterator it) {
        bytes -= it->bytes;
        // The map goes first, because the path is read from the entry that the next line destroys.
        byPath.erase(it->path);
        entries.erase(it);
    }
    // Only the cache holds it: what keeping it costs.
    static bool idle(const Entry& e) { return e.picture.use_count() == 1; }
    size_t idleBytes() const {
        size_t n = 0;
        for (const Entry& e : entries) n += idle(e) ? e.bytes : 0;
        return n;
    }
    // The caller holds the mutex. With limit 100 and idle entries of 60, 50 and 30 bytes, newest
    // first, the excess is 40: the 30 goes, then the 50, and the 60 stays.
    void fit() {
        size_t excess = idleBytes();
        if (excess <= limit) return;
        excess -= limit;
        // Oldest first; an erased entry leaves `it` on the one after it, still valid.
        for (auto it = entries.end(); excess > 0 && it != entries.begin();) {
            auto here = std::prev(it);
            if (idle(*here)) {
                excess -= std::min(excess, here->bytes);
                drop(here);
            } else {
                it = here;
            }
        }
    }
};

State& state() {
    static State s;
    return s;
}

// An error gives the default stamp, so a vanished file no longer matches the entry made while it
// existed.
Stamp stampOf(const std::string& path) {
    std::error_code error;
    Stamp s;
    s.time = std::filesystem::last_write_time(path, error);
    if (error) return {};
    s.size = std::filesystem::file_size(path, error);
    return error ? Stamp{} : s;
}

}  // namespace

std::shared_ptr<const BitmapData> PictureCache::shared(const std::string& path) {
    State& s = state();
    // Taken before decoding: if the file is rewritten meanwhile, the entry carries the old stamp
    // and the next call reads it again.
    Stamp stamp = stampOf(path);
    {
        std::lock_guard lock(s.mutex);
        auto found = s.byPath.find(path);
        if (found != s.byPath.end()) {
            if (found->second->stamp == stamp) {
                s.entries.splice(s.entries.begin(), s.entries, found->second);
                return found->second->picture;
            }
            s.drop(found->second);
        }
    }
    // Decoded outside the lock; a missing or broken file throws and leaves nothing behind.
    std::shared_ptr<const BitmapData> picture = PngFile::read(path);
    size_t bytes = static_cast<size_t>(picture->width()) * picture->height() * 4;
    std::lock_guard lock(s.mutex);
    ++s.decodes;
    // Another thread may have decoded the same path while the lock was free; its entry is
    // replaced.
    if (auto again = s.byPath.find(path); again != s.byPath.end()) s.drop(again->second);
    // A picture larger than the whole limit is handed out but not kept.
    if (bytes <= s.limit) {
        s.entries.push_front(Entry{path, stamp, picture, bytes});
        s.byPath[path] = s.entries.begin();
        s.bytes += bytes;
        // The local pointer still holds the new picture, so it is not idle and cannot be dropped
        // here.
        s.fit();
    }
    return picture;
}

std::shared_ptr<BitmapData> PictureCache::copy(const std::string& path) {
    std::shared_ptr<const BitmapData> picture = shared(path);
    auto own = std::make_shared<BitmapData>(picture->width(), picture->height());
    std::memcpy(own->data(), picture->data(), static_cast<size_t>(picture->width()) * picture->height() * 4);
    own->touch();
    return own;
}

void PictureCache::setLimitBytes(size_t limit) {
    State& s = state();
    std::lock_guard lock(s.mutex);
    s.limit = limit;
    s.fit();
}

void PictureCache::trim() {
    State& s = state();
    std::lock_guard lock(s.mutex);
    s.fit();
}

size_t PictureCache::idleBytes() {
    State& s = state();
    std::lock_guard lock(s.mutex);
    return s.idleBytes();
}

size_t PictureCache::bytes() {
    State& s = state();
    std::lock_guard lock(s.mutex);
    return s.bytes;
}

size_t PictureCache::decodes() {
    State& s = state();
    std::lock_guard lock(s.mutex);
    return s.decodes;
}

void PictureCache::clear() {
    State& s = state();
    std::lock_guard lock(s.mutex);
    s.entries.clear();
    s.byPath.clear();
    s.bytes = 0;
}

}  // namespace platform
