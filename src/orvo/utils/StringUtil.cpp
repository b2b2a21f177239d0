/*
 * Finds the n-th occurrence of a substring and replaces regular expression matches, keeping no
 * state between calls.
 */
#include "orvo/utils/StringUtil.hpp"

#include <regex>

#include "platform/core/Error.hpp"

namespace orvo::utils {

int StringUtil::getIndexOf(const std::string& find, const std::string& text, int n) {
    long position = -1;
    for (int i = 0; i < n; ++i) {
        // Resuming one past the last hit lets occurrences overlap: "aa" in "aaa" with n = 2 finds
        // 0, then 1.
        size_t from = static_cast<size_t>(position + 1);
        size_t found = from > text.size() ? std::string::npos : text.find(find, from);
        if (found == std::string::npos) return -1;
        position = static_cast<long>(found);
    }
    return static_cast<int>(position);
}

std::string StringUtil::replaceAll(const std::string& pattern, const std::string& replacement,
                                   const std::string& subject) {
    try {
        // In the replacement, $& and $1 stand for the match and its first group.
        return std::regex_replace(subject, std::regex(pattern), replacement);
    } catch (const std::regex_error& e) {
        throw platform::ArgumentError("Bad pattern \"" + pattern + "\": " + e.what());
    }
}

}  // namespace orvo::utils
