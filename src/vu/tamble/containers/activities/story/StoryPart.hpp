#pragma once

#include <memory>
#include <vector>

#include "orvo/vellix/display/components/ControllerWithPH.hpp"
#include "vu/tamble/containers/activities/story/ImageWithSound.hpp"
#include "vu/tamble/containers/activities/story/StoryBubble.hpp"
#include "vu/tamble/display/components/buttons/ReturnButton.hpp"

namespace vu::tamble::containers::activities::story {

// One panel of a story. Unfocused it is a picture a child taps ("selected"); focused (zoomed in) it shows
// its return button and bubbles and narrates the bubbles one after another, then shows its sound spots
// and lets every bubble be replayed. The return button stops everything and sends "deselected".
class StoryPart : public orvo::vellix::display::components::ControllerWithPH {
public:
    void setFocused(bool focused);
    bool isFocused() const { return _isFocused; }

    const std::vector<std::shared_ptr<StoryBubble>>& bubbles() const { return _bubbles; }
    const std::vector<std::shared_ptr<ImageWithSound>>& imagesWithSounds() const { return _imagesWithSounds; }
    const std::shared_ptr<display::components::buttons::ReturnButton>& returnButton() const { return _returnButton; }
    int currentBubbleIndex() const { return _currentBubbleIndex; }

    void destroy() override;

protected:
    void initWithComponents() override;

private:
    void focusChanged();
    void clicked(platform::Event& event);
    void narrationComplete(platform::Event& event);
    void bubbleSelected(platform::Event& event);
    void imageClicked(platform::Event& event);
    void unfocus(platform::Event& event);
    void stopBubbles(const StoryBubble* except = nullptr);
    void setBubblesVisibility(bool visible);
    void activateBubbles(bool on);
    void activateImagesWithSounds(bool on);

    std::shared_ptr<display::components::buttons::ReturnButton> _returnButton;
    std::vector<std::shared_ptr<ImageWithSound>> _imagesWithSounds;
    std::vector<std::shared_ptr<StoryBubble>> _bubbles;
    bool _isFocused = false;
    int _currentBubbleIndex = 0;
};

}  // namespace vu::tamble::containers::activities::story
