/*
 * Runs the compiler over small source trees written to a temporary folder and checks the installed
 * files, the counters and the problem lines. Each test puts its sources with put(), runs a
 * compiler from compiler() and looks at the output below "out". Tests about a second run change or
 * keep the same tree and take a new compiler, so the only thing carried over is what lies on disk.
 */
#include "ContentCompiler.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <fstream>

#include "platform/movie/ClassRegistry.hpp"

namespace moviec {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;

// A scratch source tree and installation folder per test.
class ContentCompilerTest : public ::testing::Test {
protected:
    // The process id keeps test processes running side by side apart. Tests within one process
    // share the path, so leftovers are removed first. The registry is shared as well: it is reset
    // before the platform classes are registered and again in the destructor.
    ContentCompilerTest() : root(fs::temp_directory_path() / ("moviec-test-" + std::to_string(::getpid()))) {
        fs::remove_all(root);
        platform::ClassRegistry::reset();
        platform::registerPlatformClasses(platform::ClassRegistry::instance());
    }
    ~ContentCompilerTest() override {
        fs::remove_all(root);
        platform::ClassRegistry::reset();
    }

    // Replaces a file that already exists. The stream is a temporary that closes at the end of the
    // statement, so the text is on disk before a compiler reads it.
    void put(const std::string& relative, const std::string& text) {
        fs::path p = root / relative;
        fs::create_directories(p.parent_path());
        std::ofstream(p) << text;
    }
    // A file that was not written reads as an empty text, so a substring check on it fails instead
    // of throwing.
    std::string read(const std::string& relative) {
        std::ifstream in(root / "out" / relative);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    // The last option, the sounds folder, is left empty, so these tests need no sound files.
    ContentCompiler compiler() {
        return ContentCompiler({root / "content", root / "library", root / "out", {}},
                               platform::ClassRegistry::instance());
    }

    fs::path root;
};

TEST_F(ContentCompilerTest, WritesNodesAndLibraryOnlyWhenChanged) {
    put("content/root.json", R"({"frames": 2, "children": [{"kind": "clip", "frames": 2}]})");
    put("content/{Unit 1}/Lesson 1/root.json", R"({"children": []})");
    put("library/a.json", R"({"symbols": {"A": {}}})");
    put("library/b.json", R"({"symbols": {"B": {}}})");
    auto first = compiler();
    // The message is evaluated only when run() returned false, and then there is at least one
    // problem to index.
    ASSERT_TRUE(first.run()) << first.problems()[0];
    // Two nodes and one library: the two library files are merged into a single movie.
    EXPECT_EQ(first.written(), 3);
    EXPECT_THAT(read("externalSWF/{Unit 1}/Lesson 1/root.json"), HasSubstr("children"));
    EXPECT_THAT(read("library.json"), HasSubstr("\"B\""));
    auto second = compiler();
    ASSERT_TRUE(second.run());
    // The second compiler produces the same three texts, finds them installed and leaves them
    // alone.
    EXPECT_EQ(second.written(), 0);
}

// A node folder taken out of the sources, or renamed, leaves no movie behind in the installation; a sibling
// kept stays.
TEST_F(ContentCompilerTest, RemovesTheMovieOfANodeTakenOut) {
    put("content/{Unit 1}/Lesson 1/root.json", R"({"children": []})");
    put("content/{Unit 1}/Lesson 2/Activity 1/root.json", R"({"children": []})");
    auto first = compiler();
    ASSERT_TRUE(first.run()) << first.problems()[0];
    fs::rename(root / "content/{Unit 1}/Lesson 2", root / "content/{Unit 1}/Lesson 3");
    auto second = compiler();
    ASSERT_TRUE(second.run()) << second.problems()[0];
    // Looks for the folder, not just the movie: "Activity 1" and then "Lesson 2" must go once
    // empty, while "{Unit 1}" stays because it still holds other lessons.
    EXPECT_FALSE(fs::exists(root / "out/externalSWF/{Unit 1}/Lesson 2"));
    EXPECT_TRUE(fs::exists(root / "out/externalSWF/{Unit 1}/Lesson 3/Activity 1/root.json"));
    EXPECT_TRUE(fs::exists(root / "out/externalSWF/{Unit 1}/Lesson 1/root.json"));
}

TEST_F(ContentCompilerTest, ExpandsTemplates) {
    put("content/_templates/word.json",
        R"({"frames": 2, "children": [{"kind": "text", "frames": 2, "text": "A ${word}!", "size": "${size}"}]})");
    put("content/Cat/node.json", R"({"template": "word", "values": {"word": "cat", "size": 40}})");
    auto c = compiler();
    ASSERT_TRUE(c.run()) << c.problems()[0];
    std::string out = read("externalSWF/Cat/root.json");
    // The placeholder inside a longer text is replaced by the value's text.
    EXPECT_THAT(out, HasSubstr("\"A cat!\""));
    // The placeholder standing alone keeps the number, hence no quotes around 40.
    EXPECT_THAT(out, HasSubstr("\"size\": 40"));
}

// Every problem names the file (with its node folder) and the key at fault; nothing invalid is written.
TEST_F(ContentCompilerTest, ReportsEveryProblemByFileAndKey) {
    put("content/_templates/word.json", R"({"children": [{"kind": "text", "text": "${word}"}]})");
    put("content/NoValue/node.json", R"({"template": "word"})");
    put("content/NoTemplate/node.json", R"({"template": "nothing"})");
    // The contents do not matter here, because having both files is refused before either is read.
    put("content/Both/root.json", "{}");
    put("content/Both/node.json", "{}");
    // The circle has two numbers where three are expected.
    put("content/Bad/root.json", R"({"children": [{"kind": "shape", "items": [{"circle": [0, 0]}]}]})");
    put("library/a.json", R"({"symbols": {"A": {}}})");
    put("library/b.json", R"({"symbols": {"A": {}}})");
    auto c = compiler();
    EXPECT_FALSE(c.run());
    // Joined into one text so that the checks do not depend on the order of the problems.
    std::string all;
    for (const auto& p : c.problems()) all += p + "\n";
    EXPECT_THAT(all, HasSubstr("content/NoValue/node.json: /values/word: expected a value for the template"));
    EXPECT_THAT(all, HasSubstr("content/NoTemplate/node.json: /template: expected a template"));
    EXPECT_THAT(all, HasSubstr("content/Both: expected either root.json or node.json"));
    EXPECT_THAT(all,
                HasSubstr("content/Bad/root.json: /children/0/items/0/circle: expected a list of 3 numbers"));
    // The second file in name order is the one reported, since "A" was already taken from a.json.
    EXPECT_THAT(all, HasSubstr("library/b.json: /symbols/A: expected a symbol name not used elsewhere"));
    EXPECT_FALSE(fs::exists(root / "out/externalSWF/Bad/root.json"));
}

// Merging several library files keeps the document class of the file that declares it; two files that
// declare different ones are refused, naming both.
TEST_F(ContentCompilerTest, MergedLibraryKeepsItsDocumentClass) {
    // Declares no class, which must not count as a disagreement with the files that do.
    put("library/a.json", R"({"symbols": {"A": {}}})");
    put("library/b.json", R"({"documentClass": "platform.display.TimelineClip", "symbols": {"B": {}}})");
    put("library/c.json", R"({"documentClass": "platform.display.TimelineClip", "symbols": {"C": {}}})");
    auto merged = compiler();
    ASSERT_TRUE(merged.run()) << merged.problems()[0];
    EXPECT_THAT(read("library.json"), HasSubstr(R"("documentClass": "platform.display.TimelineClip")"));

    // The same tree with only c.json changed, so b.json still declares first and c.json is the one
    // refused.
    put("library/c.json", R"({"documentClass": "platform.display.Nothing", "symbols": {"C": {}}})");
    auto clash = compiler();
    EXPECT_FALSE(clash.run());
    ASSERT_FALSE(clash.problems().empty());
    // The clash comes first in the list because it is recorded during the merge, before the merged
    // movie is checked.
    EXPECT_EQ(clash.problems()[0],
              "library/c.json: /documentClass: expected the document class of library/b.json "
              "(\"platform.display.TimelineClip\"), not \"platform.display.Nothing\"");
}

}  // namespace
}  // namespace moviec
