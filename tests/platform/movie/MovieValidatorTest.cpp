/*
 * Feeds small movies to the validator and checks which problems come back, at which JSON pointer
 * and with what wording. One test puts a table of set-ups, one by one, into the same surrounding
 * movie; the other registers a page check and looks at what it is shown. Both first add their
 * classes and Library constants to the registry that the fixture has just refilled, because
 * parsing and validation use that same registry.
 */
#include "MovieTestSupport.hpp"

#include <gmock/gmock.h>

#include "platform/movie/MovieValidator.hpp"

namespace platform::testing {
namespace {

using ::testing::HasSubstr;

// One setter takes text and the other a list of integers, so the table can try both a wrong single
// value and a wrong list item.
class SoundButton : public TimelineClip {
public:
    void setSound(const std::string& s) { sound = s; }
    void setIds(const std::vector<int>& v) { ids = v; }
    std::string sound;
    std::vector<int> ids;
};

// Placeholder set-ups are checked against the registry: identifiers, flags, param keys and types, and
// sound names; each problem names the file and the key at fault.
TEST_F(MovieTest, Validator_ReportsEachFaultOfASetUpAtItsKey) {
    auto& r = ClassRegistry::instance();
    r.define<SoundButton>("test.SoundButton")
        .base("platform.display.TimelineClip")
        .property("sound", &SoundButton::setSound)
        .property("ids", &SoundButton::setIds);
    // Set-ups use the part after "Library.", so "SOUND_BUTTON" leads to "test.SoundButton".
    r.addConstant("Library.SOUND_BUTTON", Value("test.SoundButton"));
    // The identifier is known but its class is never defined, which must give a different message
    // from "NO_SUCH", which has no constant at all.
    r.addConstant("Library.BROKEN", Value("test.Nothing"));
    // The placeholder is the first child of the first child, hence the
    // "/children/0/children/0/setup" prefix that the pointers are compared with below.
    auto setup = [](const std::string& body) {
        return R"({"children": [{"kind": "clip", "children": [{"kind": "placeholder", "setup": )" + body +
               "}]}]}";
    };
    struct Case {
        std::string setup;
        const char* pointer;  // empty: no problem expected
        const char* message;
    };
    // Each faulty row must yield exactly one problem. A bad list item is reported at the key of
    // its list, with the zero-based position in the message: [1, "2"] gives "/params/ids" and
    // "item 1". The same depth flag passes with the controller flag and fails without it.
    const Case cases[] = {
        {R"({"type": "SOUND_BUTTON", "params": {"sound": "cat.mp3", "ids": [1, 2]}})", "", ""},
        {R"({"type": "SOUND_BUTTON", "controller": true, "depth": true})", "", ""},
        {R"({"type": "NO_SUCH"})", "/type", "unknown component identifier \"NO_SUCH\""},
        {R"({"type": "BROKEN"})", "/type", "not a registered class"},
        {R"({"type": "SOUND_BUTTON", "params": {"sond": "cat.mp3"}})", "/params/sond", "unknown param key"},
        {R"({"type": "SOUND_BUTTON", "params": {"ids": [1, "2"]}})", "/params/ids",
         "item 1: expected integer"},
        {R"({"type": "SOUND_BUTTON", "params": {"sound": 3}})", "/params/sound", "expected text"},
        {R"({"type": "SOUND_BUTTON", "params": {"sound": "../cat.mp3"}})", "/params/sound", "path separator"},
        {R"({"type": "SOUND_BUTTON", "params": {"sound": "dog.mp3"}})", "/params/sound", "does not exist"},
        {R"({"type": "SOUND_BUTTON", "controller": "yes"})", "/controller", "expected true or false"},
        {R"({"type": "SOUND_BUTTON", "depth": true})", "/depth", "only given with the controller flag"},
        {R"({"type": "SOUND_BUTTON", "paramz": {}})", "/paramz", "unknown set-up key"},
    };
    // Stands in for a look at the disk. "dog.mp3" is well formed and fails only here, while
    // "../cat.mp3" must be refused for its separator.
    auto soundExists = [](const std::string& name) { return name == "cat.mp3"; };
    for (const Case& c : cases) {
        auto problems =
            MovieValidator::validate(parse(setup(c.setup), "content/A/root.json"), r, soundExists);
        if (std::string(c.pointer).empty()) {
            EXPECT_TRUE(problems.empty())
                << c.setup << ": " << (problems.empty() ? "" : problems[0].describe());
            continue;
        }
        // Stops the test when the count is wrong, since the lines below index the first problem.
        ASSERT_EQ(problems.size(), 1u) << c.setup;
        EXPECT_EQ(problems[0].file, "content/A/root.json");
        EXPECT_EQ(problems[0].pointer, std::string("/children/0/children/0/setup") + c.pointer) << c.setup;
        EXPECT_THAT(problems[0].message, HasSubstr(c.message)) << c.setup;
    }
}

}  // namespace
}  // namespace platform::testing

namespace platform::testing {
namespace {

// Registered through field, which binds the member itself, where SoundButton goes through setters.
class Follower : public TimelineClip {
public:
    bool follows = false;
};

// Page rules see every component a page places, nested ones included, page by page.
TEST_F(MovieTest, Validator_PageRulesSeeEachPagesComponents) {
    auto& r = ClassRegistry::instance();
    r.define<Follower>("test.Follower")
        .base("platform.display.TimelineClip")
        .field("follows", &Follower::follows);
    r.addConstant("Library.THING", Value("test.Follower"));
    // The count starts at zero on each call, so followers on different pages do not add up. Params
    // can be null, as for a set-up that gives none. The increment comes last in the condition, so
    // only a true flag counts, and testing for exactly 2 reports a page once even if it holds
    // three.
    r.addPageCheck([](const std::vector<ComponentPlacement>& page,
                      std::vector<std::pair<std::string, std::string>>& out) {
        int followers = 0;
        for (const auto& c : page) {
            const Value* f = c.params ? c.params->find("follows") : nullptr;
            if (f && f->isBool() && f->asBool() && ++followers == 2)
                out.emplace_back(c.pointer, "a second follower of the page audio player");
        }
    });
    // The first clip holds two followers, the second of them nested in a controller placeholder
    // that has no params; the other clip holds one, which is allowed.
    auto problems = MovieValidator::validate(parse(R"({
      "frames": 3,
      "children": [
        {"kind": "clip", "frames": 2, "children": [
          {"kind": "placeholder", "setup": {"type": "THING", "params": {"follows": true}}},
          {"kind": "placeholder", "setup": {"type": "THING", "controller": true}, "children": [
            {"kind": "placeholder", "setup": {"type": "THING", "params": {"follows": true}}}]}]},
        {"kind": "clip", "frames": 3, "children": [
          {"kind": "placeholder", "setup": {"type": "THING", "params": {"follows": true}}}]}
      ]})",
                                                   "content/P/root.json"),
                                             r);
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems[0].pointer, "/children/0/children/1/children/0/setup");
    // The check wrote only the text after the colon; the validator puts the page in front.
    EXPECT_EQ(problems[0].message, "page 1: a second follower of the page audio player");
}

}  // namespace
}  // namespace platform::testing
