#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/movie/MovieDescription.hpp"

namespace platform {

class ClassRegistry;

// Reads movie descriptions (the format is written down in docs/movie-format.md). Every class, constant,
// record type and script verb named must be known to the registry. Anything malformed raises
// MovieFormatError with the file, the JSON pointer and what was expected; nothing is partly built.
class MovieParser {
public:
    // Far above what the course needs; they keep a hostile file from exhausting the stack or the memory.
    static constexpr size_t MAX_FILE_BYTES = 16 * 1024 * 1024;
    static constexpr size_t MAX_JSON_DEPTH = 100;
    static constexpr size_t MAX_OBJECT_KEYS = 1000;
    static constexpr int MAX_CLIP_DEPTH = 32;
    static constexpr uint64_t MAX_OBJECTS = 50000;  // built by one placement of a timeline

    // `file` names the description in messages (its path inside the installation or content folder).
    static MovieDescription parse(const std::string& jsonText, const std::string& file,
                                  const ClassRegistry& registry);
    // Reads and parses a file; an unreadable file raises IOError.
    static MovieDescription parseFile(const std::string& path, const std::string& file,
                                      const ClassRegistry& registry);
    // One typed value as params write it ({"$enum": ...}, {"$const": ...}, {"$record": ...}).
    static Value parseValue(const std::string& jsonText, const std::string& file,
                            const ClassRegistry& registry);
};

}  // namespace platform
