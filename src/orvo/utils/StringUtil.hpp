#pragma once

#include <string>

namespace orvo::utils {

class StringUtil {
public:
    StringUtil() = delete;

    // Position of the n-th occurrence of `find` in `text`, occurrences allowed to overlap; -1 as soon as one
    // is missing (a search never wraps round to an earlier occurrence).
    static int getIndexOf(const std::string& find, const std::string& text, int n = 1);
    // Every match of the regular expression `pattern` replaced. Throws platform::ArgumentError for a bad
    // pattern.
    static std::string replaceAll(const std::string& pattern, const std::string& replacement,
                                  const std::string& subject);
};

}  // namespace orvo::utils
