#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <set>
#include <string>

namespace assetgen {

struct OutputState {
    std::string key;
    std::uintmax_t size = 0;
};

// Finished products by key ("<key>.mp3") plus a record of what each output file was last made from,
// so an unchanged rebuild only compares keys and sizes.
class Cache {
public:
    explicit Cache(std::filesystem::path dir);

    std::filesystem::path blob(const std::string& key, const std::string& ext) const;
    std::filesystem::path scratch(const std::string& key, const std::string& ext) const;
    bool has(const std::string& key, const std::string& ext) const;

    // Removes the products no table asks for any more (and scratch files of an interrupted run), so
    // the cache does not grow with every change; returns how many went.
    int prune(const std::set<std::string>& keep) const;

    std::map<std::string, OutputState> loadState(const std::string& outputDir) const;
    void saveState(const std::string& outputDir, const std::map<std::string, OutputState>& state) const;

private:
    std::filesystem::path _dir;
};

}  // namespace assetgen
