#pragma once

#include <memory>
#include <vector>

#include "orvo/display/core/CoreMC.hpp"
#include "orvo/vellix/interfaces/IButtonBar.hpp"
#include "orvo/vellix/interfaces/IButtonBarButton.hpp"

namespace orvo::vellix::display::buttonbar {

// The framework's bar of navigation buttons. Its clip holds its bar buttons in the order of
// `buttonsOrder` (home, back, previous, next, refresh, previous page, next page, then what a subclass
// appends); any other children may stand anywhere. The bar shows and listens to the buttons it is told to,
// hides the others through their behaviours, chooses the buttons a movie allows, and reports every tap of
// a shown button as "buttonInteraction" with the button's identifier. It navigates nowhere itself.
//
// Abstract. The base constructor collects the buttons with its own initButtons; a C++ base constructor
// cannot reach an override, so a subclass that overrides initButtons calls it first thing in its own
// constructor (the override starts with the base step).
class ButtonBar : public orvo::display::core::CoreMC, public interfaces::IButtonBar {
public:
    ButtonBar();

    void activateButtonWithID(int id) override;
    void deactivateButtonWithID(int id) override;
    void deactivateAllButtons() override;
    // The base only chooses: home, back and refresh unless the movie's settings disable them, previous and
    // next when those neighbours exist, the page buttons when it has more than one page.
    std::vector<int> setupWithSWF(const std::shared_ptr<interfaces::IExternalSWF>& swf) override;
    void updateInternalNaviButtons(bool previous, bool next) override;

    const std::vector<std::shared_ptr<interfaces::IButtonBarButton>>& getButtons() const { return buttons; }
    const std::vector<int>& getButtonsOrder() const { return buttonsOrder; }
    // The button standing for an identifier; null when the bar has none for it.
    std::shared_ptr<interfaces::IButtonBarButton> buttonWithID(int id) const;

protected:
    void enforceAbstractClasses() const override;

    virtual void initButtons();
    virtual void activateButton(size_t position);
    virtual void deactivateButton(size_t position);
    virtual void setActiveButtons(const std::vector<int>& ids);
    virtual void buttonInteraction(platform::Event& event);

    // The position of an identifier in `buttonsOrder`, or -1.
    int positionOf(int id) const;

    std::vector<std::shared_ptr<interfaces::IButtonBarButton>> buttons;
    std::vector<int> buttonsOrder;
    std::vector<int> activeButtons;

private:
    static const char* tapType(const interfaces::IButtonBarButton& button);
};

}  // namespace orvo::vellix::display::buttonbar
