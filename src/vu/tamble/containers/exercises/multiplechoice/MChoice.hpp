#pragma once

#include <memory>
#include <string>
#include <vector>

#include "orvo/vellix/display/components/buttons/ButtonWithContent.hpp"
#include "platform/core/Scheduler.hpp"

namespace vu::tamble::containers::exercises::multiplechoice {

// One choice of a row: a picture whose first clip shows it plain (frame 1) or marked as found (frame 2).
// A pick shows the verdict: right ones are marked, glow green and lock; wrong ones stay plain, glow red
// and stay pickable. The glow goes 1.5 s after the earliest pick still pending, or at a reset.
class MChoice : public orvo::vellix::display::components::buttons::ButtonWithContent {
public:
    static constexpr double GLOW_MS = 1500;

    bool isCorrect = false;
    bool isSolved = false;
    std::string sound;  // the file of a right choice, set by its row; empty otherwise

    void setView(bool marked);
    void indicateChoice();
    // The glow goes and every pending glow timer with it; the mark stays.
    void reset();
    void refresh() override;
    void destroy() override;

    const std::shared_ptr<platform::TimelineClip>& content() const { return _content; }
    bool isGlowing() const { return !filters().empty(); }

protected:
    void initWithComponents() override;

private:
    void cancelGlowTimers();

    std::shared_ptr<platform::TimelineClip> _content;
    std::vector<platform::TimerId> _glowTimers;
};

}  // namespace vu::tamble::containers::exercises::multiplechoice
