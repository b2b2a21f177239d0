/*
 * Tests SWFProps, the clip through which a content movie states its own settings. Most of the work
 * goes through propsOfMovie, which writes a small movie as JSON, parses and instantiates it, puts
 * it on the stage, lets its frame scripts run and returns the clip as IProps. The last test skips
 * the movie and calls the registered setProp verb directly.
 */
#include "vu/tamble/props/SWFProps.hpp"

#include <gtest/gtest.h>

#include "orvo/display/core/CoreMC.hpp"
#include "orvo/vellix/consts/CommonProps.hpp"
#include "orvo/vellix/interfaces/IProps.hpp"
#include "platform/core/Error.hpp"
#include "platform/movie/Instantiator.hpp"
#include "platform/movie/MovieParser.hpp"
#include "vu/tamble/TambleFixture.hpp"

namespace {

using orvo::vellix::consts::CommonProps;
using orvo::vellix::interfaces::IProps;
using platform::Value;
using vu::tamble::props::SWFProps;

class SWFPropsTest : public tamble_test::TambleFixture {
protected:
    // A content movie of two pages whose props frame holds one props clip with the given script (none: the
    // plain props class without a script of its own).
    std::shared_ptr<IProps> propsOfMovie(const std::string& script) {
        std::string props =
            R"({"kind": "clip", "name": "props", "frames": 1, "class": "vu.tamble.props.SWFProps")";
        // The script is pasted in as raw JSON, so it must be a valid array of steps; the clip's
        // closing brace follows it either way.
        if (!script.empty()) props += R"(, "script": )" + script;
        props += "}";
        movie = platform::MovieParser::parse(R"({"frames": 3, "children": [)" + props + "]}",
                                             "externalSWF/A/root.json", platform::ClassRegistry::instance());
        doc = platform::Instantiator::document(movie);
        stage->addChild(doc);
        // Queued frame scripts run here, so the settings are in place before a test reads them.
        platform::FrameScriptQueue::drainAll();
        // Gives null when there is no child called props or it is not an IProps, which is why
        // callers assert the result first.
        return std::dynamic_pointer_cast<IProps>(doc->getChildByName("props"));
    }

    // Kept as members so the movie and its document live until the test ends; doc is declared
    // second and so is destroyed first.
    platform::MovieDescription movie;
    std::shared_ptr<platform::TimelineClip> doc;
};

TEST_F(SWFPropsTest, ThePropsScriptSetsTheMoviesOwnSettings) {
    auto props = propsOfMovie(R"([{"setProp": {"backDisabled": true}},
                                  {"setProp": {"refreshDisabled": true, "audio": ["song.mp3"]}}])");
    ASSERT_TRUE(props);
    // The script never names this setting, so it keeps its default, while the second setProp step
    // leaves backDisabled from the first untouched.
    EXPECT_EQ(props->getProp(CommonProps::HOME_DISABLED), Value(false));
    EXPECT_EQ(props->getProp(CommonProps::BACK_DISABLED), Value(true));
    EXPECT_EQ(props->getProp(CommonProps::REFRESH_DISABLED), Value(true));
    EXPECT_EQ(props->getProp(CommonProps::AUDIO), Value(Value::List{Value("song.mp3")}));
}

TEST_F(SWFPropsTest, WithoutAScriptTheDefaultsStandAndTheClipIsHidden) {
    auto props = propsOfMovie("");
    ASSERT_TRUE(props);
    for (const char* flag :
         {CommonProps::HOME_DISABLED, CommonProps::BACK_DISABLED, CommonProps::REFRESH_DISABLED})
        EXPECT_EQ(props->getProp(flag), Value(false)) << flag;
    // Audio has no default list: null means unset, unlike the flags, which start as false.
    EXPECT_TRUE(props->getProp(CommonProps::AUDIO).isNull());
    EXPECT_FALSE(doc->getChildByName("props")->visible());
}

TEST_F(SWFPropsTest, UnknownSettingsAndPropsScriptsOnOtherClipsAreRefused) {
    auto props = orvo::display::core::CoreMC::make<SWFProps>();
    // The width belongs to the application's settings and not to those of a single movie.
    EXPECT_THROW(props->getProp(CommonProps::WIDTH), platform::ArgumentError);
    // Names are matched with their case, so the all-lower-case spelling is unknown.
    EXPECT_THROW(props->setProp("homedisabled", true), platform::ArgumentError);

    const auto* verb = platform::ClassRegistry::instance().scriptVerb("setProp");
    ASSERT_NE(verb, nullptr);
    platform::Record settings;
    settings.set(CommonProps::HOME_DISABLED, true);
    (*verb)(*props, Value(settings));
    EXPECT_EQ(props->getProp(CommonProps::HOME_DISABLED), Value(true));

    // The same verb with the same settings must fail on a clip that is not a props clip.
    auto plain = std::make_shared<platform::TimelineClip>();
    EXPECT_THROW((*verb)(*plain, Value(settings)), platform::ArgumentError);
}

}  // namespace
