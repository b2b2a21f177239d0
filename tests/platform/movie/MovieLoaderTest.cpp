/*
 * Drives movie loading and file probing against a folder of fixture files, with the scheduler's
 * turns run by hand. The fixture points the installation root at that folder, and "app:/"
 * addresses are looked up below it. A request is started, its outcome is checked to be still
 * empty, and draining the turns then delivers the notice to listeners that were added beforehand.
 * The class registry and the store of handed-over descriptions are reached through static calls,
 * so within a test the order of loads decides what later ones see.
 */
#include "MovieTestSupport.hpp"

#include <gmock/gmock.h>

#include "platform/movie/FileProbe.hpp"
#include "platform/movie/Installation.hpp"
#include "platform/movie/MovieLoader.hpp"

namespace platform::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

class MovieLoaderTest : public MovieTest {
protected:
    MovieLoaderTest() {
        Installation::setRoot(COURSE_SOURCE_DIR "/tests/fixtures/movies");
        ClassRegistry::instance().define<LoggedClip>("test.Button").base("platform.display.TimelineClip");
    }
    // Undoes setRoot, which is a static setting and would otherwise outlast this fixture.
    ~MovieLoaderTest() override { Installation::reset(); }

    // Loads and reports the outcome as one line: "complete" or "ioError: <reason>".
    std::string loadAndWait(const std::shared_ptr<MovieLoader>& loader, const std::string& address,
                            bool ownDomain = false) {
        std::string outcome;
        loader->addEventListener(Event::COMPLETE, [&](Event&) { outcome = "complete"; });
        loader->addEventListener(
            Event::IO_ERROR, [&](Event& e) { outcome = "ioError: " + static_cast<TextEvent&>(e).text(); });
        loader->load(address, ownDomain);
        // Still empty here means that neither listener ran inside load() itself, so a caller may
        // add listeners after calling it.
        EXPECT_EQ(outcome, "") << "the outcome must come on a later turn";
        runtime.scheduler().drainTurns();
        // The two listeners hold a reference to the local outcome, and the caller may keep the
        // loader after this returns. This also removes listeners the caller added.
        loader->removeAllEventListeners();
        return outcome;
    }
};

// The document exists, knows its own address and has run its frame-1 scripts by the time "complete" is
// heard, one turn later.
TEST_F(MovieLoaderTest, Load_CompletesOnALaterTurnAfterFrameOneScripts) {
    auto loader = MovieLoader::create();
    loader->addEventListener(Event::COMPLETE, [](Event&) { movieLog().push_back("complete"); });
    std::string address = "app:/externalSWF/%7BUnit%201%7D/root.json";
    EXPECT_EQ(loadAndWait(loader, address), "complete");
    // The content is never added to the stage, hence "(off stage)" in the script's line.
    EXPECT_THAT(movieLog(),
                ElementsAre("ctor props children=0", "script props (off stage): props set", "complete"));
    auto doc = loader->content();
    ASSERT_TRUE(doc);
    EXPECT_EQ(doc->movieUrl(), address);
    EXPECT_TRUE(doc->isMovieRoot());
    EXPECT_EQ(doc->totalFrames(), 3);
    EXPECT_EQ(doc->getChildAt(0)->root(), doc);
}

TEST_F(MovieLoaderTest, Load_FailuresArriveAsErrorNotices) {
    struct Case {
        const char* address;
        const char* reason;
    };
    // Escapes are decoded before the path is judged: "..%2F..%2F..%2Fsecret.json" becomes three
    // steps up, of which the first only cancels "externalSWF" and the second already leaves the
    // root.
    for (const Case& c :
         {Case{"app:/externalSWF/%7BUnit%209%7D/root.json", "cannot open movie file"},
          Case{"app:/broken.json", "broken.json: /children/0/items/0/rect/2: expected a number"},
          Case{"app:/externalSWF/..%2F..%2F..%2Fsecret.json", "climbs out"},
          Case{"http://example.org/root.json", "does not start with app:/"}}) {
        auto loader = MovieLoader::create();
        EXPECT_THAT(loadAndWait(loader, c.address), HasSubstr(c.reason)) << c.address;
        EXPECT_FALSE(loader->content());
    }
}

TEST_F(MovieLoaderTest, Load_ClosedOrDroppedLoaderReportsNothing) {
    int heard = 0;
    auto closed = MovieLoader::create();
    closed->addEventListener(Event::COMPLETE, [&](Event&) { ++heard; });
    closed->load("app:/library.json");
    closed->close();
    auto dropped = MovieLoader::create();
    dropped->addEventListener(Event::COMPLETE, [&](Event&) { ++heard; });
    dropped->load("app:/library.json");
    // Releases the test's only reference while the load is still pending, whereas the other loader
    // stays alive and is closed.
    dropped.reset();
    runtime.scheduler().drainTurns();
    EXPECT_EQ(heard, 0);
}

// Loading into the application's own domain binds class symbols; classes bound before keep their artwork.
TEST_F(MovieLoaderTest, Load_OwnDomainBindsClassSymbolsFirstOneWins) {
    auto& r = ClassRegistry::instance();
    // The temporary loader lives until the whole expression ends, so it is still there when
    // loadAndWait drains the turns. Without ownDomain the load completes but binds nothing, as the
    // next line checks.
    EXPECT_EQ(loadAndWait(MovieLoader::create(), "app:/library2.json"), "complete");
    EXPECT_FALSE(r.symbolFor("test.Button"));
    EXPECT_EQ(loadAndWait(MovieLoader::create(), "app:/library.json", true), "complete");
    EXPECT_EQ(loadAndWait(MovieLoader::create(), "app:/library2.json", true), "complete");
    auto button = std::dynamic_pointer_cast<Container>(r.create("test.Button"));
    ASSERT_EQ(button->numChildren(), 1);
    EXPECT_EQ(button->getChildAt(0)->name(), "face");
}

// A description handed over for a file stands in for that file once: the next load reads the file.
TEST_F(MovieLoaderTest, Load_TakesAHandedOverDescriptionOnce) {
    MovieDescription unit = MovieParser::parseFile(Installation::resolve("externalSWF/{Unit 1}/root.json"),
                                                   "root.json", ClassRegistry::instance());
    // The key is the path without "app:/". The file of that name is malformed, so a load that
    // completes with 3 frames can only have used the description handed over.
    MovieLoader::handOver("broken.json", unit);
    auto loader = MovieLoader::create();
    EXPECT_EQ(loadAndWait(loader, "app:/broken.json"), "complete");
    ASSERT_TRUE(loader->content());
    EXPECT_EQ(loader->content()->totalFrames(), 3);
    EXPECT_THAT(loadAndWait(MovieLoader::create(), "app:/broken.json"), HasSubstr("expected a number"));

    // This time the description is discarded before a load takes it, so the file's own error comes
    // back.
    MovieLoader::handOver("broken.json", unit);
    MovieLoader::dropHandedOver();
    EXPECT_THAT(loadAndWait(MovieLoader::create(), "app:/broken.json"), HasSubstr("expected a number"));
}

TEST_F(MovieLoaderTest, Probe_AnswersOnALaterTurn) {
    struct Case {
        const char* address;
        const char* outcome;
    };
    // A folder counts as a failure although it exists. The last address would lead back to a file
    // under the root, "movies" being the root's own name, but is refused for stepping above it.
    for (const Case& c :
         {Case{"app:/externalSWF/%7BUnit%201%7D/root.json", "complete"},
          Case{"app:/externalSWF/%7BUnit%200%7D/root.json", "ioError"}, Case{"app:/externalSWF", "ioError"},
          Case{"app:/../movies/library.json", "ioError"}}) {
        auto probe = FileProbe::create();
        std::string outcome;
        probe->addEventListener(Event::COMPLETE, [&](Event&) { outcome = "complete"; });
        probe->addEventListener(Event::IO_ERROR, [&](Event&) { outcome = "ioError"; });
        probe->probe(c.address);
        EXPECT_EQ(outcome, "");
        runtime.scheduler().drainTurns();
        EXPECT_EQ(outcome, c.outcome) << c.address;
    }
}

}  // namespace
}  // namespace platform::testing
