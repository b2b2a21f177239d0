#pragma once

#include <string>

namespace orvo::utils {

// Text operations on movie paths and addresses. "Unescaped" means percent escapes decoded.
class PathResolver {
public:
    PathResolver() = delete;

    // The folder name followed by what stands between its first and its second occurrence in the text
    // (to the end when it occurs once), unescaped. Just the folder name when it does not occur.
    static std::string getPathWithDelim(const std::string& text, const std::string& folderName);
    // What stands before the first occurrence of the folder name, unescaped (all of it when it does not
    // occur).
    static std::string getPathUntil(const std::string& text, const std::string& folderName);
    // The number at the end of the holding folder's name as text: digits count as themselves and white
    // space as 0, read backwards up to the first other character ("Unit 12" gives "012").
    static std::string getFileNo(const std::string& path);
    // The same number as an integer; 0 when there is none or it does not fit.
    static int getParentFolderNo(const std::string& path);
};

}  // namespace orvo::utils
