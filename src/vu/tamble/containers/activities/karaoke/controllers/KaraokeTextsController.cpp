/*
 * Finds each text item's piece in the page text once, when the items are handed over, and stores
 * its range in the item. Each sample then only has to look up the active item and colour that
 * range, or restore the whole text when none is active. All of this works on the first text field.
 */
#include "vu/tamble/containers/activities/karaoke/controllers/KaraokeTextsController.hpp"

#include "orvo/utils/StringUtil.hpp"
#include "platform/core/Log.hpp"
#include "vu/tamble/containers/activities/karaoke/misc/KaraokeTextProps.hpp"

namespace vu::tamble::containers::activities::karaoke::controllers {

using misc::KaraokeTextProps;

void KaraokeTextsController::setItems(const std::vector<std::shared_ptr<platform::DisplayObject>>& items) {
    _texts.clear();
    for (const auto& item : items)
        if (auto field = std::dynamic_pointer_cast<platform::TextField>(item)) _texts.push_back(field);
    if (_texts.empty()) return;
    // Taken before anything is lit, so this is the look that reset gives back.
    _defaultFormat = _texts.front()->getTextFormat();
    // Only the colour is set, so applying it leaves every other attribute of the range as it is.
    _highlightedFormat = platform::TextFormat{};
    _highlightedFormat.font = _defaultFormat.font;
    _highlightedFormat.size = _defaultFormat.size;
    _highlightedFormat.color = HIGHLIGHT_COLOR;
}

void KaraokeTextsController::parseProps() {
    // Ranges are worked out against the text the field holds at this moment; without a field the
    // text is empty and no piece can be found in it.
    const std::string text = _texts.empty() ? std::string() : _texts.front()->text();
    for (const auto& item : _props) {
        auto prop = std::dynamic_pointer_cast<KaraokeTextProps>(item);
        if (!prop) continue;
        prop->startIndex = orvo::utils::StringUtil::getIndexOf(prop->string, text, prop->occurence);
        // The end is one past the last character: "cat" in "the cat" starts at 4 and ends at 7.
        // For a missing piece the end means nothing, and the negative start marks the item.
        prop->endIndex = prop->startIndex + static_cast<int>(prop->string.size());
        if (prop->startIndex < 0)
            platform::Log::error("karaoke: \"" + prop->string + "\" (appearance " +
                                 std::to_string(prop->occurence) + ") is not in the page text; the item is skipped");
    }
}

int KaraokeTextsController::updateWithTime(int time) {
    const int index = KaraokeItemController::updateWithTime(time);
    if (index < 0)
        reset();
    else
        highlightTextWithProp(index);
    return index;
}

void KaraokeTextsController::reset() {
    // No range is given, so the format goes to the whole text and clears every lit piece at once.
    if (!_texts.empty()) _texts.front()->setTextFormat(_defaultFormat);
}

void KaraokeTextsController::highlightTextWithProp(int index) {
    auto prop = std::dynamic_pointer_cast<KaraokeTextProps>(_props[static_cast<size_t>(index)]);
    if (!prop || _texts.empty()) return;
    // The length is read anew on each sample, so a range that no longer fits a shortened text is
    // refused. An end equal to the length is allowed: 7 in a text of 7 characters passes. An empty
    // piece has equal start and end and colours nothing.
    const int length = static_cast<int>(_texts.front()->text().size());
    // A piece that is not in the text has no range to colour.
    if (prop->startIndex < 0 || prop->endIndex > length || prop->startIndex >= prop->endIndex) return;
    _texts.front()->setTextFormat(_highlightedFormat, prop->startIndex, prop->endIndex);
}

}  // namespace vu::tamble::containers::activities::karaoke::controllers
