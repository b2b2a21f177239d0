/*
 * Drives one paged content movie from its arrival on the stage to its rest after deactivation. The
 * first arrival runs the set-up and then waits for the path manager's answer; a later one goes
 * straight on if that answer is known. Both routes meet in initWithLibrary, which publishes the
 * movie's path and then builds the components and enters page 1. Page turns go through gotoPage,
 * which derives the current page from the frame reached and brings the button bar and audio player
 * into line. A movie opened by itself also owns the stage settings, the library and the bar;
 * inside the application it leaves those alone.
 */
#include "orvo/vellix/swf/ExternalSWF.hpp"

#include <algorithm>
#include <cstdint>
#include <typeinfo>

#include "orvo/utils/AbstractClassEnforcer.hpp"
#include "orvo/vellix/consts/ButtonBarButtons.hpp"
#include "orvo/vellix/consts/CommonProps.hpp"
#include "orvo/vellix/events/ButtonBarEvent.hpp"
#include "orvo/vellix/library/LibraryManager.hpp"
#include "orvo/vellix/utils/AppPropsManager.hpp"
#include "orvo/vellix/utils/AudioManager.hpp"
#include "orvo/vellix/utils/RefreshManager.hpp"
#include "platform/core/Error.hpp"
#include "platform/display/Stage.hpp"
#include "platform/host/Application.hpp"

namespace orvo::vellix::swf {

using consts::ButtonBarButtons;
using consts::CommonProps;
using vellix::utils::AppPropsManager;
using vellix::utils::AudioManager;

ExternalSWF::ExternalSWF() = default;

void ExternalSWF::enforceAbstractClasses() const {
    CoreSWF::enforceAbstractClasses();
    orvo::utils::AbstractClassEnforcer::checkInstanciation(*this, typeid(ExternalSWF));
}

// The props clip doubles as the mark of a first arrival: while it is null, setup has still to run.
// On that route nothing more happens here, because pathPropertiesSet continues once the path
// manager has answered.
void ExternalSWF::initWithStage(platform::Event* event) {
    CoreSWF::initWithStage(event);
    if (!props) {
        setup();
        return;
    }
    // Shown before: ready at once, unless its neighbour probes are still out; their answer goes on then.
    if (_pathsSet) initWithLibrary();
}

void ExternalSWF::setup() {
    auto stage = std::dynamic_pointer_cast<platform::Stage>(parent());
    // Being a direct child of the stage is the whole test for individual mode, so it has to be
    // made here, after the movie has been attached.
    _isIndividual = stage != nullptr;
    if (_isIndividual) {
        stage->setFrameRate(numberProp(CommonProps::FRAME_RATE));
        stage->setColor(colorProp(CommonProps::STAGE_COLOR));
        AppPropsManager::setProp(CommonProps::STAGE_REF,
                                 platform::Value(std::shared_ptr<platform::Object>(stage)));
        // The bounds take SWF_HEIGHT while the background below takes HEIGHT, so the two settings
        // are not interchangeable.
        setBounds(numberProp(CommonProps::WIDTH), numberProp(CommonProps::SWF_HEIGHT));
    }
    setBackground(numberProp(CommonProps::WIDTH), numberProp(CommonProps::HEIGHT));
    takeProps();
    // Frame 1 carries the props and is no page: a movie of 6 frames has 5 pages.
    _numPages = totalFrames() - 1;
    pathManager = utils::SWFPathManager::create();
    // The callback holds the movie weakly, since the movie owns the path manager; a strong pointer
    // kept there would hold both alive. An answer for a movie that is gone does nothing.
    std::weak_ptr<ExternalSWF> weak = sharedAs<ExternalSWF>();
    pathManager->init(movieUrl(), [weak] {
        if (auto self = weak.lock()) self->pathPropertiesSet();
    });
}

// Takes the first child that offers the props interface off the display list and keeps it. The
// loop is left right after the removal, so it does not walk on through a child list that has just
// changed.
void ExternalSWF::takeProps() {
    for (const auto& child : children()) {
        if (auto found = std::dynamic_pointer_cast<interfaces::IProps>(child)) {
            removeChild(child);
            props = found;
            return;
        }
    }
    throw platform::Error("The props frame of \"" + movieUrl() + "\" holds no props clip");
}

void ExternalSWF::pathPropertiesSet() {
    _pathsSet = true;
    // Removed while its probes were out: it gets ready when it is shown again, so "currentSWFPath" keeps
    // naming the movie on the screen.
    if (!onStage()) return;
    // By itself the movie has to record the root and fetch the library first, whose configured
    // address is relative to that root. Inside the application neither step is taken and the movie
    // gets ready at once.
    if (_isIndividual) {
        AppPropsManager::setProp(CommonProps::PATH_TO_ROOT, pathManager->pathToRoot());
        loadLibrary(pathManager->pathToRoot() + AppPropsManager::getProp(CommonProps::LIBRARY).asText());
    } else {
        initWithLibrary();
    }
}

void ExternalSWF::initWithLibrary() {
    CoreSWF::initWithLibrary();
    // Counted before activate, so that isFirstShowing is already true when initComponents runs for
    // the first time.
    ++_showings;
    // Written before the page is entered: asset folders and the ids of local sounds are built from
    // this setting, and page 1 may ask for either.
    AppPropsManager::setProp(CommonProps::CURRENT_SWF_PATH, path());
    activate();
}

void ExternalSWF::activate() {
    CoreSWF::activate();
    // The order matters: the bar has to exist before gotoPage, which updates it, and the notice
    // goes out last so that its listeners find the movie standing on page 1.
    initComponents();
    gotoPage(1);
    dispatchEvent(platform::Event(ACTIVATE));
}

void ExternalSWF::initComponents() {
    if (!_isIndividual) return;
    AppPropsManager::setProp(CommonProps::MAIN, platform::Value(sharedAs<platform::Object>()));
    auto component = library::LibraryManager::getObject(componentIdentifier("BUTTONBAR"));
    buttonBar = std::dynamic_pointer_cast<interfaces::IButtonBar>(component);
    auto barObject = std::dynamic_pointer_cast<platform::DisplayObject>(component);
    if (!buttonBar || !barObject) throw platform::Error("The component library's BUTTONBAR is no button bar");
    // The movie holds the bar and the bar holds this listener, so a strong pointer to the movie
    // would close an ownership cycle.
    std::weak_ptr<ExternalSWF> weak = sharedAs<ExternalSWF>();
    platform::Listener onBar = [weak](platform::Event& e) {
        if (auto self = weak.lock()) self->buttonBarRequest(e);
    };
    if (auto bar = std::dynamic_pointer_cast<CoreMC>(barObject))
        bar->addEventListener(events::ButtonBarEvent::BUTTON_INTERACTION, onBar, this);
    else
        barObject->platform::EventDispatcher::addEventListener(events::ButtonBarEvent::BUTTON_INTERACTION,
                                                               onBar, false, 0, this);
    buttonBar->setupWithSWF(sharedAs<ExternalSWF>());
    addChild(barObject);
}

void ExternalSWF::buttonBarRequest(platform::Event& event) {
    switch (events::ButtonBarEvent::buttonOf(event)) {
        case ButtonBarButtons::REFRESH:
            vellix::utils::RefreshManager::refreshRequest();
            break;
        case ButtonBarButtons::INT_PREV:
            // From page 1 this would lead to page 0, the props frame; setupForNewPage keeps the
            // bar's back button off there.
            gotoPage(_currentPage - 1);
            AudioManager::stopAll();
            break;
        case ButtonBarButtons::INT_NEXT:
            gotoPage(_currentPage + 1);
            AudioManager::stopAll();
            break;
        default:
            break;  // a movie by itself never leaves for another movie
    }
}

// Going forward jumps straight to the frame, while going back or asking for the same page replays
// the movie from frame 1. With 6 frames, page 9 gives min(10, 6) = 6 and so ends on page 5. Page
// -1 gives target 0: the loop does not run and the frame stays as it is.
void ExternalSWF::gotoPage(int page) {
    // Pages are not range-checked; the frame is worked out wide so that no page number overflows it.
    const int64_t target = std::min<int64_t>(int64_t{page} + 1, totalFrames());
    if (page > _currentPage) {
        gotoAndStop(static_cast<int>(target));
    } else {
        // Every frame from the props frame on is entered and left again, so the page is built afresh.
        for (int64_t frame = 1; frame <= target; ++frame) gotoAndStop(static_cast<int>(frame));
    }
    // Read back from the frame instead of copied from the argument, so a request beyond the end
    // leaves the real page number here.
    _currentPage = currentFrame() - 1;
    if (buttonBar) setupForNewPage();
}

void ExternalSWF::setupForNewPage() {
    // With 5 pages, page 1 offers only "next", page 5 only "previous", and the pages between offer
    // both.
    buttonBar->updateInternalNaviButtons(_currentPage > 1, _currentPage < _numPages);
    if (auto bar = std::dynamic_pointer_cast<platform::DisplayObject>(buttonBar)) addChild(bar);
    platform::Value audio = props ? props->getProp(CommonProps::AUDIO) : platform::Value();
    if (!audio.isList()) return;
    const auto& list = audio.asList();
    // The audio list holds one entry per page, counted from 0, so page 3 uses entry 2. Page 0
    // falls back to entry 0 instead of wrapping round to a huge index.
    size_t entry = static_cast<size_t>(_currentPage > 0 ? _currentPage - 1 : 0);
    auto player = AudioManager::audioPlayer.lock();
    // A list that is too short or an entry that is not text means a page without audio. Without
    // any list the function has already returned, leaving button and player as they were.
    if (entry >= list.size() || !list[entry].isText()) {
        buttonBar->deactivateButtonWithID(ButtonBarButtons::AUDIOPLAYER);
        if (player) player->deactivate();
    } else {
        if (player) player->setSource(list[entry].asText());
        buttonBar->activateButtonWithID(ButtonBarButtons::AUDIOPLAYER);
    }
}

// Returns to page 1 so that the next showing starts from rest. That showing asks for page 1 again
// and therefore replays frames 1 and 2, which builds the page afresh.
void ExternalSWF::deactivate() {
    CoreSWF::deactivate();
    gotoPage(1);
    AudioManager::stopAll();
    listenForStage();
}

void ExternalSWF::listenForStage() {
    std::weak_ptr<ExternalSWF> weak = sharedAs<ExternalSWF>();
    // Keyed like the base clip's own stage hook, which frees it again on arrival.
    addEventListener(
        platform::Event::ADDED_TO_STAGE,
        [weak](platform::Event& e) {
            if (auto self = weak.lock()) self->initWithStage(&e);
        },
        static_cast<const CoreMC*>(this));
}

void ExternalSWF::destroy() {
    // The path manager is null if the movie was never set up.
    if (pathManager) pathManager->cancel();
    CoreSWF::destroy();
}

void ExternalSWF::cacheObjectAsBmpMatrix(const std::shared_ptr<platform::DisplayObject>&) {}

void ExternalSWF::quit() {
    platform::Application::requestExit(0);
}

// This and the queries below may be called before setup: the paths are then empty and both
// position tests are false.
std::string ExternalSWF::path() const {
    return pathManager ? pathManager->path() : "";
}
std::string ExternalSWF::pathToParent() const {
    return pathManager ? pathManager->pathToParent() : "";
}
std::string ExternalSWF::pathToPrevious() const {
    return pathManager ? pathManager->pathToPrevious() : "";
}
std::string ExternalSWF::pathToNext() const {
    return pathManager ? pathManager->pathToNext() : "";
}
bool ExternalSWF::isFirst() const {
    return pathManager && pathManager->isFirst();
}
bool ExternalSWF::isLast() const {
    return pathManager && pathManager->isLast();
}

// Reads the movie's own props clip, not the shared settings; before the clip has been taken the
// answer is an empty value.
platform::Value ExternalSWF::getProp(const std::string& name) const {
    return props ? props->getProp(name) : platform::Value();
}

}  // namespace orvo::vellix::swf
