/*
 * Joins a palette to a set of colourable areas: a tap on an area reads the picked colour and hands
 * both to colorableSelected, which the judging kinds override. initWithComponents finds the
 * palette and the areas among the children and then arms them. Areas are armed and disarmed as a
 * group, apart from the exercise's own activation, so that tapping can be closed and opened again
 * while the exercise stays active.
 */
#include "vu/tamble/containers/exercises/color/ColorExercise.hpp"

#include "orvo/display/components/buttons/events/ButtonEvent.hpp"
#include "orvo/vellix/utils/AudioManager.hpp"
#include "platform/core/Log.hpp"

namespace vu::tamble::containers::exercises::color {

using orvo::display::components::buttons::events::ButtonEvent;
using orvo::vellix::utils::AudioManager;

void ColorExercise::initWithComponents() {
    TambleExercise::initWithComponents();
    palette = getFirstChildOfType<ColorPalette>();
    if (!palette) platform::Log::error("ColorExercise: no ColorPalette among its children");
    _colorables.clear();
    // Solvable children of other types are passed over here but stay in solvables, so they still
    // count for the solution.
    for (const auto& item : solvables)
        if (auto area = std::dynamic_pointer_cast<ColorableObject>(item)) _colorables.push_back(area);
    // Last, because activation works on the palette and the areas gathered above.
    activate();
}

void ColorExercise::activate() {
    if (_isActivated) return;
    if (palette) palette->activate();
    activateColorables();
    TambleExercise::activate();
}

void ColorExercise::activateColorables() {
    // The area keeps this listener, so a strong handle to the area inside it would keep the area
    // alive by itself. With weak handles, a tap does nothing once either side is gone.
    std::weak_ptr<ColorExercise> weak = sharedAs<ColorExercise>();
    for (const auto& area : _colorables) {
        std::weak_ptr<ColorableObject> weakArea = area;
        // One listener per type: arming an armed area again keeps its first listener.
        area->addEventListener(
            ButtonEvent::CLICKED,
            [weak, weakArea](platform::Event&) {
                auto self = weak.lock();
                auto tapped = weakArea.lock();
                if (self && tapped) self->colorableSelected(*tapped);
            },
            this);
        area->activate();
    }
}

void ColorExercise::deactivateColorables() {
    for (const auto& area : _colorables) {
        area->removeEventListener(ButtonEvent::CLICKED, this);
        area->deactivate();
    }
}

uint32_t ColorExercise::selectedColor() const {
    return palette ? palette->selectedColor() : 0;
}

void ColorExercise::colorableSelected(ColorableObject& area) {
    const uint32_t color = selectedColor();
    // A colour of 0 means nothing to paint with; an area that already has the picked colour is
    // left alone, without a sound.
    if (color == 0 || area.color() == color) return;
    area.setColor(color);
    playSound(true);
}

// A solved exercise without a completion sound goes on to the area's word, just as an unfinished
// one does.
void ColorExercise::rightColouringFeedback(ColorableObject& area, bool solved) {
    if (solved && !_soundOnComplete.empty()) {
        playCompletionSound();
        return;
    }
    if (area.sound.empty()) {
        playSound(true);
        return;
    }
    // "correct.mp3" follows only a word that played to its end.
    std::weak_ptr<ColorExercise> weak = sharedAs<ColorExercise>();
    AudioManager::loadSound(area.sound, true, true, false, false, [weak] {
        if (auto self = weak.lock()) self->playSound(true);
    });
}

void ColorExercise::refresh() {
    TambleExercise::refresh();
    // The areas are armed directly, since activate returns at once while the exercise is active.
    activateColorables();
}

void ColorExercise::destroy() {
    for (const auto& area : _colorables) area->removeEventListener(ButtonEvent::CLICKED, this);
    _colorables.clear();
    palette.reset();
    TambleExercise::destroy();
}

}  // namespace vu::tamble::containers::exercises::color
