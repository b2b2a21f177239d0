#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace platform {
class ClassRegistry;
}

namespace moviec {

// Builds the installation folder's movie files from the sources: the library folder's *.json merged into
// "library.json", and every content node folder's "root.json" (or "node.json", expanded from a template)
// into "externalSWF/<node folder>/root.json". Every description is parsed and validated against the
// class registry; files are written only when their text changed, and an installed movie whose node has
// left the sources is removed.
class ContentCompiler {
public:
    struct Options {
        std::filesystem::path contentDir;
        std::filesystem::path libraryDir;
        std::filesystem::path outDir;
        std::filesystem::path soundsDir;  // empty: sound files are not checked
    };

    ContentCompiler(Options options, const platform::ClassRegistry& registry);

    // True when everything was valid; the problems are in problems(), one line each.
    bool run();
    const std::vector<std::string>& problems() const { return _problems; }
    int written() const { return _written; }
    int checked() const { return _checked; }

private:
    void library();
    void content();
    void node(const std::filesystem::path& folder);
    void prune();
    std::string expand(const std::filesystem::path& nodeFile, const std::string& shown);
    // Parses and validates (the library also against what its classes look up in their artwork); false,
    // with problems recorded, when not valid.
    bool check(const std::string& text, const std::string& shown, const std::string& soundFolder,
               bool isLibrary);
    void write(const std::filesystem::path& relative, const std::string& text);

    Options _options;
    const platform::ClassRegistry& _registry;
    std::vector<std::string> _problems;
    int _written = 0;
    int _checked = 0;
};

}  // namespace moviec
