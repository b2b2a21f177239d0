/*
 * Passes the one registry on to the registration function of each activity group, letters first
 * and stories last. It defines no class itself, so a new group joins the others by an include and
 * a call here.
 */
#include "vu/tamble/containers/activities/ActivityClasses.hpp"

#include "vu/tamble/containers/activities/LetterClasses.hpp"
#include "vu/tamble/containers/activities/karaoke/KaraokeClasses.hpp"
#include "vu/tamble/containers/activities/karaokesong/KaraokeSongClasses.hpp"
#include "vu/tamble/containers/activities/song/SongClasses.hpp"
#include "vu/tamble/containers/activities/story/StoryClasses.hpp"

namespace vu::tamble::containers::activities {

void registerActivityClasses(platform::ClassRegistry& registry) {
    registerLetterClasses(registry);
    karaoke::registerKaraokeClasses(registry);
    karaokesong::registerKaraokeSongClasses(registry);
    song::registerSongClasses(registry);
    story::registerStoryClasses(registry);
}

}  // namespace vu::tamble::containers::activities
