#pragma once

#include "assetgen/TableError.hpp"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace assetgen {

struct TableLine {
    SourceRef where;
    std::string text;  // comment removed, trimmed, never empty
};

// The line syntax shared by every table: "#" at the start of a line or after a blank starts a comment
// ("f#4" and "C#" stay intact); blank lines are skipped.
class LineReader {
public:
    static std::vector<TableLine> read(const std::filesystem::path& file, const std::string& shownName);
    static std::vector<TableLine> parse(std::string_view content, const std::string& shownName);

    static std::vector<std::string> words(std::string_view text);
    static std::string trim(std::string_view text);
    // Splits "key rest of line" at the first blank; rest is trimmed (may be empty).
    static std::pair<std::string, std::string> head(std::string_view text);
    static double number(const std::string& text, const SourceRef& where, const std::string& what);
    static int integer(const std::string& text, const SourceRef& where, const std::string& what);
};

}  // namespace assetgen
