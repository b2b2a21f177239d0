/*
 * Drives the static video manager through a headless host, once for each bool parameter: false
 * selects the SVideo surface, true the RVideo one. Scripted videos replace real files, and the
 * tests move time forward with host.advanceMs, so the start delay of about 200 ms and the videos'
 * ends fall at known moments. Observers write into one shared journal, which lets a test compare
 * the order of notices and not only their presence. The manager's state is static, so the fixture
 * clears it on both sides of a test, and a test has to call init() before a load has any effect.
 */
#include "orvo/display/video/VideoManager.hpp"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "orvo/display/video/RVideo.hpp"
#include "orvo/display/video/SVideo.hpp"
#include "orvo/enum/states/VideoState.hpp"
#include "orvo/utils/Logger.hpp"
#include "platform/display/Shape.hpp"
#include "platform/display/Stage.hpp"
#include "platform/host/HeadlessHost.hpp"
#include "platform/media/MediaServices.hpp"
#include "platform/media/StageVideo.hpp"
#include "platform/media/Video.hpp"
#include "platform/media/VideoStream.hpp"

namespace {

using orvo::display::video::CoreVideo;
using orvo::display::video::IVideoObserver;
using orvo::display::video::RVideo;
using orvo::display::video::SVideo;
using orvo::display::video::VideoManager;
using orvo::enum_::states::VideoState;
using platform::Rect;

// Writes every notice it hears, with its name, into a shared journal; may act inside a notice.
class Observer : public IVideoObserver, public std::enable_shared_from_this<Observer> {
public:
    // The journal is kept by reference and must outlive the observer.
    Observer(std::string name, std::vector<std::string>& journal) : name(std::move(name)), journal(journal) {}
    void notifyForVidEvent(const std::string& type) override {
        journal.push_back(name + ":" + type);
        // The notice is recorded before the hook runs, so notices caused by the hook, such as
        // "deactivated" from a reset, come after it in the journal.
        if (onNotice) onNotice(type);
    }
    std::string name;
    std::vector<std::string>& journal;
    std::function<void(const std::string&)> onNotice;
};

// The headless host with the video service initialised, and videos as scripted stand-ins by path.
class VideoManagerTest : public ::testing::TestWithParam<bool> {
protected:
    VideoManagerTest() {
        orvo::utils::Logger::enabled = false;
        VideoManager::resetState();
        // The path is looked up when a stream is opened, not here, so the scripts can be filled in
        // below. A path without a script makes at() throw.
        CoreVideo::setStreamOpener([this](platform::VideoStream& stream, const std::string& source) {
            stream.openScripted(scripts.at(source));
        });
        scripts["intro.mp4"] = platform::ScriptedVideo{.durationSeconds = 1, .colour = 0xffff0000};
        scripts["second.mp4"] = platform::ScriptedVideo{.durationSeconds = 2, .colour = 0xff0000ff};
        scripts["broken.mp4"] = platform::ScriptedVideo{.playable = false};
        app = std::make_shared<Observer>("app", journal);
    }
    ~VideoManagerTest() override {
        VideoManager::resetState();
        orvo::utils::Logger::enabled = true;
    }
    void init() {
        // The order matters: init drops the observers registered before it, so app has to be
        // registered afterwards.
        VideoManager::init(host.stagePtr(), forceRegular());
        VideoManager::register_(app);
    }
    bool forceRegular() const { return GetParam(); }
    std::shared_ptr<CoreVideo> video() const { return VideoManager::videoObject(); }
    bool playing() const { return video()->state() == VideoState::PLAYING; }
    // The stream is playing the named source's picture.
    bool showing(const std::string& source) {
        auto stream = video()->stream();
        // The stream and its frame may both be null, so they are tested before the pixel is read.
        // The mask drops the alpha byte of the script's colour: 0xffff0000 is compared as
        // 0xff0000.
        return stream && stream->isPlaying() && stream->currentFrame() &&
               stream->currentFrame()->getPixel(0, 0) == (scripts.at(source).colour & 0xffffff);
    }
    void load(const std::string& source, bool interaction = false) {
        VideoManager::loadVideo(source, Rect::of(0, 0, 1024, 768), interaction, true);
    }

    platform::HeadlessHost host;
    std::map<std::string, platform::ScriptedVideo> scripts;
    std::vector<std::string> journal;
    std::shared_ptr<Observer> app;
};

TEST_P(VideoManagerTest, NothingWorksBeforeInitAndInitLeavesTheVideoObjectOffTheStage) {
    VideoManager::register_(app);
    load("intro.mp4");
    VideoManager::playVideo();
    VideoManager::stopVideo();
    VideoManager::pauseVideo();
    VideoManager::reset();
    // Well past the 200 ms delay, so a start wrongly queued before init would have had time to
    // show itself.
    host.advanceMs(500);
    EXPECT_TRUE(journal.empty());
    EXPECT_FALSE(VideoManager::available());

    init();
    EXPECT_TRUE(VideoManager::available());
    ASSERT_TRUE(video());
    EXPECT_EQ(video()->parent(), nullptr);
    EXPECT_TRUE(video()->isInited());
    EXPECT_EQ(std::dynamic_pointer_cast<RVideo>(video()) != nullptr, forceRegular());
    EXPECT_EQ(std::dynamic_pointer_cast<SVideo>(video()) != nullptr, !forceRegular());
    EXPECT_TRUE(journal.empty()) << "observers are dropped by init";
}

TEST_P(VideoManagerTest, AVideoStartsAfterTheDelayAndItsEndIsPassedOn) {
    init();
    load("intro.mp4");
    EXPECT_EQ(journal, std::vector<std::string>{"app:activated"});
    EXPECT_EQ(video()->parent(), host.stagePtr());
    EXPECT_TRUE(VideoManager::isFullScreen());
    VideoManager::playVideo();
    host.advanceMs(190);
    EXPECT_FALSE(playing());
    // 190 + 30 = 220 ms: the two steps lie on either side of the start at 200 ms.
    host.advanceMs(30);
    EXPECT_TRUE(playing());
    EXPECT_FALSE(VideoManager::hasPendingStart());
    host.advanceMs(100);
    EXPECT_TRUE(showing("intro.mp4"));

    // With the 100 ms above, more than 1100 ms have passed since the start, so the one-second
    // video has reached its end.
    host.advanceMs(1000);
    EXPECT_EQ(journal, (std::vector<std::string>{"app:activated", "app:finished"}));
    EXPECT_TRUE(playing()) << "only reset takes the video away";
    EXPECT_NEAR(video()->duration(), 1.0, 1e-9);
}

TEST_P(VideoManagerTest, StoppingPausingOrResettingWithinTheDelayKeepsTheVideoFromStarting) {
    init();
    // Each call interrupts the start halfway, at 100 ms, and the 400 ms that follow run to 500 ms,
    // far beyond the moment it was due.
    for (auto stop : {VideoManager::stopVideo, VideoManager::pauseVideo, VideoManager::reset}) {
        load("intro.mp4");
        VideoManager::playVideo();
        host.advanceMs(100);
        stop();
        host.advanceMs(400);
        EXPECT_FALSE(playing());
        // The stream may be absent here, depending on which call was made, and then there is
        // nothing that could be playing.
        if (video()->stream()) {
            EXPECT_FALSE(video()->stream()->isPlaying());
        }
        // Stop and pause leave the video loaded, so each round ends with a reset. In the round
        // that tests reset itself this is a second one in a row.
        VideoManager::reset();
    }
}

TEST_P(VideoManagerTest, AStartLeftPendingByResetNeverPlaysTheNextVideoEarly) {
    init();
    load("intro.mp4");
    VideoManager::playVideo();  // due at 200 ms
    host.advanceMs(100);
    VideoManager::reset();
    load("second.mp4");
    host.advanceMs(150);  // past the first start's time
    EXPECT_FALSE(playing());
    VideoManager::playVideo();
    // The delay counts from the new playVideo call, so 220 ms is enough although the earlier start
    // was dropped.
    host.advanceMs(220);
    EXPECT_TRUE(playing());
    EXPECT_TRUE(showing("second.mp4"));
}

TEST_P(VideoManagerTest, PauseResumesWhereItStoodAndStopPlaysFromTheStartAgain) {
    init();
    load("second.mp4");
    VideoManager::playVideo();
    host.advanceMs(700);
    VideoManager::pauseVideo();
    double pausedAt = video()->time();
    // About 500 ms of the 700 are playing time once the delay is taken off; 0.4 leaves room for
    // the size of a step.
    EXPECT_GT(pausedAt, 0.4);
    host.advanceMs(500);
    EXPECT_DOUBLE_EQ(video()->time(), pausedAt);
    VideoManager::playVideo();
    host.advanceMs(250);
    EXPECT_GT(video()->time(), pausedAt);
    VideoManager::stopVideo();
    EXPECT_DOUBLE_EQ(video()->time(), 0);
    EXPECT_EQ(video()->state(), VideoState::STOPPED);
    VideoManager::playVideo();
    host.advanceMs(250);
    EXPECT_TRUE(playing());
    // 250 ms less the 200 ms delay gives about 0.05 s. Had the position survived the stop, the
    // time would be above 0.4.
    EXPECT_LT(video()->time(), 0.1);
}

TEST_P(VideoManagerTest, ASecondLoadClosesTheFirstStreamBeforeShowingTheSecond) {
    init();
    load("intro.mp4");
    VideoManager::playVideo();
    host.advanceMs(300);
    ASSERT_TRUE(showing("intro.mp4"));
    load("second.mp4");
    EXPECT_EQ(video()->state(), VideoState::RESET);
    // The stream object is still there after the second load, but closed; it is opened again for
    // the new source only later.
    EXPECT_FALSE(video()->stream()->isOpen());
    VideoManager::playVideo();
    host.advanceMs(300);
    EXPECT_TRUE(showing("second.mp4"));
    // Loading over a running video gives a second "activated" with no "deactivated" between them;
    // that notice belongs to reset.
    EXPECT_EQ(journal, (std::vector<std::string>{"app:activated", "app:activated"}));
}

TEST_P(VideoManagerTest, ThePictureTakesTheViewportOnItsSurfaceAndResetTakesItAway) {
    init();
    const Rect viewport = Rect::of(100, 50, 400, 300);
    VideoManager::loadVideo("intro.mp4", viewport, false, false);
    EXPECT_EQ(VideoManager::viewport(), viewport);
    VideoManager::playVideo();
    host.advanceMs(250);
    ASSERT_TRUE(playing());
    auto plane = host.media().stageVideo();
    // The cast tells which surface is in use: RVideo shows the picture in a display object, the
    // other one on the host's stage video plane.
    if (auto regular = std::dynamic_pointer_cast<RVideo>(video())) {
        auto object = regular->videoObject();
        EXPECT_EQ(object->videoBoxWidth(), 400);
        EXPECT_EQ(object->videoBoxHeight(), 300);
        EXPECT_EQ(object->x(), 0);
        EXPECT_TRUE(object->visible());
        EXPECT_TRUE(object->smoothing());
        // The regular surface must leave the plane without a stream, otherwise the picture would
        // be shown in two places.
        EXPECT_EQ(plane->stream(), nullptr);
    } else {
        EXPECT_EQ(plane->viewport(), viewport);
        EXPECT_EQ(plane->stream(), video()->stream());
    }

    VideoManager::reset();
    EXPECT_EQ(journal, (std::vector<std::string>{"app:activated", "app:deactivated"}));
    EXPECT_FALSE(VideoManager::viewport());
    EXPECT_FALSE(VideoManager::isFullScreen());
    EXPECT_EQ(video()->parent(), nullptr);
    EXPECT_TRUE(video()->source().empty());
    EXPECT_FALSE(video()->isActivated());
    if (auto regular = std::dynamic_pointer_cast<RVideo>(video())) {
        EXPECT_EQ(regular->videoObject()->videoBoxWidth(), 0);
        EXPECT_FALSE(regular->videoObject()->visible());
    } else {
        EXPECT_EQ(plane->viewport(), Rect::of(0, 0, 0, 0));
    }
}

TEST_P(VideoManagerTest, ClicksInsideTheViewportInStageCoordinatesAreTheOnlyInteraction) {
    init();
    // A transformed object under the pointer: its own coordinates differ from the stage's.
    auto cover = std::make_shared<platform::Shape>();
    cover->graphics().beginFill(0x00ff00);
    cover->graphics().drawRect(0, 0, 1024, 768);
    // The shift makes local and stage coordinates disagree both ways. A tap at (130, 90) is (10,
    // 10) on the cover, outside the viewport if read locally, while (501, 200) is (381, 120),
    // which would wrongly count as inside.
    cover->setX(120);
    cover->setY(80);
    host.stage().addChildAt(cover, 0);

    VideoManager::loadVideo("intro.mp4", Rect::of(100, 50, 400, 300), true, false);
    journal.clear();
    struct Case {
        platform::Point at;
        bool heard;
    };
    // The edges belong to the viewport: it runs from 100 to 100 + 400 = 500 across and from 50 to
    // 50 + 300 = 350 down, and one pixel further is not heard.
    const Case cases[] = {{{130, 90}, true},   {{100, 50}, true},  {{500, 350}, true}, {{99, 200}, false},
                          {{501, 200}, false}, {{300, 49}, false}, {{300, 351}, false}};
    for (const auto& c : cases) {
        journal.clear();
        host.tap(c.at);
        host.advanceMs(50);
        EXPECT_EQ(journal.size(), c.heard ? 1u : 0u) << c.at.x << "," << c.at.y;
        if (c.heard && !journal.empty()) {
            EXPECT_EQ(journal[0], "app:interaction");
        }
    }

    VideoManager::loadVideo("intro.mp4", Rect::of(100, 50, 400, 300), false, false);
    journal.clear();
    host.tap({300, 200});
    host.advanceMs(50);
    EXPECT_TRUE(journal.empty()) << "interaction is off";
}

// A file that cannot be played ends like one played to its end: the intro does not wait for a tap.
TEST_P(VideoManagerTest, TheIntroRunEndsFromInsideANoticeAlsoWhenTheVideoCannotBePlayed) {
    init();
    auto intro = std::make_shared<Observer>("intro", journal);
    // The hook holds intro by reference. A copy of the shared pointer would make the observer own
    // itself through its own callback and never be freed.
    intro->onNotice = [&intro](const std::string& type) {
        if (type != "interaction" && type != "finished") return;
        // Unregistering first keeps intro from hearing the "deactivated" that reset sends; app
        // still hears it. The manager must therefore bear a change to its observers while it is
        // notifying them.
        VideoManager::unregister(intro);
        VideoManager::reset();
    };
    for (const char* source : {"intro.mp4", "broken.mp4"}) {
        SCOPED_TRACE(source);
        journal.clear();
        load(source, true);
        VideoManager::playVideo();
        // Registered after the load, so intro misses "activated", and after app, so it hears
        // "finished" second. It has to be repeated each round because the hook unregisters it.
        VideoManager::register_(intro);
        // Longer than the 200 ms delay and the one-second video together.
        host.advanceMs(1500);
        EXPECT_EQ(journal, (std::vector<std::string>{"app:activated", "app:finished", "intro:finished",
                                                     "app:deactivated"}));
        EXPECT_EQ(video()->parent(), nullptr);
    }
}

INSTANTIATE_TEST_SUITE_P(Surfaces, VideoManagerTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "RegularVideo" : "StageVideoPlane"; });

}  // namespace
