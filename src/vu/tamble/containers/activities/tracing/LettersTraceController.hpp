#pragma once

#include <memory>
#include <string>
#include <vector>

#include "orvo/vellix/display/components/ControllerWithPH.hpp"
#include "platform/display/TimelineClip.hpp"

namespace vu::tamble::containers::activities::tracing {

// A letter written by its writing clips, one after another, on a tap. Only one controller of the page
// writes at a time: when one starts, a letter still being written is finished at once, written letters
// stay written and untouched ones stay untouched. A written letter takes no taps until the page is
// refreshed.
class LettersTraceController : public orvo::vellix::display::components::ControllerWithPH {
public:
    LettersTraceController();

    static void register_(const std::shared_ptr<LettersTraceController>& controller);
    static void unregister(const LettersTraceController* controller);
    static void traceTakeOver(const LettersTraceController* controller);
    // The living controllers, in order of creation.
    static std::vector<std::shared_ptr<LettersTraceController>> controllers();

    void setSound(std::string sound) { this->sound = std::move(sound); }

    void activate() override;
    void deactivate() override;
    // Completes the writing at once and takes no more taps.
    void finalize();
    void refresh() override;
    void destroy() override;

    const std::vector<std::shared_ptr<platform::TimelineClip>>& letters() const { return _letters; }
    int current() const { return _current; }

    bool isAnimating = false;
    std::string sound;

protected:
    void initWithComponents() override;

private:
    void clicked(platform::Event& event);
    void letterFinished();
    void addFrameScripts();
    void removeFrameScripts();

    std::vector<std::shared_ptr<platform::TimelineClip>> _letters;
    int _current = 0;
    bool _registered = false;

    static inline std::vector<std::weak_ptr<LettersTraceController>> _controllers;
};

}  // namespace vu::tamble::containers::activities::tracing
