#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "orvo/vellix/display/components/buttons/ButtonWithContent.hpp"
#include "platform/core/Value.hpp"
#include "vu/tamble/containers/exercises/tap/TapAnswer.hpp"
#include "vu/tamble/interfaces/ISolvable.hpp"

namespace vu::tamble::containers::exercises::tap {

// A place an answer's copy goes. It accepts one answer id, or any of a list (each with its own sound); it
// is solved while it holds a copy, or always when it is an orphan. A slot holding a copy ignores taps, so a
// second copy can never land on it.
class TapSlot : public orvo::vellix::display::components::buttons::ButtonWithContent,
                public virtual interfaces::ISolvable {
public:
    bool isOrphan = false;

    // Either `id` with optional `sound` and `isOrphan`, or `ids` with `sounds`, one per id.
    void setSettings(const platform::Record& settings);

    bool hasID(uint32_t x) const;
    // The slot's own sound; else the sound of the id it holds; else none.
    std::string sound() const;
    bool isSolved() const override { return isOrphan || _answerClone != nullptr; }
    void setDelegate(const std::shared_ptr<interfaces::IExerciseDelegate>& delegate) override {
        _delegate = delegate;
    }

    void bindWithAnswer(const std::shared_ptr<TapAnswer>& answer,
                        const std::shared_ptr<platform::TimelineClip>& copy);
    // Gives a held copy back to its answer and reports; nothing when empty.
    void unbindFromAnswer();
    void enable();
    void disable();
    void refresh() override;
    void destroy() override;

    const std::shared_ptr<platform::TimelineClip>& heldCopy() const { return _answerClone; }

protected:
    void mouseClick(platform::Event& event) override;

    std::shared_ptr<TapAnswer> _answer;
    std::shared_ptr<platform::TimelineClip> _answerClone;

private:
    void report();

    uint32_t _id = 0;
    std::vector<uint32_t> _ids;
    std::vector<std::string> _sounds;
    std::string _sound;
    std::weak_ptr<interfaces::IExerciseDelegate> _delegate;
};

}  // namespace vu::tamble::containers::exercises::tap
