/*
 * Keeps two states of an answer, selected and used up, and lends out copies of its picture. The
 * glow sits on the picture clip and the grey on the answer as a whole, so neither filter replaces
 * the other. Copies go out through getClone and come back through returnClone into a pool that is
 * drawn on before a new one is made. Giving a copy back does not make a used-up answer available
 * again; enable does that, also by way of refresh.
 */
#include "vu/tamble/containers/exercises/tap/TapAnswer.hpp"

#include "orvo/utils/VisualUtil.hpp"
#include "platform/core/Log.hpp"
#include "platform/movie/Instantiator.hpp"
#include "platform/movie/ValueType.hpp"
#include "platform/tween/Tween.hpp"

namespace vu::tamble::containers::exercises::tap {

using orvo::utils::VisualUtil;

void TapAnswer::setSettings(const platform::Record& settings) {
    // A missing id becomes 0, whereas the two flags below keep their values when their fields are
    // missing.
    id = platform::ValueConvert<uint32_t>::from(settings.has("id") ? settings.get("id") : platform::Value(0));
    if (const auto* multi = settings.find("hasMultiClones")) hasMultiClones = multi->asBool();
    if (const auto* orphan = settings.find("isOrphan")) isOrphan = orphan->asBool();
}

void TapAnswer::initWithComponents() {
    _content = getFirstChildOfType<platform::TimelineClip>();
    if (_content)
        _content->gotoAndStop(1);
    else
        platform::Log::error("TapAnswer " + name() + ": no picture clip among its children");
    _pool.clear();
}

void TapAnswer::mouseClick(platform::Event& event) {
    if (_isSelected)
        deselect();
    else
        select();
    // Runs after the toggle, so whatever the base does with the click finds the new selection
    // state.
    ButtonWithContent::mouseClick(event);
}

void TapAnswer::select() {
    _isSelected = true;
    if (_content) _content->setFilters({VisualUtil::BLUE_GF});
}

void TapAnswer::deselect() {
    _isSelected = false;
    if (_content) _content->setFilters({});
}

std::shared_ptr<platform::TimelineClip> TapAnswer::getClone() {
    // Disabling also ends the selection. It happens even when there is no picture and the caller
    // gets null.
    if (!hasMultiClones) disable();
    if (!_pool.empty()) {
        auto copy = _pool.back();
        _pool.pop_back();
        return copy;
    }
    // A fresh instance of the picture's own symbol and class, at its natural size.
    return _content ? platform::Instantiator::clone(*_content) : nullptr;
}

void TapAnswer::returnClone(const std::shared_ptr<platform::TimelineClip>& copy) {
    if (!copy) return;
    // A tween left running would go on changing the copy while it lies in the pool.
    platform::Tween::killTweensOf(*copy);
    if (auto parent = copy->parent()) parent->removeChild(copy);
    // A copy must be given back once per loan, or the pool would hand the same clip out twice.
    _pool.push_back(copy);
}

void TapAnswer::disable() {
    _isDisabled = true;
    // Takes the blue glow off the picture, so a used-up answer shows grey alone.
    deselect();
    deactivate();
    setFilters({VisualUtil::grayscaleFilter()});
}

void TapAnswer::enable() {
    _isDisabled = false;
    deselect();
    activate();
    setFilters({});
}

void TapAnswer::refresh() {
    ButtonWithContent::refresh();
    enable();
}

void TapAnswer::destroy() {
    _pool.clear();
    _content.reset();
    ButtonWithContent::destroy();
}

}  // namespace vu::tamble::containers::exercises::tap
