#include "vu/tamble/display/buttonbar/TambleButtonBar.hpp"

#include <string>

#include "orvo/display/components/buttons/events/ButtonEvent.hpp"
#include "orvo/vellix/consts/ButtonBarButtons.hpp"
#include "orvo/vellix/consts/CommonProps.hpp"
#include "orvo/vellix/utils/AppPropsManager.hpp"
#include "orvo/vellix/utils/NavigationManager.hpp"
#include "platform/core/Runtime.hpp"
#include "platform/display/Container.hpp"
#include "platform/movie/ClassRegistry.hpp"
#include "platform/tween/Tween.hpp"
#include "vu/tamble/display/buttonbar/buttons/ButtonBarNaviButton.hpp"
#include "vu/tamble/display/buttonbar/buttons/SubMenuButton.hpp"
#include "vu/tamble/display/components/audioplayer/TambleAudioPlayer.hpp"

namespace vu::tamble::display::buttonbar {

using orvo::display::components::buttons::events::ButtonEvent;
using orvo::vellix::consts::ButtonBarButtons;
using orvo::vellix::consts::CommonProps;
using orvo::vellix::utils::AppPropsManager;

TambleButtonBar::TambleButtonBar() {
    // The base constructor collected the bar buttons; this class's own collection comes next.
    TambleButtonBar::initButtons();
    setY(Y_DEFAULT);
    buttonsOrder.push_back(ButtonBarButtons::AUDIOPLAYER);
    // Made by name, so it gets its library artwork; it puts itself in the sound manager's player slot.
    audioPlayer = std::dynamic_pointer_cast<components::audioplayer::TambleAudioPlayer>(
        platform::ClassRegistry::instance().create(AUDIO_PLAYER_CLASS));
}

void TambleButtonBar::initWithStage(platform::Event* event) {
    ButtonBar::initWithStage(event);
    platform::Tween::afterKillAll(sharedAs<platform::DisplayObject>(), [weak = weakAs<TambleButtonBar>()] {
        if (auto self = weak.lock()) self->standWhereStateSays();
    });
}

void TambleButtonBar::initButtons() {
    ButtonBar::initButtons();
    buttonShown.assign(buttons.size(), false);
    subMenuButton = getFirstChildOfType<buttons::SubMenuButton>();
    if (subMenuButton)
        subMenuButton->addEventListener(ButtonEvent::CLICKED, sharedAs<TambleButtonBar>(),
                                        &TambleButtonBar::toggleSubMenu);
    naviButtons.clear();
    collectChildrenToVector(naviButtons);
    for (const auto& button : naviButtons) {
        button->addEventListener(
            ButtonEvent::CLICKED,
            [weak = weakAs<TambleButtonBar>(), which = button.get()](platform::Event&) {
                if (auto self = weak.lock()) self->naviButtonClicked(which);
            },
            this);
    }
}

void TambleButtonBar::toggleSubMenu(platform::Event&) {
    setSubMenuVisibility(!subMenuVisible);
}

void TambleButtonBar::naviButtonClicked(const buttons::ButtonBarNaviButton* button) {
    for (size_t i = 0; i < naviButtons.size() && i < NAVI_BUTTONS_PATHS.size(); ++i) {
        if (naviButtons[i].get() != button) continue;
        // From the content root, whatever movie is shown.
        const std::string path = AppPropsManager::getProp(CommonProps::EXTERNAL_SWF_FOLDER).asText() + "/" +
                                 NAVI_BUTTONS_PATHS[i] + "/" +
                                 AppPropsManager::getProp(CommonProps::DEFAULT_SWF_NAME).asText();
        orvo::vellix::utils::NavigationManager::loadSWFWithPath(path);
        break;
    }
    setSubMenuVisibility(false);
}

void TambleButtonBar::setSubMenuVisibility(bool visible) {
    subMenuVisible = visible;
    platform::Tween::to(sharedAs<platform::DisplayObject>(), SUBMENU_TIME,
                        {{"y", visible ? Y_SUBMENU : Y_DEFAULT}});
    setBarButtonsVisibility(!visible);
    if (auto container = parent()) container->addChild(sharedAs<platform::DisplayObject>());
}

// A button the bar has hidden is at scale 0, so it stays out of sight whichever way its flag is set.
void TambleButtonBar::setBarButtonsVisibility(bool visible) {
    for (const auto& button : buttons)
        if (auto object = std::dynamic_pointer_cast<platform::DisplayObject>(button))
            object->setVisible(visible);
    if (audioPlayer && audioPlayer->isActivated()) audioPlayer->setVisible(visible);
}

std::vector<int> TambleButtonBar::setupWithSWF(
    const std::shared_ptr<orvo::vellix::interfaces::IExternalSWF>& swf) {
    std::vector<int> ids = ButtonBar::setupWithSWF(swf);
    const bool hasPageAudio = swf && !swf->getProp(CommonProps::AUDIO).isNull();
    if (hasPageAudio) {
        ids.push_back(ButtonBarButtons::AUDIOPLAYER);
        if (audioPlayer) addChild(audioPlayer);
    } else if (audioPlayer) {
        audioPlayer->deactivate();
        if (audioPlayer->parent().get() == this) removeChild(audioPlayer);
    }
    setActiveButtons(ids);
    activeButtons = ids;
    movieShownAtMs = platform::Runtime::current().scheduler().nowMs();
    return ids;
}

void TambleButtonBar::activateButton(size_t position) {
    ButtonBar::activateButton(position);
    if (position < buttonShown.size()) buttonShown[position] = true;
}

void TambleButtonBar::deactivateButton(size_t position) {
    ButtonBar::deactivateButton(position);
    if (position < buttonShown.size()) buttonShown[position] = false;
}

// Each move goes on from where the stop left it: the bar to its sub-menu's place, each button in or out
// as the bar shows it, the player up or down as it is open or closed; then the sub-menu hides what it hides.
void TambleButtonBar::standWhereStateSays() {
    const double y = subMenuVisible ? Y_SUBMENU : Y_DEFAULT;
    if (this->y() != y) platform::Tween::to(sharedAs<platform::DisplayObject>(), SUBMENU_TIME, {{"y", y}});
    for (size_t i = 0; i < buttons.size() && i < buttonShown.size(); ++i) {
        if (buttonShown[i])
            buttons[i]->animationInit();
        else
            buttons[i]->animationTerminate();
    }
    if (audioPlayer) audioPlayer->standWhereStateSays();
    setBarButtonsVisibility(!subMenuVisible);
}

void TambleButtonBar::toggleAudioPlayer() {
    if (!audioPlayer) return;
    if (audioPlayer->isActivated())
        audioPlayer->deactivate();
    else
        audioPlayer->activate();
}

void TambleButtonBar::buttonInteraction(platform::Event& event) {
    // A tap this soon after the movie came was meant for the movie before it (a double tap on "next").
    if (platform::Runtime::current().scheduler().nowMs() - movieShownAtMs < TAP_GUARD_MS) return;
    auto sender = event.target();
    auto player =
        std::dynamic_pointer_cast<platform::EventDispatcher>(buttonWithID(ButtonBarButtons::AUDIOPLAYER));
    if (player && player == sender) toggleAudioPlayer();
    ButtonBar::buttonInteraction(event);
}

}  // namespace vu::tamble::display::buttonbar
