/*
 * Passes each log line to one replaceable sink, with one mutex guarding both the writing and the
 * swapping.
 */
#include "platform/core/Log.hpp"

#include <cstdio>
#include <mutex>

namespace platform {

namespace {

std::mutex& sinkMutex() {
    static std::mutex m;
    return m;
}

void stderrSink(LogLevel level, std::string_view text) {
    // A string_view need not end in a zero byte, so its length is passed as the precision.
    std::fprintf(stderr, "[%s] %.*s\n", Log::levelName(level), static_cast<int>(text.size()), text.data());
}

Log::Sink& sink() {
    static Log::Sink s = stderrSink;
    return s;
}

}  // namespace

const char* Log::levelName(LogLevel level) {
    switch (level) {
        case LogLevel::Debug: return "debug";
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
    }
    return "?";
}

// A sink must not log or swap the sink itself: the mutex is already held and is not recursive.
void Log::write(LogLevel level, std::string_view text) {
    // Decoder threads may log too; the sink itself is called under the lock.
    std::lock_guard lock(sinkMutex());
    if (sink()) sink()(level, text);
}

Log::Sink Log::setSink(Sink s) {
    std::lock_guard lock(sinkMutex());
    Sink old = std::move(sink());
    sink() = std::move(s);
    return old;
}

void Log::resetSink() { setSink(stderrSink); }

}  // namespace platform
