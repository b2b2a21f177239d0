#include "MovieTestSupport.hpp"

#include <gmock/gmock.h>

#include "platform/movie/MovieValidator.hpp"

namespace platform::testing {
namespace {

// The library goes through the artwork checks of every registered class, on the symbol that loading binds
// (the first of the class by name); a checked class needs a symbol; a library fragment without a document
// class, and a class not registered, are left alone.
TEST_F(MovieTest, LibraryValidation_RunsEachClassesArtworkChecks) {
    auto& r = ClassRegistry::instance();
    r.define<TimelineClip>("test.Dial").base("platform.display.TimelineClip");
    r.define<TimelineClip>("test.Knob").base("platform.display.TimelineClip");
    r.addArtworkCheck("test.Dial",
                      [](const SymbolDef& s, std::vector<std::pair<std::string, std::string>>& out) {
                          if (s.timeline.frameCount < 2) out.emplace_back("", "needs 2 frames");
                      });
    r.addArtworkCheck("test.Knob",
                      [](const SymbolDef&, std::vector<std::pair<std::string, std::string>>&) {});
    r.addArtworkCheck("test.NotYetWritten",
                      [](const SymbolDef&, std::vector<std::pair<std::string, std::string>>& out) {
                          out.emplace_back("", "never asked");
                      });
    const std::string symbols =
        R"("symbols": {"A": {"class": "test.Dial", "frames": 1}, "B": {"class": "test.Dial", "frames": 2}})";
    auto problems = MovieValidator::validateLibrary(
        parse("{\"documentClass\": \"platform.display.TimelineClip\", " + symbols + "}", "library.json"), r);
    std::vector<std::string> lines;
    for (const auto& p : problems) lines.push_back(p.describe());
    EXPECT_THAT(lines, ::testing::UnorderedElementsAre(
                           "library.json: /symbols/A: A: needs 2 frames",
                           "library.json: /symbols: expected a symbol of class test.Knob"));

    EXPECT_TRUE(MovieValidator::validateLibrary(parse("{" + symbols + "}", "library.json"), r).empty());
}

}  // namespace
}  // namespace platform::testing
