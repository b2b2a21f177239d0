/*
 * Registers a few test classes by name and checks what the class registry does with them: creating
 * instances, answering type questions, setting properties from data, cloning, and building a
 * movie's document class. The fixture's constructor does the shared set-up, and the probe classes
 * record what they can see while their own constructors run. That is the delicate moment, since
 * artwork, self handles and the root must already be there.
 */
#include "MovieTestSupport.hpp"

#include <gmock/gmock.h>

namespace platform::testing {
namespace {

using ::testing::HasSubstr;

// A component whose constructor looks at its artwork, keeps a handle on itself and takes params.
class Probe : public TimelineClip {
public:
    // shared_from_this() normally fails inside a constructor because no shared pointer owns the
    // object yet. This constructor needs sharedAs() to work already, so a Probe relies on being
    // made through the registry. The listener keeps a weak handle, as a strong one would make the
    // object own itself.
    Probe() {
        childrenInConstructor = numChildren();
        firstChildName = numChildren() > 0 ? getChildAt(0)->name() : "";
        self = sharedAs<Probe>();
        addEventListener("ping", [weak = std::weak_ptr<Probe>(sharedAs<Probe>())](Event&) {
            if (auto p = weak.lock()) ++p->pings;
        });
    }
    void setSound(const std::string& s) { sound = s; }
    void setIds(const std::vector<int>& v) { ids = v; }

    // Starts at -1 so that a count of 0, meaning no artwork, can be told from a value that was
    // never written.
    int childrenInConstructor = -1;
    std::string firstChildName;
    std::weak_ptr<Probe> self;
    int pings = 0;
    std::string sound;
    std::vector<int> ids;
    bool flag = false;
};

// Adds nothing of its own, so whatever works on it by name must have been inherited from the entry
// for Probe.
class ProbeChild : public Probe {};

class Abstract : public TimelineClip {
public:
    Abstract() { throw Error("An abstract class cannot be instanciated."); }
};

class ClassRegistryTest : public MovieTest {
protected:
    // Runs for each test against the one shared registry, so the same names are registered again
    // whenever several tests run in one process. Contracts may be named before they are declared,
    // as test.IClickable is here.
    ClassRegistryTest() {
        auto& r = ClassRegistry::instance();
        r.declare("test.IButton", true).implements("test.IClickable");
        r.declare("test.IClickable", true);
        r.define<Probe>("test.Probe")
            .base("platform.display.TimelineClip")
            .implements("test.IButton")
            .property("sound", &Probe::setSound)
            .property("ids", &Probe::setIds)
            .field("flag", &Probe::flag);
        r.define<ProbeChild>("test.ProbeChild").base("test.Probe");
        r.define<Abstract>("test.Abstract").base("platform.display.TimelineClip");
        movies.push_back(parse(
            R"({"children": [{"kind": "shape", "name": "art", "items": [{"rect": [0, 0, 40, 20], "fill": "#000000"}]},
                                                {"kind": "clip", "name": "more"}]})"));
        // Ties the parsed artwork to ProbeChild by name. Its two children and the 40 by 20
        // rectangle are the numbers the tests look for.
        r.bindSymbol("test.ProbeChild", movies.back().main);
    }
};

// Made by name, a class has its bound artwork while its constructor runs; the handles it takes of itself
// there stay good afterwards.
TEST_F(ClassRegistryTest, Create_ArtworkExistsInConstructorAndSelfHandlesStayValid) {
    auto probe = std::dynamic_pointer_cast<ProbeChild>(ClassRegistry::instance().create("test.ProbeChild"));
    ASSERT_TRUE(probe);
    EXPECT_EQ(probe->childrenInConstructor, 2);
    EXPECT_EQ(probe->firstChildName, "art");
    // Locking must give the same object. An empty or foreign handle taken in the constructor would
    // give null or another pointer here.
    EXPECT_EQ(probe->self.lock(), probe);
    EXPECT_EQ(probe->getChildAt(0)->parent(), probe);
    probe->dispatchEvent(Event("ping"));
    EXPECT_EQ(probe->pings, 1);
    EXPECT_EQ(probe->qualifiedClassName(), "test.ProbeChild");
    EXPECT_DOUBLE_EQ(probe->width(), 40);
    std::weak_ptr<ProbeChild> weak = probe;
    probe.reset();
    // Once the test lets go, nothing else may own the object, neither the registry, nor its
    // children, nor its own listener.
    EXPECT_TRUE(weak.expired());
}

TEST_F(ClassRegistryTest, Create_FailingConstructorAndUnknownNamesRaise) {
    auto& r = ClassRegistry::instance();
    // The constructor's own exception must come through create(). Contracts and unknown names
    // instead raise ArgumentError, as there is nothing to construct.
    EXPECT_THROW(r.create("test.Abstract"), Error);
    EXPECT_THROW(r.create("test.IButton"), ArgumentError);
    EXPECT_THROW(r.create("no.such.Class"), ArgumentError);
    EXPECT_FALSE(r.has("no.such.Class"));
}

TEST_F(ClassRegistryTest, TypeTests_CoverBasesAndContractsTransitively) {
    auto& r = ClassRegistry::instance();
    auto probe = r.create("test.ProbeChild");
    for (const char* type : {"test.ProbeChild", "test.Probe", "test.IButton", "test.IClickable",
                             "platform.display.TimelineClip", "platform.display.DisplayObject"})
        EXPECT_TRUE(r.isA(*probe, type)) << type;
    // This name is neither a base nor a contract of the class, so the answer is false and not an
    // exception.
    EXPECT_FALSE(r.isA(*probe, "test.LoggedClip"));
    // The relation runs one way: ProbeChild is a Probe, but a Probe is not a ProbeChild.
    EXPECT_FALSE(r.isA("test.Probe", "test.ProbeChild"));
}

// Properties by name: inherited entries included, unknown keys ignored, a wrong type named by its key.
TEST_F(ClassRegistryTest, Properties_InheritedUnknownIgnoredWrongTypeNamed) {
    auto& r = ClassRegistry::instance();
    auto probe = std::dynamic_pointer_cast<ProbeChild>(r.create("test.ProbeChild"));
    Record params;
    params.set("sound", "cat.mp3");
    params.set("ids", Value::List{1, 2, 3});
    params.set("flag", true);
    // The fixture registers no entry for x, so this one must come from the display classes further
    // up the chain.
    params.set("x", 12);
    params.set("nothingLikeThis", 5);
    r.setProperties(*probe, params);
    EXPECT_EQ(probe->sound, "cat.mp3");
    EXPECT_EQ(probe->ids, (std::vector<int>{1, 2, 3}));
    EXPECT_TRUE(probe->flag);
    EXPECT_DOUBLE_EQ(probe->x(), 12);

    struct Case {
        const char* key;
        Value value;
        const char* message;
    };
    // Values are not converted: 1 is no boolean and the text "yes" is none either. List items are
    // counted from 0, so the wrong second item is reported as item 1.
    for (const Case& c : {Case{"sound", 5, "property \"sound\": expected text, got 5"},
                          Case{"ids", Value::List{1, "two"}, "property \"ids\": item 1: expected integer"},
                          Case{"flag", "yes", "property \"flag\": expected boolean"},
                          Case{"visible", 1, "property \"visible\": expected boolean"}}) {
        // Caught by hand so that the message can be checked as well as the type. If nothing is
        // thrown, the added failure keeps the case from passing silently.
        try {
            r.setProperty(*probe, c.key, c.value);
            ADD_FAILURE() << c.key << " was accepted";
        } catch (const ArgumentError& e) {
            EXPECT_THAT(e.what(), HasSubstr(c.message));
        }
    }
}

// The clone of a clip is a fresh instance of its own kind: same class, same artwork.
TEST_F(ClassRegistryTest, Clone_MakesTheSameKindAfresh) {
    // Held as a plain TimelineClip, so the clone has to find the class from the object itself and
    // not from the pointer's type.
    auto probe = std::dynamic_pointer_cast<TimelineClip>(ClassRegistry::instance().create("test.ProbeChild"));
    probe->setScaleX(3);
    auto copy = Instantiator::clone(*probe);
    EXPECT_NE(copy, probe);
    EXPECT_TRUE(std::dynamic_pointer_cast<ProbeChild>(copy));
    EXPECT_EQ(copy->numChildren(), 2);
    // The scale of 3 set on the original is not carried over; a clone starts with fresh values.
    EXPECT_DOUBLE_EQ(copy->scaleX(), 1);
}

}  // namespace
}  // namespace platform::testing

namespace platform::testing {
namespace {

class RootProbe : public TimelineClip {
public:
    // The result goes into a static because show() makes the instance and this test never gets a
    // pointer to it. The null check keeps a missing root as a plain false instead of a crash.
    RootProbe() { rootSeen = root() != nullptr && root()->isMovieRoot(); }
    static inline bool rootSeen = false;
};

// A movie's document class is the movie's root from the start of its own constructor.
TEST_F(ClassRegistryTest, Document_IsItsOwnRootWhileConstructed) {
    ClassRegistry::instance().define<RootProbe>("test.RootProbe").base("platform.display.TimelineClip");
    // The static outlives a single run of the test, so a true left over from an earlier run must
    // be cleared first.
    RootProbe::rootSeen = false;
    show(R"({"documentClass": "test.RootProbe", "children": [{"kind": "clip"}]})");
    EXPECT_TRUE(RootProbe::rootSeen);
}

}  // namespace
}  // namespace platform::testing
