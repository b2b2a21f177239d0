/*
 * Inspects a running course page through CourseDriver and the files its movie names on disk,
 * turning what it finds into lines of text. The page checks keep no state: they take the displayed
 * objects from the driver, drop those that are not shown, and compare bounds in stage coordinates,
 * so they describe the page as it stands at the moment of the call. The helpers in the unnamed
 * namespaces decide what counts as a tap target, what the bar covers and how an object is named in
 * a finding. The file checks run separately, from the movie's JSON to asset paths to decoded
 * contents, and share a cache of verdicts per path.
 */
#include "atlas/PageChecks.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>

#include <nlohmann/json.hpp>

#include <cctype>
#include <cstring>

#include "orvo/interfaces/IButton.hpp"
#include "orvo/vellix/interfaces/INavigationButton.hpp"

#include "platform/display/BitmapData.hpp"
#include "platform/display/Container.hpp"
#include "platform/display/TextField.hpp"
#include "platform/input/PointerEvent.hpp"
#include "platform/media/Sound.hpp"
#include "platform/media/SoundDecoder.hpp"
#include "platform/render/PngFile.hpp"

namespace atlas {

namespace fs = std::filesystem;
using platform::DisplayObject;
using platform::Rect;

namespace {

// Bounds taken with getBounds(nullptr) are compared with these directly, so both must stay in the
// same coordinates.
constexpr double STAGE_WIDTH = 1024, STAGE_HEIGHT = 768;
// A line drawn on an edge, or an anti-aliased border, is no fault.
constexpr double SLACK = 1.5;
// Loudest sample of a recording that a child cannot hear.
constexpr float SILENT_PEAK = 0.002f;

// Rounds to whole pixels for reading only: a target 58.4 wide prints as 58, while the checks
// decide on the unrounded values.
std::string box(const Rect& r) {
    char text[96];
    std::snprintf(text, sizeof text, "[%.0f, %.0f, %.0f x %.0f]", r.x, r.y, r.width, r.height);
    return text;
}

// Climbs the parents and compares addresses. An object is not inside itself, which the callers
// count on when they compare targets with one another.
bool inside(const DisplayObject& object, const DisplayObject& ancestor) {
    for (auto at = object.parent(); at; at = at->parent())
        if (at.get() == &ancestor) return true;
    return false;
}

// Input reaches the object only when it and every container above take pointer input for their children.
bool takesPointer(const DisplayObject& object) {
    if (!object.pointerEnabled()) return false;
    // A container above needs both flags. The object's own pointerChildren is not asked, since it
    // governs only what lies below it.
    for (auto at = object.parent(); at; at = at->parent())
        if (!at->pointerEnabled() || !at->pointerChildren()) return false;
    return true;
}

// Looks at listeners on the object itself. A container that listens for its children counts as the
// target, and the children without listeners do not.
bool answersTaps(const DisplayObject& object) {
    using platform::PointerEvent;
    return object.hasEventListener(PointerEvent::MOUSE_DOWN) ||
           object.hasEventListener(PointerEvent::MOUSE_UP) || object.hasEventListener(PointerEvent::CLICK);
}

// The class, the name and the first text inside, so a finding can be told apart on the picture.
std::string describe(const DisplayObject& object) {
    std::string text = object.qualifiedClassName().empty() ? "an object" : object.qualifiedClassName();
    // Names that begin with "instance" are left out of the finding, as are empty ones.
    if (!object.name().empty() && object.name().rfind("instance", 0) != 0)
        text += " \"" + object.name() + "\"";
    // Depth first in child order, and an empty field does not end the search: the next sibling is
    // tried. Nothing here asks whether a field is shown, so the label can come from a hidden one.
    // It is a std::function because the lambda has to call itself.
    std::function<std::string(const DisplayObject&)> firstText = [&](const DisplayObject& at) -> std::string {
        if (auto field = dynamic_cast<const platform::TextField*>(&at)) return field->text();
        if (auto container = dynamic_cast<const platform::Container*>(&at))
            for (const auto& child : container->children())
                if (std::string found = firstText(*child); !found.empty()) return found;
        return std::string();
    };
    if (std::string label = firstText(object); !label.empty()) text += " reading \"" + label + "\"";
    return text;
}

// What the bar draws on the stage: its shown pieces, cut to the stage.
Rect barArea(const course_test::CourseDriver& driver) {
    // With no bar, or a hidden one, the area goes back as a default Rect.
    auto bar = std::dynamic_pointer_cast<DisplayObject>(driver.bar());
    Rect area;
    if (!bar || !course_test::CourseDriver::isShown(*bar)) return area;
    const Rect stage = Rect::of(0, 0, STAGE_WIDTH, STAGE_HEIGHT);
    for (const auto& object : driver.all()) {
        // The bar is compared by address as well, because inside() is false for an object and
        // itself.
        if (object.get() != bar.get() && !inside(*object, *bar)) continue;
        // Containers are passed over, so the area is built from the pieces they hold, each with
        // its own isShown test.
        if (std::dynamic_pointer_cast<platform::Container>(object)) continue;
        if (!course_test::CourseDriver::isShown(*object)) continue;
        Rect drawn = object->getBounds(nullptr).intersected(stage);
        // The pieces grow into one rectangle around them all, so the space between two pieces
        // counts as covered too.
        if (!drawn.isNull && drawn.width > 0 && drawn.height > 0) area = area.united(drawn);
    }
    return area;
}

// Only the text is lowered, so `end` must be given in small letters: "Tune.MP3" ends with ".mp3".
// The length test has to come first, since std::equal walks as many characters of the text as
// `end` has.
bool endsWith(const std::string& text, const std::string& end) {
    if (text.size() < end.size()) return false;
    return std::equal(end.rbegin(), end.rend(), text.rbegin(),
                      [](char a, char b) { return a == std::tolower(static_cast<unsigned char>(b)); });
}

// The asset folder a named file of that kind lies in; empty for texts that name no file the course loads.
std::string kindFolder(const std::string& name) {
    // The returned word is both the folder under "assets/" and the kind that fileProblem()
    // switches on, so a new extension needs a place in both.
    if (endsWith(name, ".mp3")) return "sounds";
    if (endsWith(name, ".png") || endsWith(name, ".jpg")) return "images";
    if (endsWith(name, ".mp4")) return "videos";
    return std::string();
}

}  // namespace

std::vector<std::string> PageChecks::textsThatDoNotFit(const course_test::CourseDriver& driver) {
    std::vector<std::string> found;
    for (const auto& field : driver.findAll<platform::TextField>()) {
        if (field->text().empty() || !course_test::CourseDriver::isShown(*field)) continue;
        // No slack is given here: a text exactly as large as its field fits, and a fraction of a
        // pixel more is a finding.
        const bool wide = field->textWidth() > field->boxWidth();
        // The line is drawn from the top margin down.
        const bool tall = platform::TextField::GUTTER + field->textHeight() > field->boxHeight();
        if (!wide && !tall) continue;
        char size[96];
        // Rounded numbers can look equal in the finding: a text 200.4 wide in a field of 200
        // prints as 200 in both places.
        std::snprintf(size, sizeof size, "%.0f x %.0f in a field of %.0f x %.0f", field->textWidth(),
                      platform::TextField::GUTTER + field->textHeight(), field->boxWidth(),
                      field->boxHeight());
        found.push_back("text \"" + field->text() + "\" does not fit its field (" + size + ")");
    }
    return found;
}

std::vector<std::string> PageChecks::targetsOutOfReach(const course_test::CourseDriver& driver) {
    std::vector<std::string> found;
    auto movie = std::dynamic_pointer_cast<DisplayObject>(driver.movie());
    if (!movie) return found;
    // Measured once, as the bar does not depend on which target is being looked at.
    const Rect bar = barArea(driver);
    for (const auto& object : driver.all()) {
        if (!inside(*object, *movie) || !answersTaps(*object) || !takesPointer(*object) ||
            !course_test::CourseDriver::isShown(*object))
            continue;
        const Rect bounds = object->getBounds(nullptr);
        if (bounds.isNull || bounds.width <= 0 || bounds.height <= 0) continue;
        // With the slack, a right edge at 1025.5 still passes and one at 1026 is reported. One
        // object can give two findings, this one and the one for the bar below.
        if (bounds.x < -SLACK || bounds.y < -SLACK || bounds.right() > STAGE_WIDTH + SLACK ||
            bounds.bottom() > STAGE_HEIGHT + SLACK)
            found.push_back(describe(*object) + " answers taps but stands outside the stage at " +
                            box(bounds));
        const Rect covered = bounds.intersected(bar);
        if (!covered.isNull && covered.width > SLACK && covered.height > SLACK)
            found.push_back(describe(*object) + " answers taps but lies under the bar at " + box(covered));
    }
    return found;
}

bool PageChecks::beginsASentenceSmall(const std::string& text, std::string* word) {
    // True when the character at `at` is a small letter. Only then is `word` written, and only
    // with the run of letters: "don't" gives "don". A digit or a capital leaves it untouched.
    auto small = [&](size_t at) {
        if (at >= text.size() || !std::islower(static_cast<unsigned char>(text[at]))) return false;
        if (word) {
            size_t end = at;
            while (end < text.size() && std::isalpha(static_cast<unsigned char>(text[end]))) ++end;
            *word = text.substr(at, end - at);
        }
        return true;
    };
    size_t last = text.find_last_not_of(" \n\t");
    // A text as a whole counts as a sentence when it ends in . ! or ? and has a space or line
    // break before that mark. "the cat sat." has its last character at 11 and a space at 3, so
    // "the" is reported; "nut." has no space, the search gives npos, and it stays a label.
    const bool sentence =
        last != std::string::npos && std::strchr(".!?", text[last]) && text.find_first_of(" \n") < last;
    size_t first = text.find_first_not_of(" \n\t\"'");
    if (sentence && first != std::string::npos && small(first)) return true;
    for (size_t i = 0; i + 1 < text.size(); ++i) {
        // The mark must be followed by white space, so the point in "3.5" starts nothing. In
        // "Look! a dog" the mark is at 4, the next letter at 6, and "a" is reported even though
        // the text has no closing mark.
        if (!std::strchr(".!?", text[i]) || !std::isspace(static_cast<unsigned char>(text[i + 1]))) continue;
        size_t next = text.find_first_not_of(" \n\t\"'", i + 1);
        if (next != std::string::npos && small(next)) return true;
    }
    return false;
}

std::vector<std::string> PageChecks::sentencesInSmallLetters(const course_test::CourseDriver& driver) {
    std::vector<std::string> found;
    for (const auto& field : driver.findAll<platform::TextField>()) {
        if (field->text().empty() || !course_test::CourseDriver::isShown(*field)) continue;
        std::string word;
        if (beginsASentenceSmall(field->text(), &word))
            found.push_back("text \"" + field->text() + "\" begins a sentence with a small letter (\"" +
                            word + "\")");
    }
    return found;
}

namespace {

// What answers taps on the movie, as it is shown.
std::vector<std::shared_ptr<DisplayObject>> movieTargets(const course_test::CourseDriver& driver) {
    std::vector<std::shared_ptr<DisplayObject>> out;
    auto movie = std::dynamic_pointer_cast<DisplayObject>(driver.movie());
    if (!movie) return out;
    // The same four conditions as in targetsOutOfReach(); a change to what counts as a reachable
    // target has to be made in both.
    for (const auto& object : driver.all())
        if (inside(*object, *movie) && answersTaps(*object) && takesPointer(*object) &&
            course_test::CourseDriver::isShown(*object))
            out.push_back(object);
    return out;
}

// Recognises buttons by interface, whether or not they carry a tap listener of their own.
bool isTarget(const std::shared_ptr<DisplayObject>& object) {
    return std::dynamic_pointer_cast<orvo::interfaces::IButton>(object) ||
           std::dynamic_pointer_cast<orvo::vellix::interfaces::INavigationButton>(object);
}

// Counts runs of characters that are not white space, so a mark standing alone is a word: "a - b"
// has three.
int words(const std::string& text) {
    int n = 0;
    bool in = false;
    for (char c : text) {
        const bool letter = !std::isspace(static_cast<unsigned char>(c));
        if (letter && !in) ++n;
        in = letter;
    }
    return n;
}

// A label this close to a target, level with it, reads as that target's label.
constexpr double LABEL_GAP = 12;
// The finding in smallTargets() spells out 60 in its text, so the two must be changed together.
constexpr double FINGER = 60;

}  // namespace

std::vector<std::string> PageChecks::labelsOutsideTheirTargets(const course_test::CourseDriver& driver) {
    std::vector<std::string> found;
    auto movie = std::dynamic_pointer_cast<DisplayObject>(driver.movie());
    if (!movie) return found;
    const auto targets = movieTargets(driver);
    for (const auto& field : driver.findAll<platform::TextField>()) {
        // Texts of more than two words are taken for writing, not for the label of a target.
        if (field->text().empty() || words(field->text()) > 2 || !inside(*field, *movie) ||
            !course_test::CourseDriver::isShown(*field))
            continue;
        // A word within a target belongs to it, so it cannot be standing outside.
        if (std::any_of(targets.begin(), targets.end(), [&](const auto& t) { return inside(*field, *t); }))
            continue;
        // The words as drawn: the field's box, cut to the width of its text where the text is narrower.
        Rect ink = field->getBounds(nullptr);
        // The unused width of the box, never below zero. With a gutter of 2, say, a box at x 100,
        // 200 wide, holding a text of 60 has 136 to spare: the ink is 64 wide and starts at 100
        // when aligned left, 168 when centred and 236 when aligned right.
        const double slack = std::max(0.0, ink.width - field->textWidth() - 2 * platform::TextField::GUTTER);
        const auto align = field->getTextFormat().align.value_or(platform::TextAlign::Left);
        if (align == platform::TextAlign::Center) ink.x += slack / 2;
        if (align == platform::TextAlign::Right) ink.x += slack;
        ink.width -= slack;
        const double middle = ink.y + ink.height / 2;
        for (const auto& target : targets) {
            const Rect t = target->getBounds(nullptr);
            // Level means that the middle of the field's box, whose height is not cut to the text,
            // falls between the target's top and bottom.
            if (t.isNull || middle < t.y || middle > t.bottom()) continue;
            // For a target that ends at x 300, a word beginning anywhere from 298.5 to 312 stands
            // beside it; the left side mirrors this.
            const bool right = ink.x >= t.right() - SLACK && ink.x - t.right() <= LABEL_GAP;
            const bool left = ink.right() <= t.x + SLACK && t.x - ink.right() <= LABEL_GAP;
            if (right || left) {
                found.push_back("the word \"" + field->text() + "\" stands beside " + describe(*target) +
                                " at " + box(t) + " but outside it: a tap on the word does nothing");
                // One finding a word is enough, even when it stands between two targets.
                break;
            }
        }
    }
    return found;
}

std::vector<std::string> PageChecks::smallTargets(const course_test::CourseDriver& driver) {
    std::vector<std::string> found;
    std::vector<std::shared_ptr<DisplayObject>> targets = movieTargets(driver);
    // Adds buttons from anywhere on the display, the movie or not, so these are measured even when
    // no movie is open. The find keeps out those already listed for their listeners.
    for (const auto& object : driver.all())
        if (isTarget(object) && takesPointer(*object) && course_test::CourseDriver::isShown(*object) &&
            std::find(targets.begin(), targets.end(), object) == targets.end())
            targets.push_back(object);
    for (const auto& object : targets) {
        // A tap-taker inside a target is measured as the target.
        if (std::any_of(targets.begin(), targets.end(),
                        [&](const auto& t) { return t != object && inside(*object, *t); }))
            continue;
        const Rect r = object->getBounds(nullptr);
        // The shorter side decides: 200 x 40 is reported. With the slack a side of 58.5 passes.
        if (r.isNull || std::min(r.width, r.height) >= FINGER - SLACK) continue;
        found.push_back(describe(*object) + " takes taps over only " + box(r) +
                        ": a finger needs 60 pixels both ways");
    }
    return found;
}

std::vector<std::string> PageChecks::textsUnder(const course_test::CourseDriver& driver, const Rect& area,
                                                const std::string& what) {
    std::vector<std::string> found;
    auto movie = std::dynamic_pointer_cast<DisplayObject>(driver.movie());
    if (!movie || area.isNull) return found;
    for (const auto& field : driver.findAll<platform::TextField>()) {
        if (field->text().empty() || !inside(*field, *movie) || !course_test::CourseDriver::isShown(*field))
            continue;
        Rect ink = field->getBounds(nullptr);
        // Only the height is cut to the written lines, so the empty lower part of a tall field may
        // lie under the area without a finding. The width stays that of the whole box.
        ink.height = std::min(ink.height, platform::TextField::GUTTER + field->textHeight());
        const Rect covered = ink.intersected(area);
        if (!covered.isNull && covered.width > SLACK && covered.height > SLACK)
            found.push_back("text \"" + field->text() + "\" lies under " + what + " at " + box(covered));
    }
    return found;
}

std::vector<std::string> PageChecks::logProblems(const std::vector<std::string>& trace, size_t from) {
    std::vector<std::string> found;
    for (size_t i = from; i < trace.size(); ++i) {
        const std::string& line = trace[i];
        // rfind with position 0 tests only the start of the line, so "error: " further along does
        // not count.
        if (line.rfind("error: ", 0) == 0 || line.rfind("warning: ", 0) == 0) {
            found.push_back("the log says: " + line);
        } else if (line == "debug: MESSAGE FROM: [class AssetsManager]" && i + 1 < trace.size()) {
            // The asset loader writes only its failures, each on the line after its name.
            const std::string& what = trace[++i];
            found.push_back("the log says: " + what.substr(std::min(what.size(), what.find(": ") + 2)));
        }
    }
    return found;
}

FileChecks::FileChecks(std::string installation) : _installation(std::move(installation)) {}

std::vector<std::string> FileChecks::namedFiles(const std::string& movieFile) {
    std::vector<std::string> names;
    std::ifstream in(movieFile);
    // The false turns off exceptions: a file that cannot be opened or is not valid JSON gives a
    // discarded value, and the movie then simply names no files.
    nlohmann::json movie = nlohmann::json::parse(in, nullptr, false);
    if (movie.is_discarded()) return names;
    std::function<void(const nlohmann::json&)> walk = [&](const nlohmann::json& value) {
        if (value.is_string()) {
            const std::string& text = value.get_ref<const std::string&>();
            // A name used several times is listed once, so it gives at most one finding a movie.
            if (!kindFolder(text).empty() && std::find(names.begin(), names.end(), text) == names.end())
                names.push_back(text);
        } else if (value.is_array()) {
            for (const auto& item : value) walk(item);
        } else if (value.is_object()) {
            // Only values are looked at, not keys, and whatever hangs under a "comment" key is
            // skipped as a whole.
            for (const auto& [key, item] : value.items())
                if (key != "comment") walk(item);
        }
    };
    walk(movie);
    return names;
}

std::vector<std::string> FileChecks::namedFileProblems(const std::string& moviePath) {
    std::vector<std::string> found;
    // "externalSWF/{Unit 1}/Lesson 1/root.json" keeps its local assets under "{Unit 1}/Lesson 1".
    std::string folder = fs::path(moviePath).parent_path().generic_string();
    // "externalSWF" is 11 characters and the slash the twelfth, so substr(12) leaves "{Unit
    // 1}/Lesson 1". The home movie's folder is just those 11 characters, so it becomes empty and
    // only the common folder is tried.
    folder = folder.size() > 11 ? folder.substr(12) : std::string();
    for (const std::string& name : namedFiles((fs::path(_installation) / moviePath).string())) {
        std::vector<std::string> candidates;
        // A name with a slash is taken as a path from the installation folder and has no second
        // place to be found in.
        if (name.find('/') != std::string::npos) {
            candidates.push_back(name);
        } else {
            const std::string kind = "assets/" + kindFolder(name) + "/";
            // Order matters: the first file that exists is the one checked. For "a.mp3" in Lesson
            // 1 that is "assets/sounds/{Unit 1}/Lesson 1/a.mp3", then "assets/sounds/a.mp3".
            if (!folder.empty()) candidates.push_back(kind + folder + "/" + name);
            candidates.push_back(kind + name);
        }
        auto at = std::find_if(candidates.begin(), candidates.end(), [&](const std::string& c) {
            return fs::is_regular_file(fs::path(_installation) / c);
        });
        if (at == candidates.end()) {
            // There is at least one candidate in either branch above, so front() is valid; the
            // message names only the first place tried.
            found.push_back("\"" + name + "\" is named but missing (no " + candidates.front() + ")");
        } else if (std::string problem = fileProblem(*at); !problem.empty()) {
            found.push_back("\"" + name + "\" is named but " + problem + " (" + *at + ")");
        }
    }
    return found;
}

std::string FileChecks::fileProblem(const std::string& path) {
    // The key is the path as the caller wrote it, and an empty verdict is remembered too, so a
    // file shared by many movies is decoded once.
    if (auto known = _checked.find(path); known != _checked.end()) return known->second;
    const fs::path file = fs::path(path).is_absolute() ? fs::path(path) : fs::path(_installation) / path;
    std::string problem;
    try {
        if (!fs::is_regular_file(file)) {
            problem = "missing";
        } else if (kindFolder(path) == "images") {
            auto picture = platform::PngFile::read(file.string());
            const uint32_t* pixels = picture->data();
            const size_t count =
                static_cast<size_t>(picture->width()) * static_cast<size_t>(picture->height());
            // The top byte is the alpha. One pixel that is not fully transparent is enough to
            // pass; a picture without pixels counts as drawing nothing.
            if (std::none_of(pixels, pixels + count, [](uint32_t argb) { return (argb >> 24) != 0; }))
                problem = "draws nothing";
        } else if (kindFolder(path) == "sounds" || kindFolder(path) == "videos") {
            // A video is judged by the sound decoded from it, not by its pictures.
            auto sound = platform::SoundDecoder::decode(file.string());
            const float* samples = sound->samples();
            const size_t count = sound->bytes() / sizeof(float);
            float peak = 0;
            for (size_t i = 0; i < count; ++i) peak = std::max(peak, std::fabs(samples[i]));
            // The peak starts at 0, so a recording without samples is silent as well.
            if (peak < SILENT_PEAK) problem = "silent";
        }
    } catch (const std::exception& e) {
        // A decoder's exception becomes the verdict for this file, so one broken asset does not
        // end the run.
        problem = std::string("unreadable: ") + e.what();
    }
    _checked[path] = problem;
    return problem;
}

}  // namespace atlas
