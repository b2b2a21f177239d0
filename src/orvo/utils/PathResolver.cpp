/*
 * Cuts folder names and numbers out of path text. Searching and splitting work on the text as
 * given, and escapes are decoded only in the piece cut out, so an escaped slash does not split a
 * folder name. getParentFolderNo parses what getFileNo returns.
 */
#include "orvo/utils/PathResolver.hpp"

#include <charconv>
#include <vector>

#include "platform/movie/Url.hpp"

namespace orvo::utils {

namespace {

std::vector<std::string> split(const std::string& text, char delim) {
    std::vector<std::string> pieces;
    size_t start = 0;
    for (size_t at = text.find(delim); at != std::string::npos; at = text.find(delim, start)) {
        pieces.push_back(text.substr(start, at - start));
        start = at + 1;
    }
    // The rest is added even when empty, so "a/b/" gives "a", "b" and "".
    pieces.push_back(text.substr(start));
    return pieces;
}

bool isSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

}  // namespace

std::string PathResolver::getPathWithDelim(const std::string& text, const std::string& folderName) {
    if (folderName.empty()) return platform::Url::unescape(text);
    size_t first = text.find(folderName);
    if (first == std::string::npos) return folderName;
    size_t from = first + folderName.size();
    size_t second = text.find(folderName, from);
    // With folder "/img/", the text "x/img/a/img/b" gives "a" here and "/img/a" as the result.
    std::string between = second == std::string::npos ? text.substr(from) : text.substr(from, second - from);
    return folderName + platform::Url::unescape(between);
}

std::string PathResolver::getPathUntil(const std::string& text, const std::string& folderName) {
    // An empty folder name matches at 0, so the result is empty.
    size_t first = folderName.empty() ? 0 : text.find(folderName);
    return platform::Url::unescape(first == std::string::npos ? text : text.substr(0, first));
}

std::string PathResolver::getFileNo(const std::string& path) {
    std::vector<std::string> pieces = split(path, '/');
    if (pieces.size() < 2) return "";
    // The last piece is the file, so the one before it is its folder; "a/Unit%2012/f" gives "Unit
    // 12".
    std::string name = platform::Url::unescape(pieces[pieces.size() - 2]);
    size_t start = name.size();
    while (start > 0) {
        char c = name[start - 1];
        if (!(c >= '0' && c <= '9') && !isSpace(c)) break;
        --start;
    }
    std::string digits = name.substr(start);
    for (char& c : digits)
        if (isSpace(c)) c = '0';
    return digits;
}

int PathResolver::getParentFolderNo(const std::string& path) {
    std::string digits = getFileNo(path);
    int value = 0;
    auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // Empty text and overflow both report an error and give 0; leading zeros are harmless, as
    // "012" is read in base ten as 12.
    if (error != std::errc() || end != digits.data() + digits.size()) return 0;
    return value;
}

}  // namespace orvo::utils
