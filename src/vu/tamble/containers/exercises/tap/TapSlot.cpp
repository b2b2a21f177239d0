/*
 * Holds at most one answer's copy and tells the exercise when one arrives or leaves. Settings fill
 * either a single id or parallel lists of ids and sounds, and hasID and sound read whichever was
 * filled. bindWithAnswer and unbindFromAnswer set and clear the answer and its copy together, then
 * report through a weakly held delegate.
 */
#include "vu/tamble/containers/exercises/tap/TapSlot.hpp"

#include <algorithm>

#include "platform/movie/ValueType.hpp"

namespace vu::tamble::containers::exercises::tap {

void TapSlot::setSettings(const platform::Record& settings) {
    const auto* id = settings.find("id");
    // Zero stands for "no single id": a missing or null `id`, or an explicit 0, makes the slot use
    // the lists below.
    _id = id && !id->isNull() ? platform::ValueConvert<uint32_t>::from(*id) : 0;
    if (const auto* s = settings.find("sound")) _sound = platform::ValueConvert<std::string>::from(*s);
    if (const auto* orphan = settings.find("isOrphan")) isOrphan = orphan->asBool();
    _ids.clear();
    _sounds.clear();
    if (_id != 0) return;  // a single id makes the lists mean nothing
    if (const auto* ids = settings.find("ids"))
        _ids = platform::ValueConvert<std::vector<uint32_t>>::from(*ids);
    if (const auto* sounds = settings.find("sounds"))
        _sounds = platform::ValueConvert<std::vector<std::string>>::from(*sounds);
}

bool TapSlot::hasID(uint32_t x) const {
    if (_id != 0) return _id == x;
    return std::find(_ids.begin(), _ids.end(), x) != _ids.end();
}

std::string TapSlot::sound() const {
    if (!_sound.empty()) return _sound;
    if (_sounds.empty() || !_answer || !_answerClone) return {};
    // The held answer's place in the id list picks the sound: with ids {4, 7} and sounds {"a",
    // "b"}, answer 7 gives index 1 and so "b". A sound list shorter than the id list gives an
    // empty string for the ids beyond it.
    const auto at = std::find(_ids.begin(), _ids.end(), _answer->id);
    const auto index = static_cast<size_t>(at - _ids.begin());
    return at != _ids.end() && index < _sounds.size() ? _sounds[index] : std::string();
}

void TapSlot::mouseClick(platform::Event& event) {
    if (_answerClone) return;  // a bound slot takes no second copy
    ButtonWithContent::mouseClick(event);
}

void TapSlot::bindWithAnswer(const std::shared_ptr<TapAnswer>& answer,
                             const std::shared_ptr<platform::TimelineClip>& copy) {
    _answer = answer;
    _answerClone = copy;
    report();
}

void TapSlot::unbindFromAnswer() {
    if (!_answerClone) return;
    // The copy goes back before the pointers are dropped, since this call needs both of them.
    if (_answer) _answer->returnClone(_answerClone);
    _answer.reset();
    _answerClone.reset();
    report();
}

void TapSlot::report() {
    if (auto delegate = _delegate.lock()) delegate->solvableUpdated(*this);
}

void TapSlot::enable() {
    activate();
    unbindFromAnswer();
}

void TapSlot::disable() {
    deactivate();
}

void TapSlot::refresh() {
    ButtonWithContent::refresh();
    enable();
}

// Lets go of the copy without returning it or reporting, unlike unbindFromAnswer.
void TapSlot::destroy() {
    _answer.reset();
    _answerClone.reset();
    ButtonWithContent::destroy();
}

}  // namespace vu::tamble::containers::exercises::tap
