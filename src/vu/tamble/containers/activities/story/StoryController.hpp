#pragma once

#include <memory>
#include <vector>

#include "orvo/vellix/display/components/ControllerWithPH.hpp"
#include "platform/display/Geometry.hpp"
#include "vu/tamble/containers/activities/story/StoryPart.hpp"

namespace vu::tamble::containers::activities::story {

// A story page of panels. A tapped panel is zoomed into the area the whole story takes (0.8 s, with a
// slight overshoot), filling its width or its height, whichever fits tighter; its return button zooms back
// out (0.8 s, with a slight swing back first). One zoom at a time: requests during a zoom are ignored.
class StoryController : public orvo::vellix::display::components::ControllerWithPH {
public:
    static constexpr double ZOOM_SECONDS = 0.8;

    // Where the controller ends for a panel at (px, py), its centre, of that size, inside bounds b.
    struct Zoom {
        double x, y, scale;
    };
    static Zoom zoomFor(const platform::Rect& b, double px, double py, double pw, double ph);

    void refresh() override;
    void destroy() override;

    const std::vector<std::shared_ptr<StoryPart>>& parts() const { return _parts; }
    const platform::Rect& scaleBounds() const { return _scaleBounds; }
    bool isTweening() const { return _isTweening; }

protected:
    void initWithComponents() override;

private:
    void partRequest(platform::Event& event);
    void focusOnPart(const std::shared_ptr<StoryPart>& part);
    void unfocusFromPart(const std::shared_ptr<StoryPart>& part);
    void partFocused(const std::shared_ptr<StoryPart>& part);
    void partUnfocused(const std::shared_ptr<StoryPart>& part);
    void setPartsVisibility(bool visible, const StoryPart* except = nullptr);

    std::vector<std::shared_ptr<StoryPart>> _parts;
    platform::Rect _scaleBounds;
    platform::Point _initPosition;
    bool _isTweening = false;
    bool _destroyed = false;
};

}  // namespace vu::tamble::containers::activities::story
