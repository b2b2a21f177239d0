// Any text as the asset tables: read, cross-checked and planned, or refused with a table error. The input
// holds several tables, each after a line "@@ <name>" ("letters.txt", "tunes/<id>.tune", "files/x.txt",
// ...); text before the first such line is the speech table.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "assetgen/Catalog.hpp"
#include "assetgen/Plan.hpp"
#include "assetgen/TableError.hpp"

namespace {

// Collects lines under the current name and files them at each header and at the end. "a\n@@
// letters.txt\nb" gives the speech table "a\n" and the letters table "b\n".
assetgen::TableTexts split(std::string_view input) {
    assetgen::TableTexts tables;
    std::string name = "utterances.txt";
    std::string text;
    auto flush = [&] {
        assetgen::TableText t{"tables/" + name, text};
        // A repeated single table replaces the earlier one, while tunes, scripts and files add up
        // in input order. Text under any other name is dropped.
        if (name == "letters.txt")
            tables.letters = t;
        else if (name == "utterances.txt")
            tables.utterances = t;
        else if (name == "pictures.txt")
            tables.pictures = t;
        else if (name == "guides.txt")
            tables.guides = t;
        else if (name == "intro.txt")
            tables.intro = t;
        else if (name.rfind("tunes/", 0) == 0)
            tables.tunes.push_back(t);
        else if (name.rfind("scripts/", 0) == 0)
            tables.scripts.push_back(t);
        else if (name.rfind("files/", 0) == 0)
            tables.files.push_back(t);
        text.clear();
    };
    size_t start = 0;
    while (start < input.size()) {
        size_t end = input.find('\n', start);
        // A last line without a newline still counts, and gains one when appended.
        if (end == std::string_view::npos) end = input.size();
        std::string_view line = input.substr(start, end - start);
        // The space is part of the marker, so a bare "@@" stays ordinary text.
        if (line.substr(0, 3) == "@@ ") {
            flush();
            name = std::string(line.substr(3));
        } else {
            text.append(line);
            text.push_back('\n');
        }
        start = end + 1;
    }
    // The last table has no header after it to file it; empty input still yields an empty speech
    // table.
    flush();
    return tables;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    try {
        const assetgen::Catalog catalog =
            assetgen::Catalog::parse(split(std::string_view(reinterpret_cast<const char*>(data), size)));
        const assetgen::Plan plan = assetgen::Plan::build(catalog);
        // Looks up the product of every planned output, so that a plan which builds but cannot
        // answer for its outputs shows up too. Only a TableError counts as a refusal; any other
        // exception escapes to the fuzzer.
        for (const auto& out : plan.outputs) (void)plan.productOf(out);
    } catch (const assetgen::TableError&) {
    }
    return 0;
}
