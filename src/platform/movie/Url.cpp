/*
 * Turns installation-relative paths into app:/ addresses and back by percent-escaping bytes.
 * installedPath undoes appAddress and also has Installation::checkRelative judge the decoded path
 * before returning it.
 */
#include "platform/movie/Url.hpp"

#include "platform/core/Error.hpp"
#include "platform/movie/Installation.hpp"

namespace platform {

namespace {
int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}
}  // namespace

std::string Url::escape(const std::string& text) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    for (char ch : text) {
        // As unsigned, a byte above 127 shifts to an index from 8 to 15; a signed char could give
        // a negative one.
        auto c = static_cast<unsigned char>(ch);
        bool keep = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
                    c == '_' || c == '.' || c == '~' || c == '/';
        if (keep) {
            out += ch;
        } else {
            out += '%';
            // High half first: a space is byte 32, so it becomes %20.
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

std::string Url::unescape(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        // Both digits must exist: in "a%2" the test is 3 < 3, so the percent sign is copied as it
        // is.
        if (text[i] == '%' && i + 2 < text.size()) {
            int hi = hexValue(text[i + 1]), lo = hexValue(text[i + 2]);
            if (hi >= 0 && lo >= 0) {
                out += static_cast<char>(hi * 16 + lo);
                i += 2;
                continue;
            }
        }
        out += text[i];
    }
    return out;
}

std::string Url::appAddress(const std::string& installedPath) {
    return APP_PREFIX + escape(installedPath);
}

std::string Url::installedPath(const std::string& address) {
    if (address.rfind(APP_PREFIX, 0) != 0)
        throw ArgumentError("address \"" + address + "\" does not start with app:/");
    std::string path = unescape(address.substr(std::string(APP_PREFIX).size()));
    // The check needs the decoded path, since an escaped dot or slash only shows after unescaping.
    std::string why = Installation::checkRelative(path);
    if (!why.empty()) throw ArgumentError("address \"" + address + "\" is refused: " + why);
    return path;
}

std::string Url::scheme(const std::string& address) {
    // Without a slash, find gives npos and the whole address comes back.
    return address.substr(0, address.find('/'));
}

}  // namespace platform
