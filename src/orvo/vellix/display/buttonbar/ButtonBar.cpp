/*
 * Pairs the clip's buttons with identifiers purely by index: buttons[i] stands for
 * buttonsOrder[i]. Activating a button adds a tap listener and starts its show behaviour,
 * deactivating it undoes both, and a tap is traced back to its index and sent out as one
 * ButtonBarEvent. setupWithSWF only works out and stores the identifiers a movie allows; showing
 * them is a separate step through setActiveButtons or the single-button calls.
 */
#include "orvo/vellix/display/buttonbar/ButtonBar.hpp"

#include <algorithm>
#include <typeinfo>

#include "orvo/display/components/buttons/events/ButtonEvent.hpp"
#include "orvo/enum/states/ButtonState.hpp"
#include "orvo/utils/AbstractClassEnforcer.hpp"
#include "orvo/vellix/consts/ButtonBarButtons.hpp"
#include "orvo/vellix/consts/CommonProps.hpp"
#include "orvo/vellix/events/ButtonBarEvent.hpp"

namespace orvo::vellix::display::buttonbar {

using consts::ButtonBarButtons;
using consts::CommonProps;
using orvo::display::components::buttons::events::ButtonEvent;
using orvo::enum_::states::ButtonState;

namespace {

// A setting the movie's props clip does not set counts as false.
bool isSet(const interfaces::IExternalSWF& swf, const char* name) {
    // A value of another type, such as the number 1 or the text "true", counts as false too;
    // asBool is reached only for a real boolean.
    platform::Value value = swf.getProp(name);
    return value.isBool() && value.asBool();
}

}  // namespace

// An identifier put in the middle would shift the pairing of the later buttons: one placed before
// NEXT would take over the fourth button and push NEXT to the fifth.
ButtonBar::ButtonBar()
    : buttonsOrder{ButtonBarButtons::HOME,    ButtonBarButtons::BACK,    ButtonBarButtons::PREV,
                   ButtonBarButtons::NEXT,    ButtonBarButtons::REFRESH, ButtonBarButtons::INT_PREV,
                   ButtonBarButtons::INT_NEXT} {
    ButtonBar::initButtons();
}

void ButtonBar::enforceAbstractClasses() const {
    CoreMC::enforceAbstractClasses();
    orvo::utils::AbstractClassEnforcer::checkInstanciation(*this, typeid(ButtonBar));
}

void ButtonBar::initButtons() {
    buttons.clear();
    collectChildrenToVector(buttons);
}

int ButtonBar::positionOf(int id) const {
    auto it = std::find(buttonsOrder.begin(), buttonsOrder.end(), id);
    return it == buttonsOrder.end() ? -1 : static_cast<int>(it - buttonsOrder.begin());
}

// Gives null in two cases: the identifier has no position, or its position lies past the buttons
// found. With five buttons in the clip, INT_PREV has position 5 and gives null.
std::shared_ptr<interfaces::IButtonBarButton> ButtonBar::buttonWithID(int id) const {
    const int position = positionOf(id);
    if (position < 0 || static_cast<size_t>(position) >= buttons.size()) return nullptr;
    return buttons[static_cast<size_t>(position)];
}

// Adding and removing the listener both ask here, so a button's isToggle must not change while it
// is active; otherwise the removal would name the other event type and leave the old listener in
// place.
const char* ButtonBar::tapType(const interfaces::IButtonBarButton& button) {
    return button.isToggle() ? ButtonEvent::PRESSED : ButtonEvent::CLICKED;
}

// Positions past the buttons the clip holds are ignored: such a bar is faulty artwork, not a reason to fail.
void ButtonBar::activateButton(size_t position) {
    if (position >= buttons.size()) return;
    const auto& button = buttons[position];
    if (auto clip = std::dynamic_pointer_cast<CoreMC>(button)) {
        // The bar holds its buttons, so the listener holds the bar only weakly to avoid an
        // ownership cycle. The last argument is the key by which deactivateButton finds the
        // listener again.
        clip->addEventListener(
            tapType(*button),
            [weak = weakAs<ButtonBar>()](platform::Event& e) {
                if (auto self = weak.lock()) self->buttonInteraction(e);
            },
            this);
    }
    button->animationInit();
}

void ButtonBar::deactivateButton(size_t position) {
    if (position >= buttons.size()) return;
    const auto& button = buttons[position];
    if (auto clip = std::dynamic_pointer_cast<CoreMC>(button))
        clip->removeEventListener(tapType(*button), this);
    button->animationTerminate();
}

void ButtonBar::activateButtonWithID(int id) {
    const int position = positionOf(id);
    if (position >= 0) activateButton(static_cast<size_t>(position));
}

void ButtonBar::deactivateButtonWithID(int id) {
    const int position = positionOf(id);
    if (position >= 0) deactivateButton(static_cast<size_t>(position));
}

// Walks the whole order, so buttons not listed are hidden as well; duplicates and unknown
// identifiers in `ids` have no effect. With {HOME, NEXT}, positions 0 and 3 are activated and 1,
// 2, 4, 5 and 6 deactivated, plus whatever a subclass appended.
void ButtonBar::setActiveButtons(const std::vector<int>& ids) {
    for (size_t i = 0; i < buttonsOrder.size(); ++i) {
        if (std::find(ids.begin(), ids.end(), buttonsOrder[i]) != ids.end())
            activateButton(i);
        else
            deactivateButton(i);
    }
}

void ButtonBar::deactivateAllButtons() {
    // Runs over the buttons rather than the order, so one that has no identifier is hidden too.
    // The stored activeButtons stay as they were.
    for (size_t i = 0; i < buttons.size(); ++i) deactivateButton(i);
}

// A movie that disables nothing, has a next neighbour but no previous one, and holds a single page
// gives HOME, BACK, NEXT, REFRESH.
std::vector<int> ButtonBar::setupWithSWF(const std::shared_ptr<interfaces::IExternalSWF>& swf) {
    std::vector<int> ids;
    // Without a movie the stored list is emptied too, so the choice made for an earlier movie does
    // not linger.
    if (!swf) return activeButtons = ids;
    if (!isSet(*swf, CommonProps::HOME_DISABLED)) ids.push_back(ButtonBarButtons::HOME);
    if (!isSet(*swf, CommonProps::BACK_DISABLED)) ids.push_back(ButtonBarButtons::BACK);
    if (!swf->pathToPrevious().empty()) ids.push_back(ButtonBarButtons::PREV);
    if (!swf->pathToNext().empty()) ids.push_back(ButtonBarButtons::NEXT);
    if (!isSet(*swf, CommonProps::REFRESH_DISABLED)) ids.push_back(ButtonBarButtons::REFRESH);
    if (swf->numPages() > 1) {
        ids.push_back(ButtonBarButtons::INT_PREV);
        ids.push_back(ButtonBarButtons::INT_NEXT);
    }
    return activeButtons = ids;
}

// Touches just the two page buttons and leaves activeButtons alone. On a bar whose clip lacks
// them, the position checks turn these calls into no-ops.
void ButtonBar::updateInternalNaviButtons(bool previous, bool next) {
    if (previous)
        activateButtonWithID(ButtonBarButtons::INT_PREV);
    else
        deactivateButtonWithID(ButtonBarButtons::INT_PREV);
    if (next)
        activateButtonWithID(ButtonBarButtons::INT_NEXT);
    else
        deactivateButtonWithID(ButtonBarButtons::INT_NEXT);
}

void ButtonBar::buttonInteraction(platform::Event& event) {
    auto sender = event.target();
    // Both limits are needed: a button past the end of the order has no identifier to report.
    for (size_t i = 0; i < buttons.size() && i < buttonsOrder.size(); ++i) {
        auto clip = std::dynamic_pointer_cast<platform::EventDispatcher>(buttons[i]);
        if (!clip || clip != sender) continue;
        // The state is read before the event goes out, as a listener may change the button. The
        // loop ends right after the dispatch, so one tap gives one event.
        const bool isDown = buttons[i]->state() == ButtonState::DOWN;
        dispatchEvent(events::ButtonBarEvent(events::ButtonBarEvent::BUTTON_INTERACTION,
                                             events::ButtonBarEvent::dataFor(buttonsOrder[i], isDown)));
        return;
    }
}

}  // namespace orvo::vellix::display::buttonbar
