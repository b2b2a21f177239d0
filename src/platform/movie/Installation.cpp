/*
 * Holds the one installation folder for the process and turns relative paths into absolute ones
 * below it. resolve() first checks the path as text, then follows links on disk, and throws with
 * the reason if either step objects. The check functions return that reason as a string, empty
 * when the path passes.
 */
#include "platform/movie/Installation.hpp"

#include <algorithm>
#include <filesystem>

#include "platform/core/Error.hpp"

namespace platform {

namespace {
std::string& rootFolder() {
    static std::string root;
    return root;
}
}  // namespace

void Installation::setRoot(const std::string& folder) {
    std::error_code ec;
    auto abs = std::filesystem::absolute(folder, ec);
    rootFolder() = (ec ? std::filesystem::path(folder) : abs).lexically_normal().string();
    while (rootFolder().size() > 1 && rootFolder().back() == '/') rootFolder().pop_back();
}

const std::string& Installation::root() {
    if (rootFolder().empty()) throw Error("the installation folder is not set");
    return rootFolder();
}

bool Installation::hasRoot() {
    return !rootFolder().empty();
}

void Installation::reset() {
    rootFolder().clear();
}

std::string Installation::checkRelative(const std::string& relative) {
    if (relative.empty()) return "it is empty";
    if (relative.find('\0') != std::string::npos) return "it holds a NUL character";
    if (relative.find('\\') != std::string::npos) return "it holds a backslash";
    if (relative[0] == '/') return "it is absolute";
    if (relative.size() > 1 && relative[1] == ':') return "it names a drive";
    size_t start = 0;
    // The bound is <= so that a trailing slash is caught: "a/" has size 2, start becomes 2 after
    // "a", and the last pass finds an empty segment. For "a", start becomes 2 past size 1 and the
    // loop ends.
    while (start <= relative.size()) {
        size_t end = relative.find('/', start);
        if (end == std::string::npos) end = relative.size();
        std::string segment = relative.substr(start, end - start);
        if (segment.empty()) return "it has an empty folder name";
        if (segment == "..") return "it climbs out with \"..\"";
        if (segment == ".") return "it has a \".\" folder name";
        start = end + 1;
    }
    return {};
}

std::string Installation::checkFileName(const std::string& name) {
    if (name.find('/') != std::string::npos || name.find('\\') != std::string::npos)
        return "it holds a path separator";
    if (name == "." || name == "..") return "it is not a file name";
    // An empty name gets this far and is refused here.
    return checkRelative(name);
}

std::string Installation::checkLinks(const std::string& relative) {
    namespace fs = std::filesystem;
    std::error_code ec;
    // Both sides with their links followed: the folder itself may be reached through one.
    fs::path folder = fs::weakly_canonical(fs::path(root()), ec);
    if (ec) return "the installation folder cannot be read";
    // weakly_canonical accepts a path whose last parts do not exist, so a missing file is not an
    // error at this point.
    fs::path real = fs::weakly_canonical(fs::path(root()) / relative, ec);
    if (ec) return "its folders cannot be read";
    // Compares whole path components, not characters: with the folder /app, a real path /app2/x
    // differs at the second component and is refused.
    auto [f, r] = std::mismatch(folder.begin(), folder.end(), real.begin(), real.end());
    if (f != folder.end()) return "it leads out of the installation folder through a link";
    return {};
}

std::string Installation::resolve(const std::string& relative) {
    std::string why = checkRelative(relative);
    if (why.empty()) why = checkLinks(relative);
    if (!why.empty()) throw ArgumentError("path \"" + relative + "\" is refused: " + why);
    return root() + "/" + relative;
}

}  // namespace platform
