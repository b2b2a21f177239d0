/*
 * Runs a whole course inside a headless host and gives tests a way to act on it and look at it.
 * The constructor builds the host and start() puts the course's document on its stage; from then
 * on tests tap, let time pass and search the display tree. Movie, page, button bar and title bar
 * are looked up afresh on each call, starting from the master container found in that tree, so
 * they follow the course as it changes pages. Sounds are read from the mixer's log, which grows
 * until clearSounds().
 */
#include "course/CourseDriver.hpp"

#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "app/CourseStart.hpp"
#include "orvo/vellix/containers/MasterContainer.hpp"
#include "orvo/vellix/display/buttonbar/ButtonBar.hpp"
#include "orvo/vellix/utils/NavigationManager.hpp"
#include "platform/core/Error.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Scheduler.hpp"
#include "platform/display/Stage.hpp"
#include "platform/display/TextField.hpp"
#include "platform/movie/ClassRegistry.hpp"
#include "vu/tamble/swf/SWF.hpp"

namespace course_test {

namespace {

// Depth first, with each object ahead of its children and siblings in the container's order. The
// searches below inherit this order, so it decides which object counts as the first or nth match.
void collect(const std::shared_ptr<platform::DisplayObject>& object,
             std::vector<std::shared_ptr<platform::DisplayObject>>& out) {
    out.push_back(object);
    if (auto container = std::dynamic_pointer_cast<platform::Container>(object))
        for (const auto& child : container->children()) collect(child, out);
}

}  // namespace

CourseDriver::CourseDriver() : CourseDriver(Options()) {}

// Empty options are filled in on the driver's own copy, because start() reads the folder and the
// document class from there later.
CourseDriver::CourseDriver(const Options& options) : _options(options) {
    if (_options.installation.empty()) _options.installation = builtInstallation();
    if (_options.documentClass.empty()) _options.documentClass = app::CourseStart::DOCUMENT_CLASS;
    platform::HeadlessHost::Options hostOptions;
    hostOptions.deviceInfo = _options.device;
    hostOptions.randomSeed = _options.randomSeed;
    hostOptions.realClock = _options.realClock;
    _host = std::make_unique<platform::HeadlessHost>(hostOptions);
    // Kept for the test to read rather than printed: a course's start alone writes hundreds of lines.
    platform::Log::setSink([this](platform::LogLevel level, std::string_view text) {
        _trace.push_back(std::string(platform::Log::levelName(level)) + ": " + std::string(text));
    });
}

// The order matters. The document leaves the stage while the host still exists, and the log sink
// goes last because it captures this driver: lines written during the teardown still land in
// _trace, and none can reach it once the driver is gone. _document is null if start() was never
// called.
CourseDriver::~CourseDriver() {
    if (_document) _host->stage().removeChild(_document);
    _document.reset();
    app::CourseStart::reset();
    _host.reset();
    platform::Log::resetSink();
}

std::string CourseDriver::builtInstallation() {
    // A sanitizer build, which generates no assets, can run against the full build's folder.
    const char* other = std::getenv("COURSE_INSTALLATION");
    // An unset variable and an empty one both fall back to COURSE_DIR.
    return other && *other ? other : COURSE_DIR;
}

void CourseDriver::start() {
    _document = app::CourseStart::start(_host->stage(), _options.installation, _options.documentClass);
    // Turns queued while the course started are run here, so the caller finds their effects
    // already in place.
    _host->scheduler().drainTurns();
}

void CourseDriver::skipIntro() {
    // The intro listens for taps once its video is loaded, right after the library has arrived.
    advanceTicks(1);
    tap(platform::Point{512, 384});
    // movie() stays null until a movie has been added to the master container, so this waits for
    // the page itself and not just for the end of the intro.
    waitFor([this] { return movie() != nullptr; });
    settle();
}

void CourseDriver::advanceMs(double ms) {
    _host->advanceMs(ms);
}

void CourseDriver::advanceTicks(int ticks) {
    _host->advanceTicks(ticks);
}

void CourseDriver::settle(double ms) {
    // Pending turns run before the clock moves, so whatever they set going gets the full ms.
    _host->scheduler().drainTurns();
    _host->advanceMs(ms);
}

// The condition is tested before any time passes and again after each tick, so one that already
// holds costs no tick. The limit is looked at only after a failed test: with a limit of 100 ms and
// ticks of, say, 40 ms, the tests fall at 0, 40, 80 and 120 ms, and only then is false returned.
bool CourseDriver::waitFor(const std::function<bool()>& condition, double limitMs) {
    double end = nowMs() + limitMs;
    _host->scheduler().drainTurns();
    while (!condition()) {
        if (nowMs() >= end) return false;
        _host->advanceTicks(1);
    }
    return true;
}

void CourseDriver::tap(platform::Point stagePoint) {
    _host->tap(stagePoint);
    // Work that the tap queued is done before returning, though no ticks pass; a test that needs
    // frames to move has to advance them itself.
    _host->scheduler().drainTurns();
}

void CourseDriver::tap(const platform::DisplayObject& object) {
    _host->tap(object);
    _host->scheduler().drainTurns();
}

// A snapshot of everything below the stage, without the stage itself. The shared pointers keep the
// objects alive even if the course removes them while a caller is still going through the list.
std::vector<std::shared_ptr<platform::DisplayObject>> CourseDriver::all() const {
    std::vector<std::shared_ptr<platform::DisplayObject>> out;
    for (const auto& child : _host->stage().children()) collect(child, out);
    return out;
}

std::vector<std::shared_ptr<platform::DisplayObject>> CourseDriver::findAllByType(
    const std::string& typeName) const {
    std::vector<std::shared_ptr<platform::DisplayObject>> found;
    const auto& registry = platform::ClassRegistry::instance();
    for (const auto& object : all())
        if (registry.isA(*object, typeName)) found.push_back(object);
    return found;
}

// nth counts from 0 in the order of collect(); a number past the last match gives null.
std::shared_ptr<platform::DisplayObject> CourseDriver::findByType(const std::string& typeName,
                                                                  size_t nth) const {
    auto found = findAllByType(typeName);
    return nth < found.size() ? found[nth] : nullptr;
}

std::shared_ptr<platform::DisplayObject> CourseDriver::findByName(const std::string& name) const {
    for (const auto& object : all())
        if (object->name() == name) return object;
    return nullptr;
}

// Follows child names down from the stage, one level per slash: "a/b" takes the stage's child "a"
// and then its child "b". A missing name, or a step into something that is not a container, gives
// null and ends the walk.
std::shared_ptr<platform::DisplayObject> CourseDriver::findByPath(const std::string& path) const {
    std::shared_ptr<platform::DisplayObject> at = _host->stagePtr();
    size_t from = 0;
    while (at && from <= path.size()) {
        size_t slash = path.find('/', from);
        std::string name = path.substr(from, slash == std::string::npos ? std::string::npos : slash - from);
        auto container = std::dynamic_pointer_cast<platform::Container>(at);
        at = container ? container->getChildByName(name) : nullptr;
        if (slash == std::string::npos) break;
        from = slash + 1;
    }
    return at;
}

// Walks from the object up to the root, since one hidden, transparent or flattened ancestor hides
// everything beneath it. Each level is judged alone, so alphas are not multiplied, and position or
// overlap plays no part. An object that passes but hangs outside the stage is still not shown.
bool CourseDriver::isShown(const platform::DisplayObject& object) {
    for (const platform::DisplayObject* at = &object; at; at = at->parent().get()) {
        if (!at->visible() || at->alpha() <= 0.01) return false;
        // The absolute value lets mirrored objects, whose scale is negative, count as shown.
        if (std::abs(at->scaleX()) < 0.01 || std::abs(at->scaleY()) < 0.01) return false;
    }
    return object.stage() != nullptr;
}

std::shared_ptr<orvo::vellix::interfaces::IExternalSWF> CourseDriver::movie() const {
    auto containers = findAll<orvo::vellix::containers::MasterContainer>();
    if (containers.empty()) return nullptr;
    auto shown = containers.front()->getSWF();
    auto object = std::dynamic_pointer_cast<platform::DisplayObject>(shown);
    // The container can hold a movie that is not yet, or no longer, its child. Only one that is
    // actually in place is reported, which keeps waitForMovie() from returning too early.
    return object && object->parent() == containers.front() ? shown : nullptr;
}

std::string CourseDriver::moviePath() const {
    auto shown = movie();
    return shown ? shown->path() : std::string();
}

int CourseDriver::page() const {
    auto shown = movie();
    return shown ? shown->currentPage() : 0;
}

std::shared_ptr<orvo::vellix::interfaces::IButtonBar> CourseDriver::bar() const {
    auto containers = findAll<orvo::vellix::containers::MasterContainer>();
    return containers.empty() ? nullptr : containers.front()->getButtonBar();
}

std::vector<int> CourseDriver::barButtons() const {
    std::vector<int> shown;
    auto base = std::dynamic_pointer_cast<orvo::vellix::display::buttonbar::ButtonBar>(bar());
    if (!base) return shown;
    const auto& order = base->getButtonsOrder();
    const auto& buttons = base->getButtons();
    // The two lists run in parallel: order[i] is the id of buttons[i]. With ids 1, 2, 3 and the
    // second button hidden, the result is 1, 3.
    for (size_t i = 0; i < buttons.size() && i < order.size(); ++i) {
        auto object = std::dynamic_pointer_cast<platform::DisplayObject>(buttons[i]);
        if (object && isShown(*object)) shown.push_back(order[i]);
    }
    return shown;
}

void CourseDriver::tapBarButton(int id) {
    auto base = std::dynamic_pointer_cast<orvo::vellix::display::buttonbar::ButtonBar>(bar());
    auto object = base ? std::dynamic_pointer_cast<platform::DisplayObject>(base->buttonWithID(id)) : nullptr;
    // Throws instead of tapping, so a test cannot press a button that a user would not see. A
    // missing bar, an unknown id and a hidden button all end here.
    if (!object || !isShown(*object)) throw platform::Error("The bar shows no button " + std::to_string(id));
    tap(*object);
}

bool CourseDriver::open(const std::string& moviePath, double limitMs) {
    orvo::vellix::utils::NavigationManager::loadSWFWithPath(moviePath);
    return waitForMovie(moviePath, limitMs);
}

bool CourseDriver::waitForMovie(const std::string& moviePath, double limitMs) {
    // The parameter hides the method of the same name, hence this->. With no movie in place the
    // method returns an empty string, so the wait simply goes on.
    return waitFor([&] { return this->moviePath() == moviePath; }, limitMs);
}

std::shared_ptr<platform::DisplayObject> CourseDriver::titleBar() const {
    // Null when no movie is in place, and also when the movie is not a vu::tamble SWF and so
    // offers no title bar.
    auto shown = std::dynamic_pointer_cast<vu::tamble::swf::SWF>(movie());
    return shown ? std::dynamic_pointer_cast<platform::DisplayObject>(shown->getTitleBar()) : nullptr;
}

std::vector<std::string> CourseDriver::titleTexts() const {
    std::vector<std::string> texts;
    auto bar = titleBar();
    if (!bar) return texts;
    std::vector<std::shared_ptr<platform::DisplayObject>> parts;
    collect(bar, parts);
    for (const auto& part : parts) {
        auto field = std::dynamic_pointer_cast<platform::TextField>(part);
        // Fields that are empty or hidden are left out, so the result is what can be read on
        // screen, in the order of the display tree.
        if (field && !field->text().empty() && isShown(*field)) texts.push_back(field->text());
    }
    return texts;
}

std::vector<std::string> CourseDriver::soundsStarted() const {
    std::vector<std::string> names;
    for (const auto& entry : soundLog())
        if (entry.kind == platform::Mixer::LogEntry::Kind::Started)
            names.push_back(std::filesystem::path(entry.path).filename().string());
    return names;
}

// A reference to the mixer's own log, not a copy: later sounds and clearSounds() change what the
// caller sees through it.
const std::deque<platform::Mixer::LogEntry>& CourseDriver::soundLog() const {
    return _host->mixer().log();
}

void CourseDriver::clearSounds() {
    _host->mixer().clearLog();
}

void CourseDriver::capturePng(const std::string& path) {
    _host->capturePng(path);
}

}  // namespace course_test
