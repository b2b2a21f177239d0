#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace platform {

enum class LogLevel { Debug, Info, Warning, Error };

// The debug trace. Nothing here is ever shown to the user; tests swap the sink to read it.
class Log {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    static void write(LogLevel level, std::string_view text);
    static void debug(std::string_view text) { write(LogLevel::Debug, text); }
    static void info(std::string_view text) { write(LogLevel::Info, text); }
    static void warning(std::string_view text) { write(LogLevel::Warning, text); }
    static void error(std::string_view text) { write(LogLevel::Error, text); }

    // Replaces the sink; returns the previous one so a test can put it back.
    static Sink setSink(Sink sink);
    static void resetSink();
    static const char* levelName(LogLevel level);
};

}  // namespace platform
