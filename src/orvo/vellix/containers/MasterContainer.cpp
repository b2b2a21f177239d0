/*
 * Keeps one content movie beneath a button bar and ties the two together. setSWF places a movie
 * and waits for its ACTIVATE event; swfActivated then sets the bar up from it, and
 * buttonBarRequest turns the bar's later events into navigation calls, a refresh or page turns on
 * that same movie. Call removeSWF before the next setSWF, because setSWF overwrites the swf
 * pointer without taking the former movie off the display list.
 */
#include "orvo/vellix/containers/MasterContainer.hpp"

#include "orvo/consts/OS.hpp"
#include "orvo/utils/ZoomManager.hpp"
#include "orvo/vellix/consts/ButtonBarButtons.hpp"
#include "orvo/vellix/consts/CommonProps.hpp"
#include "orvo/vellix/events/ButtonBarEvent.hpp"
#include "orvo/vellix/library/LibraryManager.hpp"
#include "orvo/vellix/swf/ExternalSWF.hpp"
#include "orvo/vellix/utils/AppPropsManager.hpp"
#include "orvo/vellix/utils/AudioManager.hpp"
#include "orvo/vellix/utils/NavigationManager.hpp"
#include "orvo/vellix/utils/RefreshManager.hpp"
#include "platform/core/Error.hpp"

namespace orvo::vellix::containers {

using consts::ButtonBarButtons;
using consts::CommonProps;
using vellix::utils::AppPropsManager;
using vellix::utils::NavigationManager;

namespace {

bool settingIs(const char* name, const platform::Value& expected) {
    return AppPropsManager::getProp(name) == expected;
}

// Casts sideways from the movie interface to the display class. The result is null for a null
// movie or one that is no display object, and removeSWF and setSWF both return early on that.
std::shared_ptr<platform::DisplayObject> displayOf(const std::shared_ptr<interfaces::IExternalSWF>& movie) {
    return std::dynamic_pointer_cast<platform::DisplayObject>(movie);
}

}  // namespace

MasterContainer::MasterContainer() {
    // Made through the construction context the container is already shared here; made otherwise it
    // registers when it reaches the stage.
    if (!weak_from_this().expired()) initNavigation();
}

MasterContainer::~MasterContainer() = default;

void MasterContainer::initNavigation() {
    // Keeps initWithStage from registering a second time when the constructor has already done so.
    _navigationInitialised = true;
    NavigationManager::init(sharedAs<interfaces::IMasterContainer>());
}

void MasterContainer::initWithStage(platform::Event* event) {
    CoreSWF::initWithStage(event);
    if (!_navigationInitialised) initNavigation();
    auto component = library::LibraryManager::getObject(componentIdentifier("BUTTONBAR"));
    buttonBar = std::dynamic_pointer_cast<interfaces::IButtonBar>(component);
    auto bar = std::dynamic_pointer_cast<CoreMC>(component);
    // The component must answer to both types: IButtonBar to set its buttons, CoreMC to listen to
    // it and place it. A lookup that gave null ends here too, since casting null gives null.
    if (!buttonBar || !bar) throw platform::Error("The component library's BUTTONBAR is no button bar");
    bar->addEventListener(events::ButtonBarEvent::BUTTON_INTERACTION, sharedAs<MasterContainer>(),
                          &MasterContainer::buttonBarRequest);
    addChild(bar);
}

void MasterContainer::removeSWF() {
    if (!swf) return;
    auto movie = displayOf(swf);
    // A movie kept on iOS and already taken off has nothing left to remove.
    if (!movie || movie->parent().get() != this) return;
    if (buttonBar) buttonBar->deactivateAllButtons();
    removeChild(movie);
    // Off iOS the movie is destroyed and swf becomes null, so a second call ends at the first
    // check. On iOS the movie is only deactivated and swf still points to it: getSWF goes on
    // returning it, and the parent check above ends a second call.
    if (!settingIs(CommonProps::OS, platform::Value(orvo::consts::OS::IOS))) {
        swf->destroy();
        swf.reset();
    } else {
        swf->deactivate();
    }
    vellix::utils::AudioManager::clear();
}

void MasterContainer::setSWF(const std::shared_ptr<interfaces::IExternalSWF>& movie) {
    auto object = displayOf(movie);
    if (!object) return;
    // Set, and listened to, before the movie joins the display list, so an ACTIVATE sent while it
    // is being added is heard and its sender already equals swf.
    swf = movie;
    if (auto clip = std::dynamic_pointer_cast<CoreMC>(object))
        clip->addEventListener(swf::ExternalSWF::ACTIVATE, sharedAs<MasterContainer>(),
                               &MasterContainer::swfActivated);
    // Index 0 puts the movie under the bar, which initWithStage adds as a child of the same
    // container.
    addChildAt(object, 0);
    if (settingIs(CommonProps::HAS_TOUCHSCREEN, platform::Value(true))) attachZoomManager();
}

void MasterContainer::attachZoomManager() {
    // The former manager was built for the previous movie, so it is wound up and replaced rather
    // than aimed at the new one.
    if (_zoomManager) {
        _zoomManager->resetTarget();
        _zoomManager->destroy();
    }
    _zoomManager = std::make_shared<orvo::utils::ZoomManager>(
        displayOf(swf),
        platform::Rect::of(0, 0, numberProp(CommonProps::WIDTH), numberProp(CommonProps::SWF_HEIGHT)));
    _zoomManager->activate();
}

void MasterContainer::swfActivated(platform::Event& event) {
    auto sender = std::dynamic_pointer_cast<interfaces::IExternalSWF>(event.target());
    // Heard once per placement: setSWF adds the listener again each time it shows a movie, a kept
    // one included.
    if (auto clip = std::dynamic_pointer_cast<CoreMC>(event.target()))
        clip->removeEventListener(swf::ExternalSWF::ACTIVATE, this);
    // Only the movie on show sets the bar up.
    if (!sender || sender != swf || !buttonBar) return;
    buttonBar->setupWithSWF(swf);
    // Assumes the movie opens on its first page: nothing before it, at least one page after it.
    if (swf->numPages() > 1) buttonBar->updateInternalNaviButtons(false, true);
}

void MasterContainer::buttonBarRequest(platform::Event& event) {
    switch (events::ButtonBarEvent::buttonOf(event)) {
        case ButtonBarButtons::HOME:
            NavigationManager::commonLocationRequest(NavigationManager::LOCATION_HOME);
            break;
        case ButtonBarButtons::BACK:
            NavigationManager::commonLocationRequest(NavigationManager::LOCATION_BACK);
            break;
        case ButtonBarButtons::PREV:
            NavigationManager::commonLocationRequest(NavigationManager::LOCATION_PREV);
            break;
        case ButtonBarButtons::NEXT:
            NavigationManager::commonLocationRequest(NavigationManager::LOCATION_NEXT);
            break;
        case ButtonBarButtons::REFRESH:
            vellix::utils::AudioManager::stopAll();
            vellix::utils::RefreshManager::refreshRequest();
            break;
        case ButtonBarButtons::INT_PREV:
            turnPage(-1);
            break;
        case ButtonBarButtons::INT_NEXT:
            turnPage(+1);
            break;
        // Other identifiers, such as WORDLIST and AUDIOPLAYER, are ignored here.
        default:
            break;
    }
}

void MasterContainer::turnPage(int step) {
    if (!swf) return;
    swf->gotoPage(swf->currentPage() + step);
    // Read back from the movie after the move, so the buttons follow the page it really reached.
    // Pages count from 1: going from page 2 to 3 of 3 passes true for the previous button (3 > 1)
    // and false for the next one (3 < 3 fails).
    if (buttonBar)
        buttonBar->updateInternalNaviButtons(swf->currentPage() > 1, swf->currentPage() < swf->numPages());
}

void MasterContainer::homeFailed() {
    // removeSWF deactivates the whole bar, and it is set up again only when a new movie activates.
    if (buttonBar) buttonBar->activateButtonWithID(ButtonBarButtons::HOME);
}

}  // namespace orvo::vellix::containers
