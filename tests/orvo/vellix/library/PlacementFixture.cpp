/*
 * Lets tests follow, step by step, how a placeholder is replaced by a library component. The
 * fixture registers logging subclasses of the real components and placeholder, loads a small
 * library, and shows page documents whose frame 2 triggers the placement. The components write
 * their steps into the static Journal, while uncaught errors collect in the fixture's errors list.
 * The registry, managers and Journal are process-wide, so they are reset around each test, and
 * classes must be registered before a document is parsed.
 */
#include "orvo/vellix/library/PlacementFixture.hpp"

#include "orvo/vellix/library/LibraryManager.hpp"
#include "orvo/vellix/utils/AppPropsManager.hpp"
#include "orvo/vellix/utils/RefreshManager.hpp"
#include "platform/core/Error.hpp"
#include "platform/movie/ClassRegistry.hpp"
#include "platform/movie/FrameScriptQueue.hpp"
#include "platform/movie/Installation.hpp"
#include "platform/movie/Instantiator.hpp"
#include "platform/movie/MovieParser.hpp"

namespace orvo_test {

using orvo::vellix::display::components::ComponentWithPH;
using orvo::vellix::display::components::ControllerWithPH;

namespace {
void note(const std::string& label, const std::string& what) {
    Journal::lines.push_back(label + " " + what);
}
}  // namespace

// Plain components and controllers share one counter, so numbers follow the order of creation
// across both kinds: a controller made first is "Controller1" and the plain component made next is
// "Plain2". Tests that expect fixed numbers set Journal::made back to 0 first.
TestPlain::TestPlain() : label(Journal::label("Plain")) {
    note(label, onStage() ? "ctor on stage" : "ctor");
}

// The note comes before the base call, so anything logged by work the base sets off appears after
// it.
void TestPlain::setBounds(const platform::Rect& bounds) {
    note(label, "setBounds");
    ComponentWithPH::setBounds(bounds);
}

void TestPlain::initWithParams(const platform::Value& params) {
    note(label, "initWithParams");
    ComponentWithPH::initWithParams(params);
}

// Notes the call and does no more; the base refresh is not run.
void TestPlain::refresh() {
    note(label, "refresh");
}

void TestPlain::setSound(std::string value) {
    sound = std::move(value);
    // Reads sound, because value has been moved from and its content can no longer be relied on.
    note(label, "sound=" + sound);
}

// Here the base runs first, so the line marks the end of its stage set-up, not the start.
void TestPlain::initWithStage(platform::Event* event) {
    ComponentWithPH::initWithStage(event);
    note(label, "initWithStage");
}

TestController::TestController() : label(Journal::label("Controller")) {
    note(label, onStage() ? "ctor on stage" : "ctor");
}

void TestController::setBounds(const platform::Rect& bounds) {
    note(label, "setBounds");
    ControllerWithPH::setBounds(bounds);
}

void TestController::initWithParams(const platform::Value& params) {
    note(label, "initWithParams");
    ControllerWithPH::initWithParams(params);
}

void TestController::addChildren(const std::vector<std::shared_ptr<platform::DisplayObject>>& children) {
    note(label, "addChildren " + std::to_string(children.size()));
    ControllerWithPH::addChildren(children);
}

void TestController::setSound(std::string value) {
    sound = std::move(value);
    note(label, "sound=" + sound);
}

void TestController::initWithStage(platform::Event* event) {
    ControllerWithPH::initWithStage(event);
    note(label, "initWithStage");
}

// Records what the controller can reach at wiring time. With two plain children found, the line
// reads "Controller1 initWithComponents [Plain2,Plain3] on stage sound=default.mp3". wirings stays
// 0 while the controller is still waiting for a placeholder, which is how tests detect the wait.
void TestController::initWithComponents() {
    ++wirings;
    std::vector<std::shared_ptr<TestPlain>> placed;
    collectChildrenToVector(placed);
    std::string names;
    for (const auto& p : placed) names += (names.empty() ? "" : ",") + p->label;
    note(label,
         "initWithComponents [" + names + "] " + (onStage() ? "on stage" : "off stage") + " sound=" + sound);
}

TestPlaceholder::TestPlaceholder() {
    // Straight to the dispatcher: the base clip's one-listener rule must keep the controller's slot free.
    platform::EventDispatcher::addEventListener(platform::Event::COMPLETE,
                                                [this](platform::Event&) { note(name(), "complete"); });
}

std::shared_ptr<orvo::vellix::interfaces::ILibraryComponent> TestLibrary::objectRequest(
    const std::string& className, bool) {
    auto component = std::dynamic_pointer_cast<orvo::vellix::interfaces::ILibraryComponent>(
        platform::ClassRegistry::instance().create(className));
    // The cast gives null for a class that is registered but is not a library component, so the
    // request ends in an error and not in a null result.
    if (!component) throw platform::Error(className + " is no library component");
    return component;
}

PlacementFixture::PlacementFixture(bool loadLibrary) {
    platform::ClassRegistry::reset();
    platform::FrameScriptQueue::reset();
    orvo::vellix::library::LibraryManager::reset();
    orvo::vellix::utils::RefreshManager::clear();
    Journal::lines.clear();
    Journal::made = 0;
    auto& r = platform::ClassRegistry::instance();
    platform::registerPlatformClasses(r);
    orvo::registerOrvoClasses(r);
    const std::string component = "orvo.vellix.display.components.ComponentWithPH";
    r.define<TestLibrary>("test.Library")
        .base("orvo.display.core.CoreMC")
        .implements("orvo.vellix.interfaces.ILibrary");
    r.define<TestPlain>("test.Plain")
        .base(component)
        .property<TestPlain, std::string>("sound", &TestPlain::setSound)
        .property<TestPlain, int>("count", &TestPlain::setCount);
    // A second name for the same C++ class: its objects are TestPlain too and are labelled "Plain"
    // with the next number.
    r.define<TestPlain>("test.Empty").base("test.Plain");  // no artwork in the library
    r.define<TestController>("test.Controller")
        .base("orvo.vellix.display.components.ControllerWithPH")
        .property<TestController, std::string>("sound", &TestController::setSound);
    r.define<TestController>("test.ArtController").base("test.Controller");
    // Lets a set-up name the class by identifier: "TEST_CONTROLLER" leads to test.Controller.
    r.addConstant("Library.TEST_CONTROLLER", platform::Value("test.Controller"));
    r.define<TestPlaceholder>("test.Placeholder").base("orvo.vellix.library.Placeholder");
    // Children of kind "placeholder" in a parsed document become TestPlaceholder objects, which is
    // where the "complete" lines come from.
    r.setKindClass("placeholder", "test.Placeholder");
    // Set before the library is loaded, so that an error raised by the load is also collected.
    runtime.scheduler().setUncaughtErrorHandler([this](const std::string& m) { errors.push_back(m); });
    platform::Installation::setRoot(std::string(COURSE_SOURCE_DIR) + "/tests/fixtures/placement");
    stage = platform::Stage::create();
    if (loadLibrary) {
        orvo::vellix::library::LibraryManager::loadLibrary("library.json", [] {});
        // The load finishes on a later turn, so isLoaded is false until the turns have been
        // drained.
        runtime.scheduler().drainTurns();
        // ADD_FAILURE, because the ASSERT macros return from the function and cannot be used in a
        // constructor.
        if (!orvo::vellix::library::LibraryManager::isLoaded()) ADD_FAILURE() << "fixture library not loaded";
    }
}

// The stage is released first, while the managers and registry are still set up. The movies and
// the runtime are members, so they outlive this body.
PlacementFixture::~PlacementFixture() {
    stage.reset();
    orvo::vellix::library::LibraryManager::reset();
    orvo::vellix::utils::RefreshManager::clear();
    platform::FrameScriptQueue::reset();
    platform::ClassRegistry::reset();
    platform::Installation::reset();
}

std::shared_ptr<platform::TimelineClip> PlacementFixture::document(const std::string& fileOrJson) {
    auto& r = platform::ClassRegistry::instance();
    // A leading brace means inline JSON; other text, the empty string included, is taken as a file
    // name under the installation root. Each description is held by its own pointer in movies, so
    // its address stays the same when the vector grows for a later document.
    if (!fileOrJson.empty() && fileOrJson[0] == '{')
        movies.push_back(std::make_unique<platform::MovieDescription>(
            platform::MovieParser::parse(fileOrJson, "inline.json", r)));
    else
        movies.push_back(std::make_unique<platform::MovieDescription>(
            platform::MovieParser::parseFile(platform::Installation::resolve(fileOrJson), fileOrJson, r)));
    auto doc = platform::Instantiator::document(*movies.back());
    doc->setName("doc");
    return doc;
}

std::shared_ptr<platform::TimelineClip> PlacementFixture::showPage(const std::string& fileOrJson) {
    auto doc = document(fileOrJson);
    stage->addChild(doc);
    platform::FrameScriptQueue::drainAll();
    // Frame 1 has settled by now, so the journal holds just what entering frame 2 causes.
    // Journal::made is not reset here, so labels keep counting from one page to the next.
    Journal::lines.clear();
    doc->gotoAndStop(2);
    return doc;
}

// Null both when no child has that name and when the child is not a container, so test the result
// before using it unless the page is known to hold it.
std::shared_ptr<platform::Container> PlacementFixture::child(const platform::Container& parent,
                                                             const std::string& name) {
    return std::dynamic_pointer_cast<platform::Container>(parent.getChildByName(name));
}

// Lists the children from the bottom up. Fixture components appear under their label, others under
// their name, and a nameless one as "?", so the list always has one entry per child.
std::vector<std::string> PlacementFixture::childNames(const platform::Container& parent) {
    std::vector<std::string> names;
    for (const auto& c : parent.children()) {
        if (auto plain = std::dynamic_pointer_cast<TestPlain>(c))
            names.push_back(plain->label);
        else if (auto controller = std::dynamic_pointer_cast<TestController>(c))
            names.push_back(controller->label);
        else
            names.push_back(c->name().empty() ? "?" : c->name());
    }
    return names;
}

}  // namespace orvo_test
