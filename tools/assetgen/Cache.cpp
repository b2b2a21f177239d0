/*
 * Stores finished products as files in a blobs folder, named by key and extension, and remembers
 * in state.json which key and size each output file was last made from. A product can be written
 * under its scratch name first; prune later sweeps out scratch files and products whose key is no
 * longer wanted.
 */
#include "assetgen/Cache.hpp"

#include <nlohmann/json.hpp>

#include <fstream>

namespace assetgen {

namespace fs = std::filesystem;

Cache::Cache(fs::path dir) : _dir(std::move(dir)) {
    fs::create_directories(_dir / "blobs");
}

fs::path Cache::blob(const std::string& key, const std::string& ext) const {
    return _dir / "blobs" / (key + ext);
}

fs::path Cache::scratch(const std::string& key, const std::string& ext) const {
    // The marker goes before the extension, as in abc.partial.mp3, so the file keeps its real type
    // and prune can still spot it.
    return _dir / "blobs" / (key + ".partial" + ext);
}

bool Cache::has(const std::string& key, const std::string& ext) const {
    std::error_code ec;
    return fs::is_regular_file(blob(key, ext), ec);
}

int Cache::prune(const std::set<std::string>& keep) const {
    int removed = 0;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(_dir / "blobs", ec)) {
        const std::string name = entry.path().filename().string();
        // The key ends at the first dot, so keys themselves must not contain one.
        const std::string key = name.substr(0, name.find('.'));
        if (keep.count(key) == 0 || name.find(".partial") != std::string::npos) {
            std::error_code rm;
            removed += fs::remove(entry.path(), rm) ? 1 : 0;
        }
    }
    return removed;
}

std::map<std::string, OutputState> Cache::loadState(const std::string& outputDir) const {
    std::map<std::string, OutputState> state;
    std::ifstream in(_dir / "state.json");
    if (!in) {
        return state;
    }
    // A damaged record only costs a re-copy from the blobs.
    const nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
    // A parse failure gives a discarded value, which is no object. A record made for another
    // output folder is ignored as a whole.
    if (!j.is_object() || j.value("output", "") != outputDir || !j.contains("files") ||
        !j["files"].is_object()) {
        return state;
    }
    for (const auto& [path, entry] : j["files"].items()) {
        if (entry.is_object() && entry.contains("key") && entry.contains("size") &&
            entry["key"].is_string() && entry["size"].is_number_unsigned()) {
            state[path] = {entry["key"].get<std::string>(), entry["size"].get<std::uintmax_t>()};
        }
    }
    return state;
}

void Cache::saveState(const std::string& outputDir, const std::map<std::string, OutputState>& state) const {
    // Starts as an object, since an empty state would otherwise be saved as null and loadState
    // wants an object.
    nlohmann::json files = nlohmann::json::object();
    for (const auto& [path, s] : state) {
        files[path] = {{"key", s.key}, {"size", s.size}};
    }
    const fs::path tmp = _dir / "state.json.partial";
    {
        // The inner block closes and flushes the stream before the rename puts the new record in
        // place of the old.
        std::ofstream out(tmp);
        out << nlohmann::json{{"output", outputDir}, {"files", files}}.dump(1);
    }
    fs::rename(tmp, _dir / "state.json");
}

}  // namespace assetgen
