/*
 * Sends movie paths to the load manager and compares the events it reports, in order, with those
 * expected. The fixture's make() attaches listeners that fill two shared lists: the events heard
 * and the movies they carried. Requests return before their load ends, so each test drains the
 * host to see the outcome. With the OS setting at iOS, finished movies are kept and handed out
 * again; otherwise each accepted request loads anew.
 */
#include "orvo/vellix/utils/SWFLoadManager.hpp"

#include <gtest/gtest.h>

#include "orvo/vellix/consts/CommonProps.hpp"
#include "orvo/vellix/events/LoadEvent.hpp"
#include "orvo/vellix/swf/ContentTreeFixture.hpp"
#include "orvo/vellix/utils/AppPropsManager.hpp"
#include "platform/core/Error.hpp"
#include "platform/display/Stage.hpp"
#include "platform/movie/Url.hpp"

namespace {

using orvo::vellix::events::LoadEvent;
using orvo::vellix::interfaces::IExternalSWF;
using orvo::vellix::utils::SWFLoadManager;

// What the load manager reported, in order: the event type and the path of its movie.
class SWFLoadManagerTest : public orvo_test::ContentTreeFixture {
protected:
    // A null os leaves the setting as the fixture has it. The setting is written before the
    // manager is created, so caching is already decided when the first request comes.
    std::shared_ptr<SWFLoadManager> make(const char* os) {
        if (os) orvo::vellix::utils::AppPropsManager::setProp(orvo::vellix::consts::CommonProps::OS, os);
        auto manager = SWFLoadManager::create();
        for (const char* type :
             {LoadEvent::IS_LOADING, LoadEvent::IS_LOADED, LoadEvent::COMPLETE, "ioError"}) {
            manager->addEventListener(type, [this](platform::Event& e) {
                // The cast gives null for an event of another class, so such an event is recorded
                // by its type alone, with no path and no movie.
                auto* load = dynamic_cast<LoadEvent*>(&e);
                auto swf = load ? load->swf() : nullptr;
                auto clip = std::dynamic_pointer_cast<platform::TimelineClip>(swf);
                heard.push_back(e.type() +
                                (clip ? " " + platform::Url::installedPath(clip->movieUrl()) : ""));
                // Holding the movies keeps them alive, which makes the later pointer comparisons
                // sound: a freed movie's address could be used again for the next one.
                if (swf) movies.push_back(swf);
            });
        }
        return manager;
    }

    // Shows the movie as the master container would, so that it knows its path.
    void show(const std::shared_ptr<IExternalSWF>& swf) {
        host->stage().addChild(std::dynamic_pointer_cast<platform::DisplayObject>(swf));
    }

    std::vector<std::string> heard;
    std::vector<std::shared_ptr<IExternalSWF>> movies;
};

// Written in the same decoded form that installedPath() gives back, so one constant serves both as
// the request and as the expected text.
const std::string UNIT = "externalSWF/{Unit 1}/root.json";
const std::string GAMES = "externalSWF/{Games}/root.json";

TEST_F(SWFLoadManagerTest, OffIOSEveryRequestLoadsAnewOneAtATime) {
    auto manager = make(nullptr);
    EXPECT_FALSE(manager->cachingEnabled());
    manager->swfRequest(UNIT);
    EXPECT_EQ(heard, std::vector<std::string>{"isLoading"});
    EXPECT_TRUE(manager->isLoading());
    manager->swfRequest(GAMES);  // dropped: a load is under way
    drain();
    // The dropped request still reports isLoading, hence two starts but a single completion.
    EXPECT_EQ(heard, (std::vector<std::string>{"isLoading", "isLoading", "complete " + UNIT}));
    EXPECT_FALSE(manager->isLoading());

    manager->swfRequest(UNIT);
    drain();
    ASSERT_EQ(movies.size(), 2u);
    EXPECT_NE(movies[0], movies[1]);
    EXPECT_TRUE(manager->cachedSWFs().empty());
}

TEST_F(SWFLoadManagerTest, OnIOSAKeptMovieComesBackAtOnceAsTheSameObjectByExactPath) {
    auto manager = make("iOS");
    EXPECT_TRUE(manager->cachingEnabled());
    manager->swfRequest(UNIT);
    drain();
    ASSERT_EQ(movies.size(), 1u);
    show(movies[0]);
    manager->swfRequest(GAMES);
    // Answered from the cache while another load runs.
    manager->swfRequest(UNIT);
    // The answer from the cache is a lone isLoaded: it has no isLoading before it and arrives
    // without a drain.
    EXPECT_EQ(heard,
              (std::vector<std::string>{"isLoading", "complete " + UNIT, "isLoading", "isLoaded " + UNIT}));
    // The second entry is the cached answer, since the {Games} load has not completed yet.
    EXPECT_EQ(movies[0], movies[1]);
    drain();
    EXPECT_EQ(manager->cachedSWFs().size(), 2u);

    // The same file under another text is loaded and kept again.
    heard.clear();
    // The escapes %7B, %20 and %7D decode to a brace, a space and a brace, so the reported path
    // equals UNIT. The cache compares the request as written, though, so this becomes a third
    // entry beside UNIT and GAMES.
    manager->swfRequest("app:/externalSWF/%7BUnit%201%7D/root.json");
    drain();
    EXPECT_EQ(heard, (std::vector<std::string>{"isLoading", "complete " + UNIT}));
    EXPECT_EQ(manager->cachedSWFs().size(), 3u);
    EXPECT_NE(movies.back(), movies[0]);
}

TEST_F(SWFLoadManagerTest, AFailedLoadReportsNoMovieKeepsNothingAndServesTheNextRequest) {
    for (const char* os : {"Windows", "iOS"}) {
        heard.clear();
        auto manager = make(os);
        // The manager is drained after each path, because a request sent while the previous load
        // was still running would be dropped and its error would be missing from the list.
        for (std::string path :
             {"externalSWF/{Activity Book}/root.json", "externalSWF/{Broken}/root.json", "library.json"}) {
            manager->swfRequest(path);
            drain();
            EXPECT_FALSE(manager->isLoading()) << path;
        }
        EXPECT_EQ(heard, (std::vector<std::string>{"isLoading", "ioError", "isLoading", "ioError",
                                                   "isLoading", "ioError"}))
            << os;
        EXPECT_TRUE(manager->cachedSWFs().empty());
        // The same manager is used again, which shows that the failures left no load marked as
        // running.
        manager->swfRequest(UNIT);
        drain();
        EXPECT_EQ(heard.back(), "complete " + UNIT);
    }
}

// A listener that fails while the movie is handed over (a movie that cannot be set up) must not leave the
// manager loading for ever: every later request would be dropped.
TEST_F(SWFLoadManagerTest, AListenerThatFailsOnCompleteLeavesTheManagerFreeForTheNextRequest) {
    for (const char* os : {"Windows", "iOS"}) {
        heard.clear();
        auto manager = make(os);
        bool fail = true;
        manager->addEventListener(LoadEvent::COMPLETE, [&](platform::Event&) {
            if (fail) throw platform::Error("the movie could not be set up");
        });
        manager->swfRequest(UNIT);
        drain();
        // The exception surfaces through the host's list of uncaught errors and does not pass out
        // of drain().
        ASSERT_FALSE(host->uncaughtErrors().empty()) << os;
        EXPECT_FALSE(manager->isLoading()) << os;
        // The listener captured the flag by reference, so it now lets the second movie through
        // without being replaced.
        fail = false;
        manager->swfRequest(GAMES);
        drain();
        EXPECT_EQ(heard.back(), "complete " + GAMES) << os;
    }
}

}  // namespace
