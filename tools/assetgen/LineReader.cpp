/*
 * Turns table text into numbered lines and typed values. Reading loads a whole file and hands it
 * to the parser, which cuts comments and drops lines left empty. The other helpers then split and
 * convert one line's text, and a value that does not convert raises a TableError carrying the line
 * it came from.
 */
#include "assetgen/LineReader.hpp"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace assetgen {

namespace {
bool blank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}
}  // namespace

std::vector<TableLine> LineReader::read(const std::filesystem::path& file, const std::string& shownName) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        throw TableError({shownName, 0}, "cannot read the table");
    }
    std::stringstream content;
    content << in.rdbuf();
    return parse(content.str(), shownName);
}

std::vector<TableLine> LineReader::parse(std::string_view content, const std::string& shownName) {
    std::vector<TableLine> lines;
    int number = 0;
    std::size_t pos = 0;
    // With <=, text after the last newline still gets its turn, and an empty table makes one pass
    // that yields nothing.
    while (pos <= content.size()) {
        std::size_t end = content.find('\n', pos);
        if (end == std::string_view::npos) {
            end = content.size();
        }
        std::string_view line = content.substr(pos, end - pos);
        // Counted before anything is dropped, so blank and comment lines keep the numbers in step
        // with the file.
        ++number;
        for (std::size_t i = 0; i < line.size(); ++i) {
            if (line[i] == '#' && (i == 0 || blank(line[i - 1]))) {
                line = line.substr(0, i);
                break;
            }
        }
        std::string text = trim(line);
        if (!text.empty()) {
            lines.push_back({{shownName, number}, std::move(text)});
        }
        pos = end + 1;
    }
    return lines;
}

std::vector<std::string> LineReader::words(std::string_view text) {
    std::vector<std::string> out;
    std::size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && blank(text[i])) {
            ++i;
        }
        std::size_t start = i;
        while (i < text.size() && !blank(text[i])) {
            ++i;
        }
        if (i > start) {
            out.emplace_back(text.substr(start, i - start));
        }
    }
    return out;
}

std::string LineReader::trim(std::string_view text) {
    std::size_t b = 0;
    std::size_t e = text.size();
    while (b < e && blank(text[b])) {
        ++b;
    }
    while (e > b && blank(text[e - 1])) {
        --e;
    }
    return std::string(text.substr(b, e - b));
}

std::pair<std::string, std::string> LineReader::head(std::string_view text) {
    // Trimming first keeps a leading blank from giving an empty key: " key  a b " becomes "key"
    // and "a b".
    std::string t = trim(text);
    std::size_t i = 0;
    while (i < t.size() && !blank(t[i])) {
        ++i;
    }
    return {t.substr(0, i), trim(std::string_view(t).substr(i))};
}

double LineReader::number(const std::string& text, const SourceRef& where, const std::string& what) {
    errno = 0;
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    // The end pointer must reach the end of the text, so "12x" is refused; errno catches values
    // out of range, and isfinite the "inf" and "nan" that strtod accepts.
    if (text.empty() || end != text.c_str() + text.size() || errno != 0 || !std::isfinite(value)) {
        throw TableError(where, what + " must be a number, not '" + text + "'");
    }
    return value;
}

int LineReader::integer(const std::string& text, const SourceRef& where, const std::string& what) {
    errno = 0;
    char* end = nullptr;
    const long value = std::strtol(text.c_str(), &end, 10);
    // The bound of one thousand million keeps the later cast to a 32-bit int exact.
    if (text.empty() || end != text.c_str() + text.size() || errno != 0 || value < -1000000000L ||
        value > 1000000000L) {
        throw TableError(where, what + " must be a whole number, not '" + text + "'");
    }
    return static_cast<int>(value);
}

}  // namespace assetgen
