/*
 * Registers the page audio player, its buttons, seek bar and volume parts with the class registry,
 * and adds a check on page content. Each C++ class is tied to a dotted name and to the name of its
 * base: the button types to CoreButton, the rest to CoreMC. The check runs over the component
 * placements of a page and collects a problem for each component after the first that follows the
 * player's start.
 */
#include "vu/tamble/display/components/audioplayer/AudioPlayerClasses.hpp"

#include <algorithm>
#include <string>

#include "vu/tamble/display/components/audioplayer/TambleAudioPlayer.hpp"
#include "vu/tamble/display/components/audioplayer/buttons/AudioPlayerPlayButton.hpp"
#include "vu/tamble/display/components/audioplayer/buttons/AudioPlayerStopButton.hpp"
#include "vu/tamble/display/components/audioplayer/progresscontrol/AudioPlayerHandle.hpp"
#include "vu/tamble/display/components/audioplayer/progresscontrol/AudioPlayerProgressBar.hpp"
#include "vu/tamble/display/components/audioplayer/progresscontrol/AudioPlayerProgressControl.hpp"
#include "vu/tamble/display/components/audioplayer/volumecontrol/AudioPlayerVolumeButton.hpp"
#include "vu/tamble/display/components/audioplayer/volumecontrol/AudioPlayerVolumeControl.hpp"
#include "vu/tamble/display/components/audioplayer/volumecontrol/AudioPlayerVolumeIndicator.hpp"
#include "vu/tamble/library/Library.hpp"

namespace vu::tamble::display::components::audioplayer {

namespace {

// The page audio player tells one listener of each event type, so a page with two components that follow
// its start would leave one of them deaf: the content compiler refuses such a page.
void registerFollowerRule(platform::ClassRegistry& r) {
    using library::Library;
    // The check only appends to `problems`. With a song followed by two dependent exercises, the
    // song's pointer becomes `first` and each exercise gets its own entry naming the song, so two
    // problems come out of three followers.
    r.addPageCheck([](const std::vector<platform::ComponentPlacement>& page,
                      std::vector<std::pair<std::string, std::string>>& problems) {
        const std::string always[] = {Library::SONG, Library::KARAOKE_CONTROLLER,
                                      Library::KARAOKE_SONG_CONTROLLER, Library::AUDIO_DEPENDENT_CONTAINER};
        std::string first;
        for (const auto& c : page) {
            bool follows = std::find(std::begin(always), std::end(always), c.className) != std::end(always);
            // An exercise follows it when its params make it wait for the page audio.
            if (!follows && c.params) {
                // Only a boolean true counts: a missing param, false, or a value of another type
                // such as a string leaves the component out of the count.
                const platform::Value* dependent = c.params->find("isAudioPlayerDependent");
                follows = dependent && dependent->isBool() && dependent->asBool();
            }
            if (!follows) continue;
            // An empty `first` means no follower has been met yet, so placement order decides
            // which one is accepted and which are reported.
            if (first.empty())
                first = c.pointer;
            else
                problems.emplace_back(c.pointer,
                                      "a second component that follows the page audio player's start "
                                      "(the first is at " +
                                          first + "); only one of them would hear it");
        }
    });
}

}  // namespace

// The page audio player and its controls: made by the bar in code, with their library artwork.
void registerAudioPlayerClasses(platform::ClassRegistry& r) {
    // These strings are lookup keys, not C++ names, so renaming a class or namespace in code does
    // not change them. Each base given here matches the class the C++ type derives from.
    const std::string player = "vu.tamble.display.components.audioplayer.";
    const std::string button = "orvo.display.components.buttons.CoreButton";
    const std::string clip = "orvo.display.core.CoreMC";
    r.define<TambleAudioPlayer>(player + "TambleAudioPlayer")
        .base(clip)
        .implements("orvo.vellix.interfaces.IRefreshObserver");
    r.define<buttons::AudioPlayerPlayButton>(player + "buttons.AudioPlayerPlayButton").base(button);
    r.define<buttons::AudioPlayerStopButton>(player + "buttons.AudioPlayerStopButton").base(button);
    r.define<progresscontrol::AudioPlayerProgressControl>(player +
                                                          "progresscontrol.AudioPlayerProgressControl")
        .base(clip);
    r.define<progresscontrol::AudioPlayerProgressBar>(player + "progresscontrol.AudioPlayerProgressBar")
        .base(clip);
    r.define<progresscontrol::AudioPlayerHandle>(player + "progresscontrol.AudioPlayerHandle").base(clip);
    r.define<volumecontrol::AudioPlayerVolumeControl>(player + "volumecontrol.AudioPlayerVolumeControl")
        .base(clip);
    r.define<volumecontrol::AudioPlayerVolumeButton>(player + "volumecontrol.AudioPlayerVolumeButton")
        .base(button);
    r.define<volumecontrol::AudioPlayerVolumeIndicator>(player + "volumecontrol.AudioPlayerVolumeIndicator")
        .base(clip);
    registerFollowerRule(r);
}

}  // namespace vu::tamble::display::components::audioplayer
