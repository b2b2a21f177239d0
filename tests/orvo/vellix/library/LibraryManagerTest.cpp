#include <gmock/gmock.h>

#include "orvo/vellix/library/LibraryManager.hpp"
#include "orvo/vellix/library/PlacementFixture.hpp"
#include "platform/core/Error.hpp"

namespace orvo_test {
namespace {

using orvo::vellix::library::LibraryManager;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

class LibraryManagerTest : public PlacementFixture {
protected:
    LibraryManagerTest() : PlacementFixture(false) {}
};

// The library loads once: the callback comes on a later turn, a second load does nothing and its
// callback never comes; the library's artwork goes with its classes.
TEST_F(LibraryManagerTest, LoadLibrary_LoadsOnceAndCallsBackOnce) {
    std::vector<std::string> calls;
    LibraryManager::loadLibrary("library.json", [&] { calls.push_back("first"); });
    EXPECT_THAT(calls, IsEmpty());
    EXPECT_FALSE(LibraryManager::isLoaded());
    runtime.scheduler().drainTurns();
    LibraryManager::loadLibrary("library.json", [&] { calls.push_back("second"); });
    runtime.scheduler().drainTurns();

    EXPECT_THAT(calls, ElementsAre("first"));
    EXPECT_THAT(errors, IsEmpty());
    auto a = std::dynamic_pointer_cast<TestPlain>(LibraryManager::getObject("test.Plain"));
    auto b = std::dynamic_pointer_cast<TestPlain>(LibraryManager::getObject("test.Plain"));
    ASSERT_TRUE(a && b);
    EXPECT_NE(a, b);
    EXPECT_THAT(childNames(*a), ElementsAre("plainFace"));
}

// A library that cannot be had raises "Library not loaded" from the load result; the callback never comes
// and nothing can be asked of it.
TEST_F(LibraryManagerTest, LoadLibrary_FailureRaisesLibraryNotLoaded) {
    for (const char* path : {"missing.json", "broken.json", "not-a-library.json", "../library.json"}) {
        SCOPED_TRACE(path);
        LibraryManager::reset();
        errors.clear();
        bool called = false;
        LibraryManager::loadLibrary(path, [&] { called = true; });
        runtime.scheduler().drainTurns();

        EXPECT_THAT(errors, ElementsAre("Library not loaded"));
        EXPECT_FALSE(called);
        EXPECT_FALSE(LibraryManager::isLoaded());
        EXPECT_THROW(LibraryManager::getObject("test.Plain"), platform::Error);
    }
    // A later load of a good library still succeeds.
    bool called = false;
    LibraryManager::loadLibrary("library.json", [&] { called = true; });
    runtime.scheduler().drainTurns();
    EXPECT_TRUE(called);
}

}  // namespace
}  // namespace orvo_test
