#include "vu/tamble/display/titlebar/modes/ModeReview.hpp"

#include <string>

#include "orvo/vellix/utils/AppPropsManager.hpp"
#include "platform/core/Log.hpp"
#include "platform/display/DisplayObject.hpp"
#include "vu/tamble/display/titlebar/modes/TitlebarLook.hpp"

namespace vu::tamble::display::titlebar::modes {

namespace {

// The review's digit: from the folder below the section when that one names the review, else from the
// section folder; it stands after "Review " or "{Review ". Null when the piece is too short.
char reviewDigit(const std::vector<std::string>& pieces) {
    std::string source = TitlebarLook::piece(pieces, 2);
    if (source.find("Review") == std::string::npos) source = TitlebarLook::piece(pieces, 1);
    size_t at = source.find('{') != std::string::npos ? 8 : 7;
    return at < source.size() ? source[at] : '\0';
}

}  // namespace

void ModeReview::apply() {
    auto target = owner();
    if (!target) return;
    const char digit = reviewDigit(TitlebarLook::moviePieces(*target));
    platform::Value letters = orvo::vellix::utils::AppPropsManager::getProp("REVIEW_LETTERS");
    const size_t entry = digit >= '1' && digit <= '9' ? static_cast<size_t>(digit - '1') : SIZE_MAX;
    if (!letters.isList() || entry >= letters.asList().size() || !letters.asList()[entry].isText()) {
        // Every review folder of the course names its review; anything else gets an empty title.
        platform::Log::error("ModeReview: no review letters for \"" + TitlebarLook::moviePath(*target) +
                             "\"");
        TitlebarLook::show(*target, 4, std::string());
        return;
    }
    TitlebarLook::show(*target, 4,
                       "Review " + std::string(1, digit) + " " + letters.asList()[entry].asText());
}

}  // namespace vu::tamble::display::titlebar::modes
