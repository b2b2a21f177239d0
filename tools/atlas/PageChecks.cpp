#include "atlas/PageChecks.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>

#include <nlohmann/json.hpp>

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

constexpr double STAGE_WIDTH = 1024, STAGE_HEIGHT = 768;
// A line drawn on an edge, or an anti-aliased border, is no fault.
constexpr double SLACK = 1.5;
// Loudest sample of a recording that a child cannot hear.
constexpr float SILENT_PEAK = 0.002f;

std::string box(const Rect& r) {
    char text[96];
    std::snprintf(text, sizeof text, "[%.0f, %.0f, %.0f x %.0f]", r.x, r.y, r.width, r.height);
    return text;
}

bool inside(const DisplayObject& object, const DisplayObject& ancestor) {
    for (auto at = object.parent(); at; at = at->parent())
        if (at.get() == &ancestor) return true;
    return false;
}

// Input reaches the object only when it and every container above take pointer input for their children.
bool takesPointer(const DisplayObject& object) {
    if (!object.pointerEnabled()) return false;
    for (auto at = object.parent(); at; at = at->parent())
        if (!at->pointerEnabled() || !at->pointerChildren()) return false;
    return true;
}

bool answersTaps(const DisplayObject& object) {
    using platform::PointerEvent;
    return object.hasEventListener(PointerEvent::MOUSE_DOWN) ||
           object.hasEventListener(PointerEvent::MOUSE_UP) || object.hasEventListener(PointerEvent::CLICK);
}

// The class, the name and the first text inside, so a finding can be told apart on the picture.
std::string describe(const DisplayObject& object) {
    std::string text = object.qualifiedClassName().empty() ? "an object" : object.qualifiedClassName();
    if (!object.name().empty() && object.name().rfind("instance", 0) != 0)
        text += " \"" + object.name() + "\"";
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
    auto bar = std::dynamic_pointer_cast<DisplayObject>(driver.bar());
    Rect area;
    if (!bar || !course_test::CourseDriver::isShown(*bar)) return area;
    const Rect stage = Rect::of(0, 0, STAGE_WIDTH, STAGE_HEIGHT);
    for (const auto& object : driver.all()) {
        if (object.get() != bar.get() && !inside(*object, *bar)) continue;
        if (std::dynamic_pointer_cast<platform::Container>(object)) continue;
        if (!course_test::CourseDriver::isShown(*object)) continue;
        Rect drawn = object->getBounds(nullptr).intersected(stage);
        if (!drawn.isNull && drawn.width > 0 && drawn.height > 0) area = area.united(drawn);
    }
    return area;
}

bool endsWith(const std::string& text, const std::string& end) {
    if (text.size() < end.size()) return false;
    return std::equal(end.rbegin(), end.rend(), text.rbegin(),
                      [](char a, char b) { return a == std::tolower(static_cast<unsigned char>(b)); });
}

// The asset folder a named file of that kind lies in; empty for texts that name no file the course loads.
std::string kindFolder(const std::string& name) {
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
        const bool wide = field->textWidth() > field->boxWidth();
        // The line is drawn from the top margin down.
        const bool tall = platform::TextField::GUTTER + field->textHeight() > field->boxHeight();
        if (!wide && !tall) continue;
        char size[96];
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
    const Rect bar = barArea(driver);
    for (const auto& object : driver.all()) {
        if (!inside(*object, *movie) || !answersTaps(*object) || !takesPointer(*object) ||
            !course_test::CourseDriver::isShown(*object))
            continue;
        const Rect bounds = object->getBounds(nullptr);
        if (bounds.isNull || bounds.width <= 0 || bounds.height <= 0) continue;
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

std::vector<std::string> PageChecks::logProblems(const std::vector<std::string>& trace, size_t from) {
    std::vector<std::string> found;
    for (size_t i = from; i < trace.size(); ++i) {
        const std::string& line = trace[i];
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
    nlohmann::json movie = nlohmann::json::parse(in, nullptr, false);
    if (movie.is_discarded()) return names;
    std::function<void(const nlohmann::json&)> walk = [&](const nlohmann::json& value) {
        if (value.is_string()) {
            const std::string& text = value.get_ref<const std::string&>();
            if (!kindFolder(text).empty() && std::find(names.begin(), names.end(), text) == names.end())
                names.push_back(text);
        } else if (value.is_array()) {
            for (const auto& item : value) walk(item);
        } else if (value.is_object()) {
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
    folder = folder.size() > 11 ? folder.substr(12) : std::string();
    for (const std::string& name : namedFiles((fs::path(_installation) / moviePath).string())) {
        std::vector<std::string> candidates;
        if (name.find('/') != std::string::npos) {
            candidates.push_back(name);
        } else {
            const std::string kind = "assets/" + kindFolder(name) + "/";
            if (!folder.empty()) candidates.push_back(kind + folder + "/" + name);
            candidates.push_back(kind + name);
        }
        auto at = std::find_if(candidates.begin(), candidates.end(), [&](const std::string& c) {
            return fs::is_regular_file(fs::path(_installation) / c);
        });
        if (at == candidates.end()) {
            found.push_back("\"" + name + "\" is named but missing (no " + candidates.front() + ")");
        } else if (std::string problem = fileProblem(*at); !problem.empty()) {
            found.push_back("\"" + name + "\" is named but " + problem + " (" + *at + ")");
        }
    }
    return found;
}

std::string FileChecks::fileProblem(const std::string& path) {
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
            if (std::none_of(pixels, pixels + count, [](uint32_t argb) { return (argb >> 24) != 0; }))
                problem = "draws nothing";
        } else if (kindFolder(path) == "sounds" || kindFolder(path) == "videos") {
            auto sound = platform::SoundDecoder::decode(file.string());
            const float* samples = sound->samples();
            const size_t count = sound->bytes() / sizeof(float);
            float peak = 0;
            for (size_t i = 0; i < count; ++i) peak = std::max(peak, std::fabs(samples[i]));
            if (peak < SILENT_PEAK) problem = "silent";
        }
    } catch (const std::exception& e) {
        problem = std::string("unreadable: ") + e.what();
    }
    _checked[path] = problem;
    return problem;
}

}  // namespace atlas
