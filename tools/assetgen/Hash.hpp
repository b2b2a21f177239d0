#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace assetgen {

// A 128-bit digest of everything that decides an output, for the cache. Two FNV-1a lanes with
// different offsets; each field is length-prefixed so ("ab","c") and ("a","bc") differ.
class Hash {
public:
    Hash& add(std::string_view text);
    Hash& add(double value);
    std::string hex() const;

private:
    void byte(unsigned char b);

    std::uint64_t _a = 14695981039346656037ull;
    std::uint64_t _b = 0x6c62272e07bb0142ull;
};

}  // namespace assetgen
