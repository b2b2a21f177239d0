/*
 * Turns the path of the owner's movie into title text and writes it on the title bar clip. A mode
 * picks pieces of the path by index, drops the braces where there are some and hands the text to
 * show(). Outside a content movie there are no pieces, so each lookup gives an empty string and
 * the modes need no special case.
 */
#include "vu/tamble/display/titlebar/modes/TitlebarLook.hpp"

#include <memory>

#include "orvo/vellix/interfaces/IExternalSWF.hpp"
#include "platform/core/Log.hpp"
#include "platform/display/TextField.hpp"
#include "platform/display/TimelineClip.hpp"

namespace vu::tamble::display::titlebar::modes {

std::string TitlebarLook::moviePath(const platform::DisplayObject& owner) {
    auto movie = std::dynamic_pointer_cast<orvo::vellix::interfaces::IExternalSWF>(owner.root());
    return movie ? movie->path() : std::string();
}

std::vector<std::string> TitlebarLook::moviePieces(const platform::DisplayObject& owner) {
    const std::string path = moviePath(owner);
    std::vector<std::string> pieces;
    if (path.empty()) return pieces;
    size_t start = 0;
    // "a/{Unit 3}/b" pushes "a" and "{Unit 3}" here; the "b" after the last slash is pushed below.
    for (size_t slash; (slash = path.find('/', start)) != std::string::npos; start = slash + 1)
        pieces.push_back(path.substr(start, slash - start));
    pieces.push_back(path.substr(start));
    return pieces;
}

std::string TitlebarLook::piece(const std::vector<std::string>& pieces, size_t index) {
    return index < pieces.size() ? pieces[index] : std::string();
}

std::string TitlebarLook::withoutBraces(const std::string& folder) {
    return folder.size() < 2 ? std::string() : folder.substr(1, folder.size() - 2);
}

void TitlebarLook::show(platform::DisplayObject& owner, int frame, const std::optional<std::string>& first,
                        const std::optional<std::string>& last) {
    auto* clip = dynamic_cast<platform::TimelineClip*>(&owner);
    if (!clip) return;
    clip->gotoAndStop(frame);
    // A text left out leaves its field as it is, while an empty one clears it.
    if (!first && !last) return;
    std::vector<std::shared_ptr<platform::TextField>> fields;
    for (const auto& child : clip->children())
        if (auto field = std::dynamic_pointer_cast<platform::TextField>(child)) fields.push_back(field);
    if (fields.empty()) {
        platform::Log::error("title bar frame " + std::to_string(frame) + " holds no text field to write");
        return;
    }
    // The order counts when the frame holds one field: the last text then replaces the first.
    if (first) fields.front()->setText(*first);
    if (last) fields.back()->setText(*last);
}

}  // namespace vu::tamble::display::titlebar::modes
