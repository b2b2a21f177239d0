#pragma once

#include <memory>
#include <string>

#include "platform/media/Sound.hpp"

namespace platform {

// Decodes the best audio stream of any file FFmpeg reads (mp3, the audio of an mp4, ...) into a Sound at
// the output rate and layout. Synchronous and thread-safe: the loader runs it on its worker.
class SoundDecoder {
public:
    // Longest sound accepted, so a damaged or hostile file cannot exhaust memory.
    static constexpr double MAX_SECONDS = 20 * 60;

    // Throws IOError naming the file and the reason (missing, not a sound, nothing decodable, too long).
    static std::shared_ptr<const Sound> decode(const std::string& path);
};

}  // namespace platform
