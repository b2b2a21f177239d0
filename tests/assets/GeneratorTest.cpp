// The generator on small tables of its own: timed scripts land on their times, the cache makes an
// unchanged rebuild a no-op, and faulty tables stop it with the file, the line and the reason.
#include "assets/AudioCheck.hpp"

#include "assetgen/Catalog.hpp"
#include "assetgen/Generator.hpp"
#include "assetgen/MediaProbe.hpp"
#include "assetgen/Plan.hpp"
#include "assetgen/TableError.hpp"

#include <gtest/gtest.h>

#include <stdlib.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <system_error>
#include <vector>

namespace {

namespace fs = std::filesystem;
using assets_test::AudioCheck;

// Several tests use these tables as input. A test that has to edit a table copies the folder
// first.
const fs::path kTimedTables = fs::path(COURSE_SOURCE_DIR) / "tests/assets/tables/timed";

// A scratch folder of this run's own, made empty under the temporary folder and removed when the run ends:
// two runs of one test at once (two builds, a repeated ctest) never write into each other's folder.
fs::path scratch(const std::string& name) {
    // Removes every folder made by this run as the process ends.
    struct Made {
        std::vector<fs::path> folders;
        // The error code overload does not throw for a folder that cannot be removed, which
        // matters in a destructor: an exception leaving it would end the process.
        ~Made() {
            std::error_code ec;
            for (const auto& folder : folders) fs::remove_all(folder, ec);
        }
    };
    // One list shared by every call, destroyed at normal process exit. A run that crashes leaves
    // its folders behind.
    static Made made;
    // Null when no test is running, so call scratch() only from inside a test.
    const auto* info = testing::UnitTest::GetInstance()->current_test_info();
    std::string test = std::string(info->test_suite_name()) + "." + info->name() + "." + name;
    // Names of parameterised tests contain slashes, as in "AssetGenerator/BadTables", which would
    // otherwise be read as folders that do not exist. The cast is needed because isalnum is
    // undefined for negative char values.
    for (char& c : test) {
        c = (std::isalnum(static_cast<unsigned char>(c)) != 0) ? c : '_';
    }
    // mkdtemp needs the six X at the end and writes the name it picked over them, so after the
    // call this string is the path of the new folder.
    std::string pattern = (fs::path(testing::TempDir()) / ("assetgen-" + test + "-XXXXXX")).string();
    if (::mkdtemp(pattern.data()) == nullptr)
        throw std::runtime_error("cannot make a folder like " + pattern);
    made.folders.emplace_back(pattern);
    return pattern;
}

// Output and cache lie side by side in the work folder, so a test can delete a product and keep
// its cached copy. Calling again with the same work folder gives a rebuild on top of the earlier
// run.
assetgen::GeneratorOptions options(const fs::path& tables, const fs::path& work) {
    assetgen::GeneratorOptions o;
    o.tables = tables;
    o.output = work / "out";
    o.cache = work / "cache";
    return o;
}

TEST(AssetGenerator, EachRunWorksInAFolderOfItsOwn) {
    const fs::path first = scratch("work");
    // The temporary stream is closed at the end of the statement, so the file is on disk before
    // the second folder is made.
    std::ofstream(first / "half-written") << "products";
    // What a second run of this test, started meanwhile, would be given.
    const fs::path second = scratch("work");
    EXPECT_NE(first, second);
    EXPECT_TRUE(fs::exists(first / "half-written"));
    EXPECT_TRUE(fs::is_empty(second));
}

TEST(AssetGenerator, TimedScriptItemsAreHeardAtTheirTimes) {
    const fs::path work = scratch("work");
    assetgen::Generator::run(options(kTimedTables, work));
    const auto catalog = assetgen::Catalog::load(kTimedTables);
    const auto& script = catalog.scripts.at("story");
    // The script is placed twice, in the global folder and in a lesson folder, and both copies
    // must keep the times.
    for (const fs::path file : {"out/sounds/story.mp3", "out/sounds/Unit 1/Lesson 1/story.mp3"}) {
        const auto pcm = assetgen::MediaProbe::decodeAudio(work / file);
        EXPECT_GE(pcm.seconds(), 6.0) << file;
        for (const auto& fault : AudioCheck::timingFaults(pcm, script, 30.0)) {
            // A non-fatal failure, so one run reports every fault in both files.
            ADD_FAILURE() << file << ": " << fault;
        }
    }
    EXPECT_TRUE(fs::is_regular_file(work / "out/sounds/Unit 1/Lesson 1/kitty.mp3"));
}

TEST(AssetGenerator, UnchangedRebuildMakesNothingAndRestoresWhatWasDeleted) {
    const fs::path work = scratch("work");
    const auto first = assetgen::Generator::run(options(kTimedTables, work));
    // Guards the zeros below: had the first run made nothing, a second run making nothing would
    // prove nothing.
    EXPECT_GT(first.made, 0);

    const auto again = assetgen::Generator::run(options(kTimedTables, work));
    EXPECT_EQ(again.made, 0);
    EXPECT_EQ(again.copied, 0);

    // Only the output goes and the cache stays, so the file comes back as one copy with nothing
    // made anew. The lesson folder's copy was not touched and is not counted.
    fs::remove(work / "out/sounds/story.mp3");
    const auto restored = assetgen::Generator::run(options(kTimedTables, work));
    EXPECT_EQ(restored.made, 0);
    EXPECT_EQ(restored.copied, 1);
    EXPECT_TRUE(fs::is_regular_file(work / "out/sounds/story.mp3"));
}

TEST(AssetGenerator, ChangedLineRemakesOnlyWhatItFeedsAndDropsTheOldProduct) {
    const fs::path work = scratch("work");
    const fs::path tables = work / "tables";
    // The test edits the tables, so it works on a copy and leaves the shared ones as they are.
    fs::copy(kTimedTables, tables, fs::copy_options::recursive);
    assetgen::Generator::run(options(tables, work));

    std::ofstream(tables / "utterances.txt", std::ios::app) << "zebra2: zebra crossing\n";
    { std::ofstream(tables / "files/more.txt") << "/: zebra2\n"; }
    const auto grown = assetgen::Generator::run(options(tables, work));
    EXPECT_EQ(grown.made, 1);  // one recording, written to the pool and the global folder
    // The single new recording is copied to two places, and everything already in the output is
    // left alone.
    EXPECT_EQ(grown.copied, 2);

    // Undoes both edits: the added placement file goes, and the original word list replaces the
    // one with the extra line.
    fs::remove(tables / "files/more.txt");
    fs::copy_file(kTimedTables / "utterances.txt", tables / "utterances.txt",
                  fs::copy_options::overwrite_existing);
    const auto shrunk = assetgen::Generator::run(options(tables, work));
    // The remaining products are unchanged, so shrinking the tables makes nothing. The two
    // removals are the pool copy and the global copy written before.
    EXPECT_EQ(shrunk.made, 0);
    EXPECT_EQ(shrunk.removed, 2);
    EXPECT_FALSE(fs::exists(work / "out/sounds/zebra2.mp3"));
    EXPECT_FALSE(fs::exists(work / "out/sounds/pool/zebra2.mp3"));

    const auto plan = assetgen::Plan::build(assetgen::Catalog::load(tables));
    // Counts the folder's entries, a default-made iterator being the end. Equality tests both
    // ways: a leftover blob makes the count too high, a lost one too low.
    const auto blobs = std::distance(fs::directory_iterator(work / "cache/blobs"), fs::directory_iterator());
    EXPECT_EQ(static_cast<std::size_t>(blobs), plan.products.size())
        << "the cache keeps products no table asks for";
}

// A state file that lists paths outside the output folder (damaged, or written by a table that named
// them) does not make the generator delete those files.
TEST(AssetGenerator, RemovesNothingOutsideItsOutputFolder) {
    const fs::path work = scratch("work");
    // One level above the output folder, so "../victim.txt" seen from there is this file.
    const fs::path victim = work / "victim.txt";
    std::ofstream(victim) << "keep me";
    fs::create_directories(work / "cache");
    const std::string output = fs::absolute(work / "out").lexically_normal().string();
    // Names the same file twice, by climbing out and by absolute path. The absolute form needs its
    // own entry because joining a folder with an absolute path drops the folder. The size 7 is the
    // true length of "keep me", so a mismatch in size cannot be what spares the file.
    std::ofstream(work / "cache/state.json")
        << R"({"output": ")" << output << R"(", "files": {"../victim.txt": {"key": "k", "size": 7}, ")"
        << victim.string() << R"(": {"key": "k", "size": 7}}})";
    assetgen::Generator::run(options(kTimedTables, work));
    EXPECT_TRUE(fs::exists(victim));
}

struct BadTable {
    const char* name;
    std::map<std::string, std::string> files;  // table path -> content
    std::string faultyFile;
    int line;
    std::string reason;  // a part of the reason given
};

// GoogleTest finds this by argument type, so it must stay in the namespace of the struct. It makes
// reports show the case's name.
void PrintTo(const BadTable& t, std::ostream* os) {
    *os << t.name;
}

const std::string kWords = "cat\nnut\nkite\n";
const std::string kTuneHead = "tempo 120\nmeter 4\nbars 2\nvoice lead bell\n";

class BadTables : public testing::TestWithParam<BadTable> {};

TEST_P(BadTables, StopTheGeneratorWithFileLineAndReason) {
    const BadTable& t = GetParam();
    const fs::path work = scratch("work");
    const fs::path tables = work / "tables";
    for (const auto& [path, content] : t.files) {
        // Creates subfolders such as "scripts" when a table lies in one; for a table at the top
        // this is the tables folder itself.
        fs::create_directories((tables / path).parent_path());
        std::ofstream(tables / path) << content;
    }
    try {
        assetgen::Generator::run(options(tables, work));
        // Reached only when nothing was thrown, and it leaves the test at once. An exception of
        // another type is not caught here and fails the test through GoogleTest.
        FAIL() << "the generator accepted the tables";
    } catch (const assetgen::TableError& e) {
        // Compared relative to the tables folder and with forward slashes, so the scratch folder's
        // changing name does not matter.
        EXPECT_EQ(fs::path(e.where().file).lexically_relative(tables).generic_string(), t.faultyFile)
            << e.what();
        EXPECT_EQ(e.where().line, t.line) << e.what();
        // Only a part of the reason has to match, so the wording around it may change.
        EXPECT_NE(e.reason().find(t.reason), std::string::npos) << e.what();
    }
    // Faulty tables have to be refused before the first sound is written, not halfway through.
    EXPECT_FALSE(fs::exists(work / "out/sounds")) << "something was written from faulty tables";
}

INSTANTIATE_TEST_SUITE_P(
    AssetGenerator, BadTables,
    testing::Values(
        BadTable{"UnknownWordInAPicture",
                 {{"utterances.txt", kWords}, {"pictures.txt", "cat 🐈\n\ndinosaur 🦕\n"}},
                 "pictures.txt",
                 3,
                 "unknown word 'dinosaur'"},
        BadTable{"DrawnWordWithoutADrawing",
                 {{"utterances.txt", kWords}, {"pictures.txt", "cat 🐈\nnut drawn\n"}},
                 "pictures.txt",
                 2,
                 "there is no drawing of 'nut'"},
        BadTable{"UnknownWordInARecording",
                 {{"utterances.txt", kWords + "nNut: @n | @nut\n"}},
                 "utterances.txt",
                 4,
                 "unknown word 'n'"},
        BadTable{"UnknownWordInATimedScript",
                 {{"utterances.txt", kWords}, {"scripts/s.script", "script s\n100 @cat\n900 @kitten\n"}},
                 "scripts/s.script",
                 3,
                 "unknown word 'kitten'"},
        BadTable{"UnknownRecordingPlaced",
                 {{"utterances.txt", kWords}, {"files/f.txt", "/: cat\nUnit 1: dog\n"}},
                 "files/f.txt",
                 2,
                 "unknown recording 'dog'"},
        BadTable{"ScoreBarOfTheWrongLength",
                 {{"tunes/t.tune", kTuneHead + "lead: | c4:1 d4 e4 f4 |\nlead: | c4:1 d4 e4 |\n"}},
                 "tunes/t.tune",
                 6,
                 "bar 1 of 'lead' has 3 beats, the meter is 4"},
        BadTable{"ScoreWithAnUnknownNote",
                 {{"tunes/t.tune", kTuneHead + "lead: | c4:1 d4 h4 f4 | c4:4 |\n"}},
                 "tunes/t.tune",
                 5,
                 "'h4' is not a note"},
        BadTable{"ScoreWithAnUnknownDrum",
                 {{"tunes/t.tune", kTuneHead + "lead: | c4:4 | c4:4 |\ndrums 0.5\ndrums: | k.x.k.s. |\n"}},
                 "tunes/t.tune",
                 7,
                 "unknown drum 'x'"},
        BadTable{"TimedItemSungOnAnUnknownNote",
                 {{"utterances.txt", kWords}, {"scripts/s.script", "script s\n100 ~h4 @cat\n"}},
                 "scripts/s.script",
                 2,
                 "'h4' is not a note"},
        BadTable{"TimedItemsOutOfOrder",
                 {{"utterances.txt", kWords}, {"scripts/s.script", "script s\n900 @cat\n400 @nut\n"}},
                 "scripts/s.script",
                 3,
                 "not after the item before"},
        BadTable{"IntroWrittenAboveTheOutputFolder",
                 {{"utterances.txt", kWords},
                  {"letters.txt", "n | n | eh n | 2E7D32\n"},
                  {"intro.txt", "letters N\nseconds 2\noutput videos/../../escaped.mp4\n"}},
                 "intro.txt",
                 1,
                 "climbs out"},
        BadTable{"IntroWrittenToAnAbsolutePath",
                 {{"utterances.txt", kWords},
                  {"letters.txt", "n | n | eh n | 2E7D32\n"},
                  {"intro.txt", "letters N\nseconds 2\noutput /tmp/escaped.mp4\n"}},
                 "intro.txt",
                 1,
                 "it is absolute"},
        BadTable{"OverlappingTimedItemsThatCannotFit",
                 {{"utterances.txt", kWords},
                  {"scripts/s.script",
                   "script s\n100 @cat\n1000 Once upon a time there was a very small cat.\n1300 @nut\n"},
                  {"files/f.txt", "/: s\n"}},
                 "scripts/s.script",
                 3,
                 "cannot fit"},
        BadTable{"AScriptHurriedBeyondUnderstanding",
                 {{"utterances.txt", kWords}, {"scripts/s.script", "script s\nfastest 0.3\n100 @cat\n"}},
                 "scripts/s.script",
                 2,
                 "the fastest pace must be 0.45 to 1"}),
    [](const testing::TestParamInfo<BadTable>& info) { return std::string(info.param.name); });

TEST(AssetGenerator, CommandLineFailsWithTheTableLine) {
    const fs::path work = scratch("work");
    fs::create_directories(work / "tables");
    std::ofstream(work / "tables/utterances.txt") << "cat\nnNut: @n | @nut\n";
    // The quotes keep paths with spaces whole. Error output is joined to standard output because
    // popen reads only the latter.
    const std::string command = std::string("\"") + ASSETGEN_EXE + "\" --tables \"" +
                                (work / "tables").string() + "\" --out \"" + (work / "out").string() +
                                "\" --cache \"" + (work / "cache").string() + "\" 2>&1";
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    ASSERT_TRUE(pipe);
    std::string output;
    std::array<char, 256> buffer{};
    // A line longer than the buffer arrives in pieces, and appending them restores it. Reading to
    // the end also lets the program finish writing before the pipe is closed.
    while (std::fgets(buffer.data(), static_cast<int>(buffer.size()), pipe.get()) != nullptr) {
        output += buffer.data();
    }
    // Released first, so the pointer does not close the pipe a second time. Closing by hand is
    // what yields the exit status.
    const int status = pclose(pipe.release());
    EXPECT_NE(status, 0);
    EXPECT_NE(output.find("utterances.txt:2: unknown word 'n'"), std::string::npos) << output;
}

}  // namespace
