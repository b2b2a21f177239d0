// Any bytes as a movie description: parsing and checking either succeed or raise the movie-format error.
#include <cstddef>
#include <cstdint>
#include <string>

#include "common/LinkedClasses.hpp"
#include "platform/core/Log.hpp"
#include "platform/movie/ClassRegistry.hpp"
#include "platform/movie/MovieFormatError.hpp"
#include "platform/movie/MovieParser.hpp"
#include "platform/movie/MovieValidator.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The registry is only read here, so one filled at the start serves every input.
    static const bool ready = [] {
        platform::Log::setSink([](platform::LogLevel, std::string_view) {});
        tools::registerLinkedClasses(platform::ClassRegistry::instance());
        return true;
    }();
    (void)ready;
    const auto& registry = platform::ClassRegistry::instance();
    const std::string text(reinterpret_cast<const char*>(data), size);
    try {
        platform::MovieDescription movie = platform::MovieParser::parse(text, "fuzz.json", registry);
        auto problems = platform::MovieValidator::validate(
            movie, registry, [](const std::string& name) { return name.size() % 2 == 0; });
        for (const auto& p : problems) (void)p.describe();
    } catch (const platform::MovieFormatError& e) {
        (void)e.pointer();
    }
    return 0;
}
