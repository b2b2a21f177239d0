// moviec: checks the course's movie descriptions and writes them into the installation folder.
//
//   moviec --content <dir> --library <dir> --out <installation folder> [--sounds <dir>]
//
// Exits 1 and prints every problem (file, JSON pointer, what was expected) when anything is invalid.

#include <cstring>
#include <iostream>

#include "ContentCompiler.hpp"
#include "common/LinkedClasses.hpp"

int main(int argc, char** argv) {
    moviec::ContentCompiler::Options options;
    for (int i = 1; i + 1 < argc; i += 2) {
        std::string key = argv[i];
        if (key == "--content")
            options.contentDir = argv[i + 1];
        else if (key == "--library")
            options.libraryDir = argv[i + 1];
        else if (key == "--out")
            options.outDir = argv[i + 1];
        else if (key == "--sounds")
            options.soundsDir = argv[i + 1];
        else {
            std::cerr << "moviec: unknown option " << key << "\n";
            return 2;
        }
    }
    if (options.outDir.empty() || argc % 2 == 0) {
        std::cerr << "usage: moviec --content <dir> --library <dir> --out <dir> [--sounds <dir>]\n";
        return 2;
    }
    auto& registry = platform::ClassRegistry::instance();
    tools::registerLinkedClasses(registry);
    moviec::ContentCompiler compiler(options, registry);
    bool ok = compiler.run();
    for (const auto& p : compiler.problems()) std::cerr << p << "\n";
    std::cout << "moviec: " << compiler.checked() << " descriptions checked, " << compiler.written()
              << " written\n";
    return ok ? 0 : 1;
}
