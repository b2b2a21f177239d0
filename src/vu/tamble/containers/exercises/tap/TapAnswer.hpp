#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "orvo/vellix/display/components/buttons/ButtonWithContent.hpp"
#include "platform/core/Value.hpp"

namespace vu::tamble::containers::exercises::tap {

// An answer picture of a tap-to-match exercise. A tap toggles its selection (a blue glow on the picture);
// matched into a slot, it hands out a fresh copy of its picture. A single-use answer is used up by its
// first copy (grey, no taps) until the exercise is cleared; a multi-use one gives any number.
class TapAnswer : public orvo::vellix::display::components::buttons::ButtonWithContent {
public:
    uint32_t id = 0;
    bool hasMultiClones = false;
    bool isOrphan = false;

    // Fields `id`, optional `hasMultiClones` and `isOrphan`.
    virtual void setSettings(const platform::Record& settings);

    virtual void select();
    void deselect();
    // A copy of the picture, the last one given back first; a single-use answer is disabled first.
    std::shared_ptr<platform::TimelineClip> getClone();
    // Takes the copy off the screen and keeps it for reuse; the answer stays as it is.
    void returnClone(const std::shared_ptr<platform::TimelineClip>& copy);
    void enable();
    void disable();
    void refresh() override;
    void destroy() override;

    bool isSelected() const { return _isSelected; }
    bool isDisabled() const { return _isDisabled; }
    const std::shared_ptr<platform::TimelineClip>& content() const { return _content; }

protected:
    void initWithComponents() override;
    void mouseClick(platform::Event& event) override;

    std::shared_ptr<platform::TimelineClip> _content;
    bool _isSelected = false;
    bool _isDisabled = false;

private:
    std::vector<std::shared_ptr<platform::TimelineClip>> _pool;
};

}  // namespace vu::tamble::containers::exercises::tap
