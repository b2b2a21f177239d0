#include "MovieTestSupport.hpp"

#include <gmock/gmock.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/core/Log.hpp"
#include "platform/movie/MovieFormatError.hpp"

namespace platform::testing {
namespace {

using ::testing::HasSubstr;

class MovieParserTest : public MovieTest {
protected:
    MovieParserTest() {
        auto& r = ClassRegistry::instance();
        r.addConstant("Colors.GREEN", Value(0x40A50A));
        r.addConstant("Letter.N", Value(14));
        r.addRecordType("KaraokeTextProps", {{"start", ValueType(ValueType::Kind::Int)},
                                             {"end", ValueType(ValueType::Kind::Int)},
                                             {"string", ValueType(ValueType::Kind::Text)},
                                             {"occurence", ValueType(ValueType::Kind::Int)}});
        r.addRecordType("KaraokeImageProps", {{"start", ValueType(ValueType::Kind::Int)},
                                              {"end", ValueType(ValueType::Kind::Int)},
                                              {"picture", ValueType(ValueType::Kind::Int)}});
    }
};

// Typed params: enumeration members and colours by name, records with a type tag, lists of records of
// mixed types, field order kept.
TEST_F(MovieParserTest, Values_ResolveTagsAndKeepOrder) {
    Value v = MovieParser::parseValue(R"({
      "zeta": 1, "alpha": [{"$const": "Colors.GREEN"}], "letter": {"$enum": "Letter.N"}, "ratio": 0.5,
      "props": [{"$record": "KaraokeTextProps", "start": 10, "end": 20, "string": "cat", "occurence": 1},
                {"$record": "KaraokeImageProps", "start": 30, "end": 40, "picture": 2}],
      "settings": [{"correctChoices": [1, 2]}], "none": null})",
                                      "p.json", ClassRegistry::instance());
    const Record& r = v.asRecord();
    ASSERT_EQ(r.size(), 7u);
    EXPECT_EQ(r.fields()[0].first, "zeta");
    EXPECT_EQ(r.get("alpha").asList()[0].asInteger(), 0x40A50A);
    EXPECT_EQ(r.get("letter").asInteger(), 14);
    EXPECT_DOUBLE_EQ(r.get("ratio").asNumber(), 0.5);
    const auto& props = r.get("props").asList();
    EXPECT_EQ(props[0].asRecord().type(), "KaraokeTextProps");
    EXPECT_EQ(props[1].asRecord().type(), "KaraokeImageProps");
    EXPECT_EQ(props[1].asRecord().get("picture").asInteger(), 2);
    EXPECT_EQ(r.get("settings").asList()[0].asRecord().type(), "");
    EXPECT_TRUE(r.get("none").isNull());
}

// Each kind of malformed input names the file, the JSON pointer and what was expected.
TEST_F(MovieParserTest, Malformed_ReportsFilePointerAndExpectation) {
    struct Case {
        const char* json;
        const char* pointer;
        const char* expected;
    };
    const Case cases[] = {
        {R"({"children": [)", "", "well-formed JSON"},
        {R"({"children": [{"kind": "sprite"}]})", "/children/0/kind", "a child kind"},
        {R"({"children": [{"kind": "shape", "x": "ten", "items": []}]})", "/children/0/x", "a number"},
        {R"({"children": [{"kind": "clip", "symbol": "Missing"}]})", "/children/0/symbol",
         "a symbol defined under /symbols"},
        {R"({"symbols": {"A": {"children": [{"kind": "clip", "symbol": "A"}]}}})",
         "/symbols/A/children/0/symbol", "a symbol that does not contain itself"},
        {R"({"children": [{"kind": "bitmap", "image": "../../etc/passwd"}]})", "/children/0/image",
         "a path inside the installation folder"},
        {R"({"children": [{"kind": "bitmap", "image": "/etc/passwd"}]})", "/children/0/image",
         "it is absolute"},
        {R"({"children": [{"kind": "instance", "class": "no.Such"}]})", "/children/0/class",
         "a registered class"},
        {R"({"children": [{"kind": "clip", "script": {"dance": 1}}]})", "/children/0/script",
         "a known frame script verb"},
        {R"({"children": [{"kind": "clip", "script": {"log": {"$enum": "Letter.Q"}}}]})",
         "/children/0/script/log/$enum", "a registered constant"},
        {R"({"children": [{"kind": "clip", "script": {"log": {"$record": "KaraokeTextProps", "start": "x"}}}]})",
         "/children/0/script/log/start", "integer"},
        {R"({"children": [{"kind": "clip", "script": {"log": {"$record": "Nope"}}}]})",
         "/children/0/script/log/$record", "a registered record type"},
        {R"({"children": [{"kind": "shape", "items": [{"path": "M 0 0 L"}]}]})", "/children/0/items/0/path",
         "SVG path data"},
        {R"({"children": [{"kind": "shape", "items": [{"rect": [0, 0, 5]}]}]})", "/children/0/items/0/rect",
         "a list of 4 numbers"},
        {R"({"frames": 2, "children": [{"kind": "clip", "frames": [1, 3]}]})", "/children/0/frames/1",
         "a whole number from 1 to 2"},
        {R"({"children": [{"kind": "placeholder"}]})", "/children/0", "a placeholder with a \"setup\""},
        {R"({"children": [{"kind": "text", "text": "hi", "colour": 3}]})", "/children/0/colour",
         "one of the keys"},
    };
    for (const Case& c : cases) {
        try {
            parse(c.json, "content/node/root.json");
            ADD_FAILURE() << "accepted: " << c.json;
        } catch (const MovieFormatError& e) {
            EXPECT_EQ(e.file(), "content/node/root.json");
            EXPECT_EQ(e.pointer(), c.pointer) << c.json;
            EXPECT_THAT(e.expected(), HasSubstr(c.expected)) << c.json;
            EXPECT_THAT(std::string(e.what()),
                        HasSubstr("content/node/root.json: " + std::string(c.pointer)));
        }
    }
}

// What would exhaust the stack or the memory is refused at its place with the movie-format error: deep
// nesting of lists or of clips (inline or through symbols), symbols placed in symbols until millions of
// objects would be built, objects with too many keys, numbers out of range.
TEST_F(MovieParserTest, Limits_RefuseDescriptionsThatWouldExhaustStackOrMemory) {
    auto repeat = [](const std::string& text, int n) {
        std::string out;
        for (int i = 0; i < n; ++i) out += text;
        return out;
    };
    std::string chain = R"({"symbols": {)";
    for (int i = 0; i < 40; ++i)
        chain += "\"S" + std::to_string(i) + R"(": {"children": [{"kind": "clip", "symbol": "S)" +
                 std::to_string(i + 1) + "\"}]}, ";
    chain += R"("S40": {}}})";
    // Ten of the next symbol in each: 10^6 clips from a file of a few lines.
    std::string fan = R"({"symbols": {)";
    for (int i = 0; i < 6; ++i)
        fan += "\"F" + std::to_string(i) + R"(": {"children": [)" +
               repeat(R"({"kind": "clip", "symbol": "F)" + std::to_string(i + 1) + "\"}, ", 9) +
               R"({"kind": "clip", "symbol": "F)" + std::to_string(i + 1) + "\"}]}, ";
    fan += R"("F6": {}}, "children": [{"kind": "clip", "symbol": "F0"}]})";
    std::string wide = "{";
    for (int i = 0; i < 1200; ++i) wide += (i ? ", \"k" : "\"k") + std::to_string(i) + "\": 1";
    wide += "}";
    struct Case {
        const char* what;
        std::string json;
        std::string pointer;  // where it is refused
        const char* expected;
    };
    const Case cases[] = {
        {"28 KB of nested lists", R"({"comment": )" + std::string(28000, '[') + "}",
         "/comment" + repeat("/0", 99), "lists and objects nested at most 100 deep"},
        {"clips inside clips",
         R"({"children": [)" + repeat(R"({"kind": "clip", "children": [)", 40) + repeat("]}", 40) + "]}",
         repeat("/children/0", 33), "clips nested at most 32 deep"},
        {"symbols placing symbols", chain, "/symbols/S32/children/0", "clips nested at most 32 deep"},
        {"symbols fanning out", fan, "/symbols/F1/children/4", "at most 50000 display objects"},
        {"an object of 1200 keys", R"({"settingsOverride": )" + wide + "}", "/settingsOverride/k1000",
         "objects of at most 1000 keys"},
        {"a frame rate of 1e400", R"({"frameRate": 1e400})", "/frameRate", "well-formed JSON"},
        {"a param of -1e400", R"({"children": [{"kind": "clip", "script": {"log": [1, -1e400]}}]})",
         "/children/0/script/log/1", "number overflow"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        try {
            parse(c.json, "content/node/root.json");
            ADD_FAILURE() << "accepted";
        } catch (const MovieFormatError& e) {
            EXPECT_EQ(e.file(), "content/node/root.json");
            EXPECT_EQ(e.pointer(), c.pointer);
            EXPECT_THAT(e.expected(), HasSubstr(c.expected));
        }
    }
}

// Bytes this process has read from files so far, as the kernel counts them; -1 where it does not say.
long long bytesReadSoFar() {
    std::ifstream io("/proc/self/io");
    std::string key;
    long long value = 0;
    while (io >> key >> value)
        if (key == "rchar:") return value;
    return -1;
}

// A movie file is refused by what the file system says of it before any of it is read: a huge one by its
// length (a sparse file of 1 GiB, read here in full, would cost gigabytes), a folder as what it is.
TEST_F(MovieParserTest, Limits_AMovieFileIsRefusedByItsLengthOrKindBeforeItIsRead) {
    namespace fs = std::filesystem;
    const fs::path dir = fs::path(::testing::TempDir()) / ("movie-files-" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir / "folder.json");
    std::ofstream(dir / "huge.json") << "{}";
    fs::resize_file(dir / "huge.json", uintmax_t(1) << 30);
    struct Case {
        const char* name;
        const char* refusal;
    };
    const Case cases[] = {
        {"huge.json", "a description of at most 16777216 bytes, not 1073741824"},
        {"folder.json", "is not a regular file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const long long before = bytesReadSoFar();
        try {
            MovieParser::parseFile((dir / c.name).string(), c.name, ClassRegistry::instance());
            ADD_FAILURE() << "accepted";
        } catch (const std::exception& e) {
            EXPECT_THAT(e.what(), HasSubstr(c.refusal));
        }
        if (before >= 0) {
            EXPECT_LT(bytesReadSoFar() - before, 1 << 20);
        }
    }
    fs::remove_all(dir);
}

// A component that makes a library component by name as it is built, as the framework's do.
class MakesLoop : public TimelineClip {
public:
    MakesLoop() : _made(ClassRegistry::instance().create("test.Loop")) {}

private:
    std::shared_ptr<Object> _made;
};

// Classes whose bound symbols make each other cannot be seen from one file: the build stops at its
// depth limit, logs where, and the rest of the movie still stands.
TEST_F(MovieParserTest, Limits_BuildOfSymbolsThatMakeEachOtherStopsAtItsDepth) {
    auto& r = ClassRegistry::instance();
    r.define<TimelineClip>("test.Loop").base("platform.display.TimelineClip");
    r.define<MakesLoop>("test.MakesLoop").base("platform.display.TimelineClip");
    movies.push_back(
        parse(R"({"children": [{"kind": "instance", "class": "test.MakesLoop"}]})", "library.json"));
    r.bindSymbol("test.Loop", movies.back().main);
    std::vector<std::string> errors;
    auto previous = Log::setSink([&](LogLevel level, std::string_view text) {
        if (level == LogLevel::Error) errors.emplace_back(text);
    });
    auto doc = show(
        R"({"children": [{"kind": "instance", "class": "test.MakesLoop"}, {"kind": "shape", "items": []}]})");
    Log::setSink(previous);
    EXPECT_EQ(doc->numChildren(), 2);
    ASSERT_EQ(errors.size(), 1u) << ::testing::PrintToString(errors);
    EXPECT_THAT(errors.front(), HasSubstr("library.json: /children/0: expected clips built at most 64 deep"));
}

// Symbols are shared: every placement of one symbol refers to the same definition; spans default to
// every frame of the timeline.
TEST_F(MovieParserTest, Symbols_AreDefinedOncePlacedMany) {
    auto m = parse(R"({
      "frames": 3,
      "symbols": {"Slot": {"bounds": [0, 0, 50, 40]}},
      "children": [{"kind": "clip", "symbol": "Slot"}, {"kind": "clip", "symbol": "Slot", "frames": [2, 3]}]
    })");
    const auto& kids = m.main->timeline.children;
    ASSERT_EQ(kids.size(), 2u);
    EXPECT_EQ(kids[0].symbol, kids[1].symbol);
    EXPECT_EQ(kids[0].lastFrame, 3);
    EXPECT_EQ(kids[1].firstFrame, 2);
    auto doc = Instantiator::document(m);
    EXPECT_DOUBLE_EQ(doc->getChildAt(0)->width(), 50);
}

}  // namespace
}  // namespace platform::testing

#include <fstream>
#include <random>
#include <sstream>

namespace platform::testing {
namespace {

// Damaged descriptions (bytes dropped, doubled or replaced) are either refused with a format error or
// give a movie that builds and plays through its frames; nothing else happens.
TEST_F(MovieParserTest, Malformed_RandomDamageIsRefusedOrBuildsCleanly) {
    std::ifstream in(COURSE_SOURCE_DIR "/tests/fixtures/movies/course/content/root.json");
    std::stringstream buffer;
    buffer << in.rdbuf();
    const std::string original = buffer.str();
    ASSERT_FALSE(original.empty());
    std::mt19937 random(7);
    const std::string alphabet = "{}[]\":,0123456789-.eE tfnul\\/#abc";
    int refused = 0, built = 0;
    for (int round = 0; round < 400; ++round) {
        std::string text = original;
        int edits = 1 + static_cast<int>(random() % 4);
        for (int e = 0; e < edits; ++e) {
            size_t at = random() % text.size();
            switch (random() % 3) {
                case 0:
                    text.erase(at, 1 + random() % 8);
                    break;
                case 1:
                    text.insert(at, text.substr(at, 1 + random() % 8));
                    break;
                default:
                    text[at] = alphabet[random() % alphabet.size()];
                    break;
            }
        }
        try {
            movies.push_back(parse(text));
        } catch (const MovieFormatError&) {
            ++refused;
            continue;
        }
        auto doc = Instantiator::document(movies.back());
        stage->addChild(doc);
        for (int f = 1; f <= doc->totalFrames(); ++f) doc->gotoAndStop(f);
        stage->removeChild(doc);
        ++built;
    }
    EXPECT_GT(refused, 0);
    EXPECT_GT(built, 0);
}

}  // namespace
}  // namespace platform::testing
