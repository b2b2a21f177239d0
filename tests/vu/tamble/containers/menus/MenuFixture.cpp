/*
 * Builds a small working course around each menu test and takes it down again. The constructor
 * resets the shared managers, registers classes, sets properties, loads the component library and
 * listens for failed loads. The place functions write a page as JSON and hand it to showPage,
 * which parses it, puts it on the stage and finds the menu. Tests then read the buttons, move the
 * clock with at() and tap; a tap is judged by the failed load it causes.
 */
#include "vu/tamble/containers/menus/MenuFixture.hpp"

#include "orvo/OrvoClasses.hpp"
#include "orvo/display/core/CoreMC.hpp"
#include "orvo/vellix/consts/CommonProps.hpp"
#include "orvo/vellix/containers/menus/NavigationMenu.hpp"
#include "orvo/vellix/library/LibraryManager.hpp"
#include "orvo/vellix/utils/AppPropsManager.hpp"
#include "orvo/vellix/utils/NavigationManager.hpp"
#include "orvo/vellix/utils/RefreshManager.hpp"
#include "platform/display/Stage.hpp"
#include "platform/events/Event.hpp"
#include "platform/movie/ClassRegistry.hpp"
#include "platform/movie/FrameScriptQueue.hpp"
#include "platform/movie/Installation.hpp"
#include "platform/movie/Instantiator.hpp"
#include "platform/movie/MovieParser.hpp"
#include "vu/tamble/TambleClasses.hpp"
#include "vu/tamble/props/TambleProps1b.hpp"

namespace menus_test {

using orvo::vellix::interfaces::INavigationButton;
using orvo::vellix::utils::AppPropsManager;
using orvo::vellix::utils::NavigationManager;

// The managers are shared by the whole process, so what an earlier test left in them is cleared
// before anything is registered. Classes must be registered before the library and the pages,
// which name them in their data.
MenuFixture::MenuFixture() {
    platform::ClassRegistry::reset();
    platform::FrameScriptQueue::reset();
    orvo::vellix::library::LibraryManager::reset();
    orvo::vellix::utils::RefreshManager::clear();
    auto& r = platform::ClassRegistry::instance();
    platform::registerPlatformClasses(r);
    orvo::registerOrvoClasses(r);
    vu::tamble::registerTambleClasses(r);
    // The sink keeps errors only and drops lower levels. It captures this fixture, so the former
    // sink is remembered and must be put back before the fixture goes.
    previousSink = platform::Log::setSink([this](platform::LogLevel level, std::string_view text) {
        if (level == platform::LogLevel::Error) errors.emplace_back(text);
    });
    AppPropsManager::reset();
    AppPropsManager::setPropsObject(std::make_shared<vu::tamble::props::TambleProps1b>());
    AppPropsManager::setProp(orvo::vellix::consts::CommonProps::OS, "Linux");
    // A default page; a derived test class can replace it in its own constructor, which runs after
    // this one.
    showing("externalSWF/root.json");
    platform::Installation::setRoot(std::string(COURSE_SOURCE_DIR) + "/tests/vu/tamble/fixtures/menus");
    orvo::vellix::library::LibraryManager::loadLibrary("library.json", [] {});
    // Gives the load a step of zero length to finish, so that isLoaded can be asked without the
    // clock moving.
    host.advanceMs(0);
    if (!orvo::vellix::library::LibraryManager::isLoaded()) ADD_FAILURE() << "menu test library not loaded";
    // No movie exists here, so every request a menu makes shows up as a failed load.
    NavigationManager::reset();
    NavigationManager::init(container);
    // The text of the error event is kept as the movie asked for. The listener also captures this
    // fixture, and the destructor resets the manager that holds it.
    NavigationManager::getLoadManager()->platform::EventDispatcher::addEventListener(
        platform::Event::IO_ERROR, [this](platform::Event& e) {
            if (auto* text = dynamic_cast<platform::TextEvent*>(&e)) requests.push_back(text->text());
        });
}

// Pages are destroyed first, while the managers their objects may use are still set up. The log
// sink goes back last, so errors logged during the teardown still reach this fixture's list, whose
// members live until the body ends.
MenuFixture::~MenuFixture() {
    for (const auto& page : pages)
        if (auto clip = std::dynamic_pointer_cast<orvo::display::core::CoreMC>(page)) clip->destroy();
    pages.clear();
    NavigationManager::reset();
    orvo::vellix::library::LibraryManager::reset();
    orvo::vellix::utils::RefreshManager::clear();
    AppPropsManager::reset();
    platform::Installation::reset();
    platform::FrameScriptQueue::reset();
    platform::ClassRegistry::reset();
    platform::Log::setSink(previousSink);
}

// Call it before placing a menu whose paths should start from this movie.
void MenuFixture::showing(const std::string& moviePath) {
    AppPropsManager::setProp(orvo::vellix::consts::CommonProps::CURRENT_SWF_PATH, moviePath);
}

// Each button becomes a symbol of its own, B0, B1 and so on, and an instance of it inside PHMenu.
// Class names and the menu type go into the JSON unescaped, so they must hold no quotes or
// backslashes.
std::shared_ptr<platform::TimelineClip> MenuFixture::placeEditorMenu(
    const std::string& type, const std::vector<EditorButton>& buttons) {
    std::string symbols, children;
    for (size_t i = 0; i < buttons.size(); ++i) {
        const auto& b = buttons[i];
        // Picture and text field span all frames, so both are there whichever look the button
        // shows.
        const std::string frames = "[1, " + std::to_string(b.frames) + "]";
        const std::string id = "B" + std::to_string(i);
        // The entry starts with a comma because PHMenu is always written before it in the symbols
        // object.
        symbols += ", \"" + id + "\": {\"class\": \"" + b.className +
                   "\", \"frames\": " + std::to_string(b.frames) + ", \"script\": \"stop\", \"children\": [" +
                   "{\"kind\": \"shape\", \"frames\": " + frames +
                   ", \"items\": [{\"roundRect\": [-60, -40, 120, 80, 20], \"fill\": \"#2AA7F2\"}]}, " +
                   "{\"kind\": \"text\", \"frames\": " + frames +
                   ", \"text\": \"\", \"width\": 100, \"height\": 40, \"x\": -50, \"y\": -20}]}";
        // Buttons stand six to a row, 150 apart across and 110 down, so the 120 by 80 pictures do
        // not overlap at full size and a tap meets one button. Button 7 stands at x = 80 + 1 x 150
        // = 230 and y = 80 + 1 x 110 = 190.
        children += std::string(i ? ", " : "") + "{\"kind\": \"instance\", \"symbol\": \"" + id +
                    "\", \"name\": \"" + id + "\", \"x\": " + std::to_string(80 + (i % 6) * 150) +
                    ", \"y\": " + std::to_string(80 + (i / 6) * 110) + "}";
    }
    return showPage("{\"symbols\": {\"PHMenu\": {\"children\": [" + children + "]}" + symbols +
                    "}, \"children\": [{\"kind\": \"placeholder\", \"symbol\": \"PHMenu\", \"setup\": "
                    "{\"type\": \"" +
                    type + "\", \"controller\": true}}]}");
}

std::shared_ptr<platform::TimelineClip> MenuFixture::placeNestedMenu(const std::string& type,
                                                                     const std::string& buttonType,
                                                                     bool buttonIsController, int count,
                                                                     double buttonScale) {
    // A controller button brings its picture (top left at its origin); a plain one takes the library's
    // picture scaled to its placeholder's bounds.
    const std::string buttonSymbol =
        buttonIsController
            ? R"("PHButton": {"children": [{"kind": "shape", "items": [{"rect": [0, 0, 200, 150], "fill": "#FFFFFF"}]}]})"
            : R"("PHButton": {"bounds": [-50, -50, 100, 100], "children": [{"kind": "shape", "items": [{"circle": [0, 0, 50], "fill": "#48B81A"}]}]})";
    // The background comes first in the list because the outline tests measure the menu by its
    // first child.
    std::string children = R"({"kind": "shape", "items": [{"rect": [0, 0, 900, 490], "fill": "#FFF8E6"}]})";
    // With three buttons the x values are 100, 350 and 600. A picture 200 wide leaves a gap of 50
    // and ends at 800, inside the background.
    for (int i = 0; i < count; ++i)
        children += ", {\"kind\": \"placeholder\", \"symbol\": \"PHButton\", \"setup\": {\"type\": \"" +
                    buttonType + "\"" + (buttonIsController ? ", \"controller\": true" : "") +
                    "}, \"x\": " + std::to_string(100 + i * 250) +
                    ", \"y\": 200, \"scaleX\": " + std::to_string(buttonScale) +
                    ", \"scaleY\": " + std::to_string(buttonScale) + "}";
    return showPage("{\"symbols\": {\"PHMenu\": {\"children\": [" + children + "]}, " + buttonSymbol +
                    "}, \"children\": [{\"kind\": \"placeholder\", \"symbol\": \"PHMenu\", \"setup\": "
                    "{\"type\": \"" +
                    type + "\", \"controller\": true}, \"x\": 60, \"y\": 120}]}");
}

std::shared_ptr<platform::TimelineClip> MenuFixture::showPage(const std::string& json) {
    // The description is kept for the life of the fixture, since the page is made from a reference
    // to it. Holding it by pointer keeps its address fixed when a later page makes the vector
    // grow.
    movies.push_back(std::make_unique<platform::MovieDescription>(
        platform::MovieParser::parse(json, "menu-page.json", platform::ClassRegistry::instance())));
    auto page = platform::Instantiator::document(*movies.back());
    // at() counts from this moment, so each new page starts its own time scale.
    setUpAt = host.nowMs();
    host.stage().addChild(page);
    // The page's scripts run here, before its children are searched, so that the placeholder has
    // its menu by then.
    platform::FrameScriptQueue::drainAll();
    pages.push_back(page);
    // Looks at direct children only; a menu deeper in the page would not be found.
    for (const auto& child : page->children())
        if (auto menu = std::dynamic_pointer_cast<orvo::vellix::containers::menus::NavigationMenu>(child))
            return menu;
    ADD_FAILURE() << "no menu placed";
    return nullptr;
}

std::vector<std::shared_ptr<INavigationButton>> MenuFixture::buttonsOf(const platform::TimelineClip& menu) {
    std::vector<std::shared_ptr<INavigationButton>> out;
    // The cast drops whatever is no navigation button, such as the background and the outline, so
    // indexes count buttons and not children.
    for (const auto& child : menu.children())
        if (auto button = std::dynamic_pointer_cast<INavigationButton>(child)) out.push_back(button);
    return out;
}

std::shared_ptr<platform::DisplayObject> MenuFixture::asObject(
    const std::shared_ptr<INavigationButton>& button) {
    return std::dynamic_pointer_cast<platform::DisplayObject>(button);
}

std::string MenuFixture::label(const std::shared_ptr<INavigationButton>& button) {
    if (auto clip = std::dynamic_pointer_cast<platform::Container>(button))
        for (const auto& child : clip->children())
            if (auto field = std::dynamic_pointer_cast<platform::TextField>(child)) return field->text();
    return "<none>";
}

std::string MenuFixture::tapAndTakeRequest(const std::shared_ptr<INavigationButton>& button) {
    // Requests from earlier steps are dropped, so the first entry after the tap belongs to this
    // tap.
    requests.clear();
    host.tap(platform::HeadlessHost::centreOnStage(*asObject(button)));
    // Lets the request and its failure run while the time stays put, so a test can tap at an exact
    // millisecond.
    host.advanceMs(0);
    // A failed request leads home, which fails too: only the first came from the menu.
    std::string first = requests.empty() ? "" : requests.front();
    requests.clear();
    return first;
}

}  // namespace menus_test
