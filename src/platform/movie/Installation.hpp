#pragma once

#include <string>

namespace platform {

// The installation folder: everything the course reads at run time lies inside it. Paths built from content
// or settings are checked here before any file is touched.
class Installation {
public:
    static void setRoot(const std::string& folder);  // made absolute and normalised
    static const std::string& root();                // throws Error when none was set
    static bool hasRoot();
    static void reset();

    // Empty when `relative` is a usable path inside the folder; otherwise why not ("it is absolute",
    // "it climbs out with \"..\"", ...). Separators are "/"; empty segments are refused.
    static std::string checkRelative(const std::string& relative);
    // A file name with no separator and no "..": the rule for sound and picture names from content.
    static std::string checkFileName(const std::string& name);
    // Empty when the checked relative path, every symbolic link on the way followed, stays inside the folder;
    // otherwise why not. A link may point anywhere inside the folder.
    static std::string checkLinks(const std::string& relative);
    // The absolute path of a relative path that passes both checks; throws ArgumentError with the reason
    // otherwise.
    static std::string resolve(const std::string& relative);
};

}  // namespace platform
