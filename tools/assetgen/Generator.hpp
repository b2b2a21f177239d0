#pragma once

#include <filesystem>

namespace assetgen {

struct GeneratorOptions {
    std::filesystem::path tables;
    std::filesystem::path output;  // the installation folder's "assets"
    std::filesystem::path cache;
    unsigned jobs = 0;  // 0: every core
};

struct GeneratorReport {
    int files = 0;
    int made = 0;    // products rendered this run
    int copied = 0;  // outputs refreshed from the cache
    int removed = 0;
    double seconds = 0.0;
};

// Loads the tables, makes what the cache lacks on all cores, and brings the output folder up to date.
class Generator {
public:
    static GeneratorReport run(const GeneratorOptions& options);
};

}  // namespace assetgen
