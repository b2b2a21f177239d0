/*
 * Checks which file the asset loader picks for a request, in what order it answers, and that it
 * goes on after a refusal, a failed load or a throwing callback. Requests built by recorded()
 * append to one list, so a single comparison covers both path and order. A video is answered with
 * a path alone, within the call when the loader is idle, while sounds and pictures need the
 * scheduler to run. The loader is static: its queue and the base folder it has worked out last
 * until reset().
 */
#include "orvo/vellix/utils/AssetsManager.hpp"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "orvo/enum/types/AssetType.hpp"
#include "orvo/vellix/utils/AssetsManagerFixture.hpp"

namespace {

using orvo::enum_::types::AssetType;
using orvo::vellix::utils::AssetsManager;
using orvo::vellix::utils::misc::AssetRequest;
using orvo::vellix::utils::misc::AssetResult;
using orvo_test::AssetTree;

class AssetsManagerTest : public orvo_test::AssetsTest {
protected:
    // Records each answer as "<name>:<path below the installation folder>".
    AssetRequest recorded(const std::string& name, std::shared_ptr<AssetType> type, bool isGlobal = false) {
        // The callback keeps a plain pointer to this fixture, so it must not run after the test
        // object is gone; TearDown resets the loader before that.
        return AssetRequest(
            name, std::move(type),
            [this, name](const AssetResult& result) {
                // Stays empty for an answer that is neither a sound nor a string, such as a
                // picture. below() then records it as "OUTSIDE ", which matches no expected path.
                std::string path;
                if (auto* sound = std::get_if<std::shared_ptr<const platform::Sound>>(&result))
                    path = (*sound)->path();
                else if (auto* text = std::get_if<std::string>(&result))
                    path = *text;
                answers.push_back(name + ":" + below(path));
            },
            isGlobal);
    }
    static std::string below(const std::string& path) {
        // The slash belongs to the prefix, so a neighbouring folder whose name only begins like
        // the root does not count as inside. With the root "/tmp/x", "/tmp/x/assets/a" becomes
        // "assets/a", while "/tmp/xy/a" becomes "OUTSIDE /tmp/xy/a".
        std::string root = AssetTree::root().string() + "/";
        return path.rfind(root, 0) == 0 ? path.substr(root.size()) : "OUTSIDE " + path;
    }

    std::vector<std::string> answers;
};

struct PathCase {
    const char* pathToRoot;
    const char* currentSWFPath;
    const char* name;
    bool isGlobal;
    const char* expected;  // below the installation folder; null when the request is refused
};

// For a local name, the movie path without its "externalSWF" head and its file name becomes the
// folder: "externalSWF/{Unit 1}/Lesson 1/root.json" puts clip.mp4 into "assets/videos/{Unit
// 1}/Lesson 1/". A global name goes straight into "assets/videos/", whatever movie is shown.
TEST_F(AssetsManagerTest, VideoPath_FollowsFolderRulesAndStaysInsideTheInstallation) {
    const PathCase cases[] = {
        {"app:", orvo_test::HOME, "intro.mp4", true, "assets/videos/intro.mp4"},
        {"app:", orvo_test::LESSON_1, "intro.mp4", true, "assets/videos/intro.mp4"},
        {"app:", orvo_test::LESSON_1, "clip.mp4", false, "assets/videos/{Unit 1}/Lesson 1/clip.mp4"},
        // The home movie's folder path is "/" alone: "videos//clip.mp4".
        {"app:", orvo_test::HOME, "clip.mp4", false, "assets/videos/clip.mp4"},
        {"app:", "externalSWF/{Songs}/Song 3/Verse 1/root.json", "s.mp4", false,
         "assets/videos/{Songs}/Song 3/Verse 1/s.mp4"},
        // No "app:": used unchanged; a movie run by itself gives "app:/".
        {"base/", orvo_test::HOME, "intro.mp4", true, "base/assets/videos/intro.mp4"},
        {"app:/", orvo_test::HOME, "intro.mp4", true, "assets/videos/intro.mp4"},
        {"/etc/", orvo_test::HOME, "intro.mp4", true, "etc/assets/videos/intro.mp4"},
        // Names and folders that would step out or name more than one entry.
        {"app:", orvo_test::HOME, "../../etc/passwd", true, nullptr},
        {"app:", orvo_test::HOME, "..", true, nullptr},
        {"app:", orvo_test::HOME, "", true, nullptr},
        {"app:", orvo_test::HOME, "sub/clip.mp4", false, nullptr},
        {"app:", orvo_test::HOME, "/etc/passwd", true, nullptr},
        {"app:", orvo_test::HOME, "a\\..\\b.mp4", true, nullptr},
        {"app:", orvo_test::HOME, "C:clip.mp4", true, nullptr},
        {"app:", "externalSWF/../../../etc/root.json", "clip.mp4", false, nullptr},
        {"app:", "externalSWF/{Unit 1}/..\\../root.json", "clip.mp4", false, nullptr},
        {"../", orvo_test::HOME, "intro.mp4", true, nullptr},
    };
    for (const PathCase& c : cases) {
        SCOPED_TRACE(std::string(c.pathToRoot) + " | " + c.currentSWFPath + " | " + c.name);
        // The base folder is worked out once and then kept, so without this reset the later rows
        // would still use the pathToRoot of the first.
        AssetsManager::reset();

        settings->values["pathToRoot"] = c.pathToRoot;
        showMovie(c.currentSWFPath);
        // Both lists belong to the fixture and are untouched by the loader's reset. A "refused"
        // line left from an earlier row would make the next refusal check pass by itself.
        answers.clear();
        trace.clear();
        // Answered within the call, before assetRequest returns.
        AssetsManager::assetRequest(recorded(c.name, AssetType::SVIDEO, c.isGlobal));
        if (c.expected) {
            // The list must hold exactly one entry, so a callback run twice fails here as well.
            EXPECT_EQ(answers, std::vector<std::string>{std::string(c.name) + ":" + c.expected});
        } else {
            EXPECT_TRUE(answers.empty());
            EXPECT_TRUE(traceHas("refused")) << "a refused path is logged";
        }
        // Checked for both outcomes: a refused request must free the loader too, or the requests
        // after it would wait in the queue.
        EXPECT_FALSE(AssetsManager::isOccupied());
    }
}

TEST_F(AssetsManagerTest, BaseFolder_IsWorkedOutAtTheFirstRequestOnly) {
    settings->values["pathToRoot"] = "first/";
    AssetsManager::assetRequest(recorded("a", AssetType::SVIDEO, true));
    settings->values["pathToRoot"] = "second/";
    AssetsManager::assetRequest(recorded("b", AssetType::SVIDEO, true));
    // Reading the setting again would give "second/assets/videos/b" for the second request.
    EXPECT_EQ(answers, (std::vector<std::string>{"a:first/assets/videos/a", "b:first/assets/videos/b"}));
}

TEST_F(AssetsManagerTest, Requests_AreServedOneAtATimeInRequestOrder) {
    showMovie(orvo_test::LESSON_1);
    AssetsManager::assetRequest(AssetRequest("tap.mp3", AssetType::SOUND, [this](const AssetResult&) {
        // Notes the bare name without a path, since this callback is written by hand in order to
        // make a request of its own.
        answers.push_back("tap.mp3");
        // Made while the loader is still occupied: joins the end of the queue.
        AssetsManager::assetRequest(recorded("music.mp3", AssetType::SOUND, true));
    }));
    AssetsManager::assetRequest(recorded("correct.mp3", AssetType::SOUND, true));
    AssetsManager::assetRequest(recorded("intro.mp4", AssetType::SVIDEO, true));
    AssetsManager::assetRequest(recorded("other.mp3", AssetType::SOUND));

    // Nothing answers inside the requests; the video waits behind the sounds before it.
    EXPECT_TRUE(answers.empty());
    EXPECT_TRUE(AssetsManager::isOccupied());
    // Four requests have been made; the one being served, tap.mp3, is not counted as waiting.
    EXPECT_EQ(AssetsManager::waitingRequests(), 3u);

    const std::vector<std::vector<std::string>> afterEachTurn = {
        {"tap.mp3"},
        // The video is answered as soon as the load before it completes, and the next load starts.
        {"tap.mp3", "correct.mp3:assets/sounds/correct.mp3", "intro.mp4:assets/videos/intro.mp4"},
        {"tap.mp3", "correct.mp3:assets/sounds/correct.mp3", "intro.mp4:assets/videos/intro.mp4",
         "other.mp3:assets/sounds/{Unit 1}/Lesson 1/other.mp3"},
        {"tap.mp3", "correct.mp3:assets/sounds/correct.mp3", "intro.mp4:assets/videos/intro.mp4",
         "other.mp3:assets/sounds/{Unit 1}/Lesson 1/other.mp3", "music.mp3:assets/sounds/music.mp3"},
    };
    for (const auto& expected : afterEachTurn) {
        // One turn completes one load. Turn 1 brings tap.mp3, turn 2 correct.mp3 together with the
        // video, turn 3 other.mp3. music.mp3 was asked for during turn 1, behind the three already
        // waiting, and so comes in turn 4.
        ASSERT_TRUE(runtime.scheduler().runTurn());
        EXPECT_EQ(answers, expected);
    }
    EXPECT_FALSE(AssetsManager::isOccupied());
    EXPECT_EQ(AssetsManager::waitingRequests(), 0u);
}

TEST_F(AssetsManagerTest, LocalFolder_IsTheOneShownWhenTheRequestIsServed) {
    showMovie(orvo_test::LESSON_1);
    AssetsManager::assetRequest(recorded("correct.mp3", AssetType::SOUND, true));
    AssetsManager::assetRequest(recorded("tap.mp3", AssetType::SOUND));
    AssetsManager::assetRequest(recorded("v.mp4", AssetType::SVIDEO));
    // Only correct.mp3 is being served at this point. The two local requests were made under
    // Lesson 1 but get their folder when their turn comes, by which time Lesson 2 is shown.
    showMovie(orvo_test::LESSON_2);
    advance(0);
    EXPECT_EQ(answers, (std::vector<std::string>{"correct.mp3:assets/sounds/correct.mp3",
                                                 "tap.mp3:assets/sounds/{Unit 1}/Lesson 2/tap.mp3",
                                                 "v.mp4:assets/videos/{Unit 1}/Lesson 2/v.mp4"}));
}

TEST_F(AssetsManagerTest, FailedOrRefusedLoad_IsLoggedSkippedAndTheQueueGoesOn) {
    showMovie(orvo_test::LESSON_1);
    // Three requests that get no answer come first, so the answer to the fourth shows that the
    // queue moved past each of them.
    AssetsManager::assetRequest(recorded("missing.mp3", AssetType::SOUND));
    AssetsManager::assetRequest(recorded("../tap.mp3", AssetType::SOUND));
    AssetsManager::assetRequest(recorded("tap.mp3", AssetType::IMAGE));  // not a picture
    AssetsManager::assetRequest(recorded("tap.mp3", AssetType::SOUND));
    advance(0);
    EXPECT_EQ(answers, std::vector<std::string>{"tap.mp3:assets/sounds/{Unit 1}/Lesson 1/tap.mp3"});
    EXPECT_TRUE(traceHas("MESSAGE FROM: [class AssetsManager]"));
    EXPECT_TRUE(traceHas("Lesson 1/missing.mp3"));
    // A refusal is logged with the name as it was asked for, in quotes, whereas a failed load is
    // logged with the path that was tried.
    EXPECT_TRUE(traceHas("refused: \"../tap.mp3\""));
    // The asset type selects the folder as well: asked for as an image, tap.mp3 is looked for
    // below "images", where the generated folder has only picture.png.
    EXPECT_TRUE(traceHas("images/{Unit 1}/Lesson 1/tap.mp3"));
    EXPECT_FALSE(AssetsManager::isOccupied());
}

TEST_F(AssetsManagerTest, Picture_ArrivesLaterAsABitmapOfTheFile) {
    showMovie(orvo_test::LESSON_1);
    std::shared_ptr<platform::Bitmap> bitmap;
    AssetsManager::assetRequest(AssetRequest("picture.png", AssetType::IMAGE, [&](const AssetResult& r) {
        if (auto* b = std::get_if<std::shared_ptr<platform::Bitmap>>(&r)) bitmap = *b;
    }));
    // Unlike a video, a picture is not answered within the call, even though the loader was idle.
    EXPECT_EQ(bitmap, nullptr);
    advance(0);
    ASSERT_NE(bitmap, nullptr);
    ASSERT_NE(bitmap->bitmapData(), nullptr);
    // The generated picture is 6 wide and 4 high; unequal sides would reveal swapped dimensions.
    EXPECT_EQ(bitmap->bitmapData()->width(), 6);
    EXPECT_EQ(bitmap->bitmapData()->height(), 4);
    // Compares only the upper four bits of the red channel, so a slight colour shift passes:
    // 0xFF0000 & 0xF00000 is 0xF00000. Green and blue are not looked at.
    EXPECT_EQ(bitmap->bitmapData()->getPixel(2, 2) & 0xF00000u, 0xF00000u) << "red";
}

TEST_F(AssetsManagerTest, FailingCallback_DoesNotHoldUpTheQueue) {
    std::vector<std::string> uncaught;
    // A sound's callback runs inside a scheduler turn, where the test has no call to wrap in a
    // try. Its error is therefore expected at this handler, and advance() itself returns normally.
    runtime.scheduler().setUncaughtErrorHandler([&](const std::string& m) { uncaught.push_back(m); });
    auto throwing = [](const AssetResult&) { throw std::runtime_error("callback failed"); };
    AssetsManager::assetRequest(AssetRequest("correct.mp3", AssetType::SOUND, throwing, true));
    AssetsManager::assetRequest(recorded("music.mp3", AssetType::SOUND, true));
    advance(0);
    EXPECT_EQ(uncaught, std::vector<std::string>{"callback failed"});
    EXPECT_EQ(answers, std::vector<std::string>{"music.mp3:assets/sounds/music.mp3"});

    // A video answered within the call: the error reaches the caller once the loader is free again.
    EXPECT_THROW(AssetsManager::assetRequest(AssetRequest("v.mp4", AssetType::SVIDEO, throwing, true)),
                 std::runtime_error);
    EXPECT_FALSE(AssetsManager::isOccupied());
    AssetsManager::assetRequest(recorded("w.mp4", AssetType::SVIDEO, true));
    // Only the last entry is compared, because answers still holds music.mp3 from the first half
    // of the test.
    EXPECT_EQ(answers.back(), "w.mp4:assets/videos/w.mp4");
}

TEST_F(AssetsManagerTest, AnswerAfterReset_IsIgnored) {
    AssetsManager::assetRequest(recorded("correct.mp3", AssetType::SOUND, true));
    // The load of correct.mp3 is still under way here. Its late completion must neither run the
    // old callback nor be taken for the answer to music.mp3, which occupies the loader by then.
    AssetsManager::reset();

    AssetsManager::assetRequest(recorded("music.mp3", AssetType::SOUND, true));
    advance(0);
    EXPECT_EQ(answers, std::vector<std::string>{"music.mp3:assets/sounds/music.mp3"});
}

}  // namespace
