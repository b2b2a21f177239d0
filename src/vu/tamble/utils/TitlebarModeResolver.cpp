/*
 * Turns a content movie's path into a title-bar mode by testing for section names in a fixed
 * order, then choosing by the depth of the path where a section has two looks. Data that is not
 * text counts as an empty path, which matches no section and ends in the clear mode.
 */
#include "vu/tamble/utils/TitlebarModeResolver.hpp"

#include <algorithm>
#include <string>

#include "vu/tamble/display/titlebar/modes/ModeClear.hpp"
#include "vu/tamble/display/titlebar/modes/ModeGeneric.hpp"
#include "vu/tamble/display/titlebar/modes/ModePictureDictionary.hpp"
#include "vu/tamble/display/titlebar/modes/ModeReview.hpp"
#include "vu/tamble/display/titlebar/modes/ModeStorytime.hpp"
#include "vu/tamble/display/titlebar/modes/ModeUnit.hpp"
#include "vu/tamble/display/titlebar/modes/ModeUnitLesson.hpp"

namespace vu::tamble::utils {

using namespace display::titlebar::modes;
using orvo::display::behaviours::interfaces::IModeBehaviour;

namespace {

std::shared_ptr<IModeBehaviour> generic(const char* title) {
    auto mode = std::make_shared<ModeGeneric>();
    mode->setData(platform::Value(title));
    return mode;
}

}  // namespace

// "externalSWF/{Review}/root.json" has two slashes, so three pieces, and is short: the generic
// "Review" title. "externalSWF/{Unit 3}/Lesson 2/root.json" has four pieces and gets the unit
// lesson mode. The unit test runs first, so a path holding both "Unit" and "Review" is a unit
// path.
std::shared_ptr<IModeBehaviour> TitlebarModeResolver::resolveModeFromData(const platform::Value& data) {
    const std::string path = data.isText() ? data.asText() : std::string();
    const auto contains = [&](const char* text) { return path.find(text) != std::string::npos; };
    // "externalSWF" + "/" + "{Review}" + "/" + the movie file: a section root.
    const bool isShort = std::count(path.begin(), path.end(), '/') + 1 < 4;

    // "Unit" and "Review" without braces also take the unit and review games below "{Games}".
    if (contains("Unit"))
        return isShort ? std::shared_ptr<IModeBehaviour>(std::make_shared<ModeUnit>())
                       : std::make_shared<ModeUnitLesson>();
    if (contains("{Storytime}")) return std::make_shared<ModeStorytime>();
    if (contains("Review")) return isShort ? generic("Review") : std::make_shared<ModeReview>();
    if (contains("{Picture Dictionary}"))
        return isShort ? generic("Picture Dictionary") : std::make_shared<ModePictureDictionary>();
    // From here on depth plays no part: a section's root and the movies below it share one title.
    if (contains("{The Alphabet}")) return generic("The Alphabet");
    if (contains("{Letter Sounds}")) return generic("Letter Sounds");
    if (contains("{Songs}")) return generic("Songs");
    if (contains("{Extra Check}")) return generic("Extra Check");
    return std::make_shared<ModeClear>();
}

}  // namespace vu::tamble::utils
