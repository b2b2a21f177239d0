// assetgen: makes the course's pictures, recordings, tunes and intro from the tables in assets/.
#include "assetgen/Generator.hpp"
#include "assetgen/TableError.hpp"

#include <cstdio>
#include <exception>
#include <fstream>
#include <string>

namespace {

// Exit code 2 tells a wrong command line from a run that failed, which gives 1.
int usage() {
    std::fprintf(stderr, "usage: assetgen --tables DIR --out DIR --cache DIR [--jobs N] [--stamp FILE]\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    assetgen::GeneratorOptions options;
    std::string stamp;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // Each option takes a value, so a last word without a partner is refused before its name
        // is even looked at.
        if (i + 1 >= argc) {
            return usage();
        }
        const std::string value = argv[++i];
        if (arg == "--tables") {
            options.tables = value;
        } else if (arg == "--out") {
            options.output = value;
        } else if (arg == "--cache") {
            options.cache = value;
        } else if (arg == "--jobs") {
            try {
                // stoul throws when the text does not begin with a number or the number is too
                // large; both end in the usage message.
                options.jobs = static_cast<unsigned>(std::stoul(value));
            } catch (const std::exception&) {
                return usage();
            }
        } else if (arg == "--stamp") {
            stamp = value;
        } else {
            return usage();
        }
    }
    if (options.tables.empty() || options.output.empty() || options.cache.empty()) {
        return usage();
    }
    try {
        const auto report = assetgen::Generator::run(options);
        std::printf("assetgen: %d files, %d made, %d refreshed, %d removed, %.2f s\n", report.files,
                    report.made, report.copied, report.removed, report.seconds);
        // Reached only when run() has returned without throwing, so a failed run leaves an
        // existing stamp untouched.
        if (!stamp.empty()) {
            std::ofstream(stamp) << "ok\n";
        }
        return 0;
    } catch (const assetgen::TableError& e) {
        std::fprintf(stderr, "%s\n", e.what());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "assetgen: %s\n", e.what());
    }
    return 1;
}
