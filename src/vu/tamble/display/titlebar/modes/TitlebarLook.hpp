#pragma once

#include <optional>
#include <string>
#include <vector>

namespace platform {
class DisplayObject;
}

namespace vu::tamble::display::titlebar::modes {

// What the course's modes share: the pieces of the shown movie's path, and putting the title-bar clip on
// a frame with its first and last text fields written.
class TitlebarLook {
public:
    TitlebarLook() = delete;

    // The path of the content movie that holds the owner, split at "/"; empty outside a content movie.
    static std::vector<std::string> moviePieces(const platform::DisplayObject& owner);
    static std::string moviePath(const platform::DisplayObject& owner);
    // The piece at that index; empty when the path is shorter.
    static std::string piece(const std::vector<std::string>& pieces, size_t index);
    // A section folder's name without its braces: the first and last character dropped.
    static std::string withoutBraces(const std::string& folder);
    // Goes to the frame, then writes the first text field and then the last one (the same field when the
    // frame holds one). A missing field is logged and left out.
    static void show(platform::DisplayObject& owner, int frame, const std::optional<std::string>& first = {},
                     const std::optional<std::string>& last = {});
};

}  // namespace vu::tamble::display::titlebar::modes
