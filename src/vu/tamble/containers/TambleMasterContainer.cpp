/*
 * Adds page sound and the opening movie to the framework's master container. Each override runs
 * the base step first and then its own. Movie activation and the previous and next buttons both
 * end in the same place: the AUDIO property of the movie on show is read and, if it is a list, the
 * current page's entry goes to the page audio player.
 */
#include "vu/tamble/containers/TambleMasterContainer.hpp"

#include "orvo/vellix/consts/ButtonBarButtons.hpp"
#include "orvo/vellix/consts/CommonProps.hpp"
#include "orvo/vellix/events/ButtonBarEvent.hpp"
#include "orvo/vellix/interfaces/IAudioPlayer.hpp"
#include "orvo/vellix/utils/AudioManager.hpp"
#include "orvo/vellix/utils/NavigationManager.hpp"
#include "platform/events/Event.hpp"

namespace vu::tamble::containers {

using orvo::vellix::consts::ButtonBarButtons;
using orvo::vellix::consts::CommonProps;
using orvo::vellix::utils::AudioManager;
using orvo::vellix::utils::NavigationManager;

void TambleMasterContainer::initWithStage(platform::Event* event) {
    MasterContainer::initWithStage(event);
    NavigationManager::commonLocationRequest(NavigationManager::LOCATION_HOME);
}

void TambleMasterContainer::swfActivated(platform::Event& event) {
    MasterContainer::swfActivated(event);
    // Only the movie on show has its page sound set up.
    auto sender = std::dynamic_pointer_cast<orvo::vellix::interfaces::IExternalSWF>(event.target());
    // The cast gives null when the event comes from something other than an external movie, so
    // such events stop here too.
    if (!swf || sender != swf) return;
    platform::Value audio = swf->getProp(CommonProps::AUDIO);
    if (audio.isList()) setupAudioPlayer(audio);
}

void TambleMasterContainer::buttonBarRequest(platform::Event& event) {
    MasterContainer::buttonBarRequest(event);
    int button = orvo::vellix::events::ButtonBarEvent::buttonOf(event);
    // Other buttons leave the page, and so its sound, as they are.
    if (button != ButtonBarButtons::INT_PREV && button != ButtonBarButtons::INT_NEXT) return;
    // The new page is entered by now; its sound is given only after every sound has stopped.
    AudioManager::stopAll();
    if (!swf) return;
    platform::Value audio = swf->getProp(CommonProps::AUDIO);
    if (audio.isList()) setupAudioPlayer(audio);
}

void TambleMasterContainer::setupAudioPlayer(const platform::Value& audio) {
    const auto& list = audio.asList();
    int index = swf->currentPage() - 1;
    // Pages count from 1 and the list from 0: page 3 reads entry 2. Page 0, or page 4 of a
    // three-entry list, gives null.
    const platform::Value* entry =
        index >= 0 && static_cast<size_t>(index) < list.size() ? &list[static_cast<size_t>(index)] : nullptr;
    auto player = AudioManager::audioPlayer.lock();
    // An entry that is not text counts as no sound, so a list can hold a place for a silent page.
    if (!entry || !entry->isText()) {
        if (buttonBar) buttonBar->deactivateButtonWithID(ButtonBarButtons::AUDIOPLAYER);
        if (player) player->deactivate();
        return;
    }
    if (player) player->setSource(entry->asText());
    if (buttonBar) buttonBar->activateButtonWithID(ButtonBarButtons::AUDIOPLAYER);
}

}  // namespace vu::tamble::containers
