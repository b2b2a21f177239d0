#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "orvo/vellix/audio/SoundObject.hpp"
#include "orvo/vellix/interfaces/IAudioPlayer.hpp"

namespace orvo::vellix::utils {

// The one way the application plays sound files. Every sound asked for stays in the registry under its
// sound ID (the name of a global sound; the shown movie's path, "_" and the name of a local one) until a
// one-shot sound ends or is stopped by name, or until clear(). An operation on a name that is not
// registered does nothing.
class AudioManager {
public:
    using Callback = audio::SoundObject::Callback;

    AudioManager() = delete;

    // The page audio player puts itself here when it is made.
    static inline std::weak_ptr<interfaces::IAudioPlayer> audioPlayer;

    // Registers and loads a new sound, or plays a registered one again (one-shot) or leaves it (otherwise).
    static void loadSound(const std::string& name, bool supressSounds = true, bool autoPlay = true,
                          bool isGlobal = false, bool belongsToPlayer = false,
                          Callback callbackOnComplete = nullptr, bool isBackground = false);
    static void play(const std::string& name, double volume = 1, bool isGlobal = false,
                     Callback callbackOnComplete = nullptr);
    static void pause(const std::string& name);
    static void stop(const std::string& name, bool isGlobal = false);
    // Stops the registered sounds; with both flags false every sound of the runtime too.
    static void stopAll(bool ignorePlayer = false, bool ignoreBackgroundMusic = true);
    // Stops and forgets every sound.
    static void clear();

    // These reach local sounds only.
    static double getPositionOfSound(const std::string& name);
    static void setPositionOfSound(const std::string& name, double value);
    static double getDurationOfSound(const std::string& name);
    static void setVolumeOfSound(const std::string& name, double value);
    static std::shared_ptr<audio::SoundObject> getSound(const std::string& name);

    // The ID a name has now: local IDs follow the movie being shown.
    static std::string soundID(const std::string& name, bool isGlobal);
    // The registry in registration order.
    static const std::vector<std::shared_ptr<audio::SoundObject>>& sounds() { return _sounds; }

    // Back to the start state (no registry, no player), for tests.
    static void reset();

private:
    static std::shared_ptr<audio::SoundObject> find(const std::string& id);
    static void listenForComplete(const std::shared_ptr<audio::SoundObject>& sound);
    static void stopListening(audio::SoundObject& sound);
    static void soundFinished(const std::shared_ptr<audio::SoundObject>& sound);
    static void stopPlayerSound(audio::SoundObject& sound);

    static inline std::vector<std::shared_ptr<audio::SoundObject>> _sounds;
    static inline bool _registryMade = false;
};

}  // namespace orvo::vellix::utils
