/*
 * Runs the framework's navigation against a tree of small test movies on a headless host. Test
 * versions of the props, movie, button bar and library are registered under "test." names, and the
 * ones that matter write to one shared journal. A test either loads a single movie with loadMovie,
 * or calls startContainer and then moves about with go and press. Those helpers drain the
 * scheduler before returning, so the journal and the shown movie can be read straight away.
 */
#include "orvo/vellix/swf/ContentTreeFixture.hpp"

#include "orvo/OrvoClasses.hpp"
#include "orvo/display/video/VideoManager.hpp"
#include "orvo/utils/DeviceInfo.hpp"
#include "orvo/utils/SWFLoader.hpp"
#include "orvo/vellix/consts/ButtonBarButtons.hpp"
#include "orvo/vellix/consts/CommonProps.hpp"
#include "orvo/vellix/events/ButtonBarEvent.hpp"
#include "orvo/vellix/library/LibraryManager.hpp"
#include "orvo/vellix/utils/AppPropsManager.hpp"
#include "orvo/vellix/utils/AudioManager.hpp"
#include "orvo/vellix/utils/NavigationManager.hpp"
#include "orvo/vellix/utils/RefreshManager.hpp"
#include "platform/core/Runtime.hpp"
#include "platform/display/Stage.hpp"
#include "platform/movie/ClassRegistry.hpp"
#include "platform/movie/Installation.hpp"

namespace orvo_test {

namespace {

using orvo::vellix::consts::ButtonBarButtons;
using orvo::vellix::consts::CommonProps;

void registerTreeClasses(platform::ClassRegistry& r) {
    r.define<TreeProps>("test.TreeProps")
        .base("orvo.display.core.CoreMC")
        .implements("orvo.vellix.interfaces.IProps");
    r.define<TreeSWF>("test.SWF").base("orvo.vellix.swf.ExternalSWF");
    r.define<TreeButtonBar>("test.ButtonBar")
        .base("orvo.display.core.CoreMC")
        .implements("orvo.vellix.interfaces.IButtonBar");
    r.define<TreeLibrary>("test.Library")
        .base("platform.display.TimelineClip")
        .implements("orvo.vellix.interfaces.ILibrary");
    r.addConstant("Library.BUTTONBAR", platform::Value("test.ButtonBar"));
    // Frame script verb that copies each field of its record argument into the clip's props. The
    // cast is to a reference, so using the verb on a clip without IProps throws std::bad_cast and
    // does not pass unnoticed.
    r.addScriptVerb("setProp", [](platform::TimelineClip& clip, const platform::Value& arg) {
        auto& props = dynamic_cast<orvo::vellix::interfaces::IProps&>(clip);
        for (const auto& [name, value] : arg.asRecord().fields()) props.setProp(name, value);
    });
    // Leaves a line such as "mark intro" in the journal, which shows that a frame script ran and
    // when it did so relative to the bar's lines.
    r.addScriptVerb("mark", [](platform::TimelineClip&, const platform::Value& arg) {
        treeJournal().push_back("mark " + arg.asText());
    });
}

// These services keep process-wide state, so they are reset both before a test starts and after it
// ends; a service left out would carry its state into the next test.
void resetServices() {
    orvo::vellix::utils::NavigationManager::reset();
    orvo::vellix::library::LibraryManager::reset();
    orvo::vellix::utils::AudioManager::reset();
    orvo::vellix::utils::RefreshManager::clear();
    orvo::vellix::utils::AppPropsManager::reset();
    orvo::utils::DeviceInfo::reset();
    orvo::display::video::VideoManager::resetState();
}

}  // namespace

std::vector<std::string>& treeJournal() {
    static std::vector<std::string> journal;
    return journal;
}

// The three flags start as false, which setupWithSWF reads as "button allowed"; a movie has to set
// one to true to lose that button. AUDIO is added without a starting value.
TreeProps::TreeProps() {
    _fields.addWritable(CommonProps::HOME_DISABLED, false);
    _fields.addWritable(CommonProps::BACK_DISABLED, false);
    _fields.addWritable(CommonProps::REFRESH_DISABLED, false);
    _fields.addWritable(CommonProps::AUDIO);
}

// Works out the active buttons from the movie alone. Home, back and refresh are in unless their
// flag is true, and the previous and next buttons need a non-empty path. A movie that sets
// BACK_DISABLED and has just a next path gives HOME, REFRESH and NEXT.
std::vector<int> TreeButtonBar::setupWithSWF(
    const std::shared_ptr<orvo::vellix::interfaces::IExternalSWF>& swf) {
    ++setups;
    treeJournal().push_back("bar setup " + swf->path());
    auto allowed = [&](const char* prop, int id) {
        if (!swf->getProp(prop).asBool()) active.insert(id);
    };
    allowed(CommonProps::HOME_DISABLED, ButtonBarButtons::HOME);
    allowed(CommonProps::BACK_DISABLED, ButtonBarButtons::BACK);
    allowed(CommonProps::REFRESH_DISABLED, ButtonBarButtons::REFRESH);
    if (!swf->pathToPrevious().empty()) active.insert(ButtonBarButtons::PREV);
    if (!swf->pathToNext().empty()) active.insert(ButtonBarButtons::NEXT);
    return {active.begin(), active.end()};
}

// Keeps active in step with the movie's inner pages. On the first of several pages the call is
// (false, true): it logs "bar pages off on", takes INT_PREV out and puts INT_NEXT in. The casts to
// void are needed because insert and erase return different types, which the conditional operator
// cannot combine.
void TreeButtonBar::updateInternalNaviButtons(bool previous, bool next) {
    treeJournal().push_back(std::string("bar pages ") + (previous ? "on" : "off") + " " +
                            (next ? "on" : "off"));
    for (auto [id, on] :
         {std::pair{ButtonBarButtons::INT_PREV, previous}, std::pair{ButtonBarButtons::INT_NEXT, next}})
        on ? (void)active.insert(id) : (void)active.erase(id);
}

// Sends the event whether or not the id is in active, so a test that cares must check active
// itself.
void TreeButtonBar::press(int id) {
    orvo::vellix::events::ButtonBarEvent event(orvo::vellix::events::ButtonBarEvent::BUTTON_INTERACTION,
                                               orvo::vellix::events::ButtonBarEvent::dataFor(id, false));
    dispatchEvent(event);
}

// Gives null, without throwing, when the class made is not a library component.
std::shared_ptr<orvo::vellix::interfaces::ILibraryComponent> TreeLibrary::objectRequest(
    const std::string& className, bool) {
    return std::dynamic_pointer_cast<orvo::vellix::interfaces::ILibraryComponent>(
        platform::ClassRegistry::instance().create(className));
}

ContentTreeFixture::ContentTreeFixture(platform::DeviceInfo device) {
    platform::HeadlessHost::Options options;
    options.deviceInfo = device;
    host = std::make_unique<platform::HeadlessHost>(options);
    platform::ClassRegistry::reset();
    auto& registry = platform::ClassRegistry::instance();
    platform::registerPlatformClasses(registry);
    orvo::registerOrvoClasses(registry);
    registerTreeClasses(registry);
    platform::Installation::setRoot(contentTreeFolder());
    resetServices();
    // Comes after resetServices, so that the reset cannot drop what the settings install.
    ContentTreeSettings::install();
    // Cleared last, so a test does not see lines written during the set-up.
    treeJournal().clear();
}

// Takes things down from user to used: the container goes while the services and host still exist,
// the services are reset while the host is alive, and the registry goes last.
ContentTreeFixture::~ContentTreeFixture() {
    container.reset();
    resetServices();
    treeJournal().clear();
    host.reset();
    platform::Installation::reset();
    platform::ClassRegistry::reset();
}

void ContentTreeFixture::drain() {
    host->scheduler().drainTurns();
}

void ContentTreeFixture::loadLibrary() {
    orvo::vellix::library::LibraryManager::loadLibrary("library.json", [] {});
    drain();
}

// The loader and the flag are locals that the pending load relies on, so the drain has to happen
// before they go out of scope. The result is null when the load fails, when its callback has not
// come by the end of the drain, or when the content is not a TreeSWF.
std::shared_ptr<TreeSWF> ContentTreeFixture::loadMovie(const std::string& folder) {
    orvo::utils::SWFLoader loader;
    bool loaded = false;
    loader.loadSWF(moviePath(folder), [&](bool success) { loaded = success; });
    drain();
    return loaded ? std::dynamic_pointer_cast<TreeSWF>(loader.content()) : nullptr;
}

// The library is loaded first so that it is there when the container reaches the stage. Nothing is
// drained after addChild; work queued by it runs with the next drain, for instance the one in go.
void ContentTreeFixture::startContainer() {
    loadLibrary();
    container = orvo::display::core::CoreMC::make<orvo::vellix::containers::MasterContainer>();
    host->stage().addChild(container);
}

void ContentTreeFixture::go(const std::string& folder) {
    orvo::vellix::utils::NavigationManager::loadSWFWithPath(moviePath(folder));
    drain();
}

// Without a bar the press is skipped, but pending turns are still run.
void ContentTreeFixture::press(int id) {
    if (auto b = bar()) b->press(id);
    drain();
}

std::shared_ptr<TreeSWF> ContentTreeFixture::shown() const {
    return container ? std::dynamic_pointer_cast<TreeSWF>(container->getSWF()) : nullptr;
}

std::shared_ptr<TreeButtonBar> ContentTreeFixture::bar() const {
    return container ? std::dynamic_pointer_cast<TreeButtonBar>(container->getButtonBar()) : nullptr;
}

// Counts the direct children that are test movies, each comparison adding 0 or 1. A result of 2
// would mean that an old movie is still there beside the new one.
int ContentTreeFixture::moviesShown() const {
    int n = 0;
    if (container)
        for (const auto& child : container->children())
            n += std::dynamic_pointer_cast<TreeSWF>(child) != nullptr;
    return n;
}

// Text comes back as it is and other values in their described form, so a test can compare any
// setting with a string.
std::string ContentTreeFixture::setting(const std::string& name) {
    platform::Value v = orvo::vellix::utils::AppPropsManager::getProp(name);
    return v.isText() ? v.asText() : v.describe();
}

// Picks the lines that start with prefix, in journal order: "bar" finds "bar setup ..." and "bar
// pages off on" but not "mark bar". An empty prefix matches every line.
std::vector<std::string> ContentTreeFixture::entries(const std::string& prefix) const {
    std::vector<std::string> found;
    for (const auto& e : treeJournal())
        if (e.rfind(prefix, 0) == 0) found.push_back(e);
    return found;
}

}  // namespace orvo_test
