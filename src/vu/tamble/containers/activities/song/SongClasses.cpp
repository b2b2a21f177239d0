/*
 * Registers the three song classes under their Library names, each with the registered name of its
 * base.
 */
#include "vu/tamble/containers/activities/song/SongClasses.hpp"

#include <string>

#include "vu/tamble/containers/activities/song/AnimatingSongMC.hpp"
#include "vu/tamble/containers/activities/song/MusicBox.hpp"
#include "vu/tamble/containers/activities/song/Song.hpp"
#include "vu/tamble/library/Library.hpp"

namespace vu::tamble::containers::activities::song {

void registerSongClasses(platform::ClassRegistry& r) {
    using library::Library;
    // Bases are plain strings, so the compiler cannot check them against the inheritance in the
    // headers; a change to one needs the same change in the other.
    const std::string animated = "vu.tamble.display.components.animatingmc.AnimatingMC";
    r.define<Song>(Library::SONG).base("orvo.vellix.display.components.ControllerWithPH");
    r.define<MusicBox>(Library::MUSICBOX).base(animated);
    r.define<AnimatingSongMC>(Library::ANIMATING_SONG_MC).base(animated);
}

}  // namespace vu::tamble::containers::activities::song
