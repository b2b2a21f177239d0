#include "vu/tamble/library/Library.hpp"

#include <gtest/gtest.h>

#include <set>

#include "orvo/display/core/CoreMC.hpp"
#include "orvo/vellix/interfaces/ILibraryComponent.hpp"
#include "orvo/vellix/library/LibraryManager.hpp"
#include "platform/core/Error.hpp"
#include "platform/movie/Installation.hpp"
#include "vu/tamble/TambleFixture.hpp"

namespace {

using orvo::display::core::CoreMC;
using platform::Value;
using vu::tamble::library::Library;

// Stand-ins for components whose own classes are built elsewhere.
class Component : public CoreMC, public orvo::vellix::interfaces::ILibraryComponent {
public:
    static inline int made = 0;
    Component() { ++made; }
};
// Derives from CoreMC but not from ILibraryComponent, so the registry knows the class while the
// library has to turn it down. Its counter shows whether an instance was built on the way to the
// refusal.
class NoComponent : public CoreMC {
public:
    static inline int made = 0;
    NoComponent() { ++made; }
};

class LibraryTest : public tamble_test::TambleFixture {
protected:
    LibraryTest() {
        auto& r = platform::ClassRegistry::instance();
        defineStandIns(r);
        library = CoreMC::make<Library>();
    }
    static void defineStandIns(platform::ClassRegistry& r) {
        r.define<Component>(Library::TOY)
            .base("orvo.display.core.CoreMC")
            .implements(Library::LIBRARY_COMPONENT);
        r.define<NoComponent>("test.NoComponent").base("orvo.display.core.CoreMC");
        Component::made = NoComponent::made = 0;
    }
    // The framework's classes and the stand-ins only: every other component the table names is one nobody
    // has built, as each was before its turn came.
    static void withoutTheCourseClasses() {
        // The library made in the constructor outlives this reset, and its later requests are
        // expected to answer from the new registry contents.
        platform::ClassRegistry::reset();
        auto& r = platform::ClassRegistry::instance();
        platform::registerPlatformClasses(r);
        orvo::registerOrvoClasses(r);
        defineStandIns(r);
    }
    std::shared_ptr<Library> library;
};

// Content names a component by its constant ("Library.TAP_SLOT"); what the constant stands for is the class
// the library makes. Every identifier the table lists goes the whole way: constant, class name, component.
TEST_F(LibraryTest, EveryIdentifierMakesAComponentOfItsClass) {
    const auto& ids = Library::identifiers();
    // An empty table would let the loop below pass without checking anything.
    ASSERT_FALSE(ids.empty());
    std::set<std::string> constants, classes;
    for (const auto& [constant, className] : ids) {
        constants.insert(constant);
        classes.insert(className);
        const Value* value = platform::ClassRegistry::instance().constant("Library." + constant);
        ASSERT_NE(value, nullptr) << constant;
        ASSERT_EQ(*value, Value(className)) << constant;
        std::shared_ptr<orvo::vellix::interfaces::ILibraryComponent> made;
        // If the request throws, made stays null, the cast below gives null too, and the assertion
        // after it stops the test before the object is used.
        EXPECT_NO_THROW(made = library->objectRequest(value->asText(), false)) << constant;
        auto object = std::dynamic_pointer_cast<platform::Object>(made);
        ASSERT_TRUE(object) << constant;
        EXPECT_EQ(object->qualifiedClassName(), className) << constant;
    }
    EXPECT_EQ(constants.size(), ids.size()) << "a constant is listed twice";
    EXPECT_EQ(classes.size(), ids.size()) << "two identifiers name one class";
}

TEST_F(LibraryTest, PlainRequestsMakeNewObjectsAndUniqueOnesKeepTheFirst) {
    auto a = library->objectRequest(Library::TOY, false);
    auto b = library->objectRequest(Library::TOY, false);
    ASSERT_TRUE(a && b);
    EXPECT_NE(a, b);

    // Plain requests store nothing: the first unique request makes its own object.
    auto u1 = library->objectRequest(Library::TOY, true);
    EXPECT_NE(u1, a);
    EXPECT_NE(u1, b);
    auto plain = library->objectRequest(Library::TOY, false);
    EXPECT_NE(plain, u1);
    EXPECT_EQ(library->objectRequest(Library::TOY, true), u1);
    // The four are a, b, u1 and plain; the second unique request returned u1 and built nothing.
    EXPECT_EQ(Component::made, 4);
    EXPECT_EQ(std::dynamic_pointer_cast<platform::Object>(u1)->qualifiedClassName(), Library::TOY);
}

TEST_F(LibraryTest, NamesWithoutALibraryComponentAreRefusedWithoutMakingAnything) {
    withoutTheCourseClasses();
    struct Case {
        std::string name;
        std::string message;
    };
    // One name nobody registered, one the table lists but without a class, one registered class
    // that is no library component, and the framework's base class, which is refused as if its
    // name were unknown.
    const Case cases[] = {
        {"vu.tamble.containers.games.Missing",
         "No component class named \"vu.tamble.containers.games.Missing\""},
        {Library::PUZZLE_MATCH,
         std::string("Component class \"") + Library::PUZZLE_MATCH + "\" is not built yet"},
        {"test.NoComponent", "Class \"test.NoComponent\" is not a library component"},
        {"orvo.display.core.CoreMC", "No component class named \"orvo.display.core.CoreMC\""},
    };
    for (const auto& c : cases) {
        // Both modes are tried, so a unique request has to refuse in the same words and not answer
        // from its store.
        for (bool unique : {false, true}) {
            try {
                library->objectRequest(c.name, unique);
                ADD_FAILURE() << c.name << " was handed out";
            } catch (const platform::Error& e) {
                EXPECT_EQ(e.what(), c.message);
            }
        }
    }
    // The refusal of test.NoComponent has to come before construction, not after a cast on a
    // finished object.
    EXPECT_EQ(NoComponent::made, 0);
}

TEST_F(LibraryTest, TheLibraryMovieHandsOutComponentsWithTheirArtworkThroughTheLibraryManager) {
    using orvo::vellix::library::LibraryManager;
    // LibraryManager and Installation keep static state, so this test clears it here and again at
    // the end to keep the loaded movie and the root folder from other tests.
    LibraryManager::reset();
    platform::Installation::setRoot(std::string(COURSE_SOURCE_DIR) + "/tests/vu/tamble/fixtures");
    LibraryManager::loadLibrary("library.json", [] {});
    // Runs the queued scheduler turns before isLoaded() is asked, as the load may finish in a
    // later turn.
    runtime.scheduler().drainTurns();
    ASSERT_TRUE(LibraryManager::isLoaded());

    auto toy = std::dynamic_pointer_cast<Component>(LibraryManager::getObject(Library::TOY));
    ASSERT_TRUE(toy);
    // Component's constructor adds no children, so toyFace can only have come from the library
    // movie.
    EXPECT_TRUE(toy->getChildByName("toyFace")) << "the component comes with its library artwork";
    EXPECT_THROW(LibraryManager::getObject("vu.tamble.containers.games.Missing"), platform::Error);

    LibraryManager::reset();
    platform::Installation::reset();
}

}  // namespace
