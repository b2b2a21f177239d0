/*
 * Folds fields byte by byte into two 64-bit lanes and prints both as 32 hex digits; the order of
 * the add calls changes the digest.
 */
#include "assetgen/Hash.hpp"

#include <cstdio>

namespace assetgen {

void Hash::byte(unsigned char b) {
    constexpr std::uint64_t prime = 1099511628211ull;
    _a = (_a ^ b) * prime;
    _b = (_b ^ static_cast<unsigned char>(b ^ 0x5a)) * prime;
}

Hash& Hash::add(std::string_view text) {
    const std::string length = std::to_string(text.size()) + ":";
    for (char c : length) {
        byte(static_cast<unsigned char>(c));
    }
    for (char c : text) {
        byte(static_cast<unsigned char>(c));
    }
    return *this;
}

Hash& Hash::add(double value) {
    char buffer[64];
    // Nine significant digits decide the hash, so 0.1 and 0.10000000001 both go in as "3:0.1".
    std::snprintf(buffer, sizeof buffer, "%.9g", value);
    return add(std::string_view(buffer));
}

std::string Hash::hex() const {
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%016llx%016llx", static_cast<unsigned long long>(_a),
                  static_cast<unsigned long long>(_b));
    return buffer;
}

}  // namespace assetgen
