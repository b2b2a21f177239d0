#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "platform/core/Runtime.hpp"
#include "platform/media/AudioOutput.hpp"
#include "platform/media/Mixer.hpp"
#include "platform/media/Sound.hpp"
#include "platform/media/SoundDecoder.hpp"

using namespace platform;

namespace {

// A minute of stereo mp3 at 128 kbit/s, made once with the ffmpeg encoder and removed at exit.
struct MinuteMp3 {
    std::string path;
    MinuteMp3() {
        auto p = std::filesystem::temp_directory_path() /
                 ("course-media-bench-" + std::to_string(::getpid()) + ".mp3");
        std::string cmd =
            "ffmpeg -hide_banner -loglevel error -nostdin -y -f lavfi -i "
            "\"aevalsrc=0.4*sin(2*PI*330*t)|0.4*sin(2*PI*440*t):s=44100:d=60\" -c:a libmp3lame -b:a 128k '" +
            p.string() + "'";
        if (std::system(cmd.c_str()) == 0) path = p.string();
    }
    ~MinuteMp3() {
        std::error_code ec;
        if (!path.empty()) std::filesystem::remove(path, ec);
    }
};

const std::string& minuteMp3() {
    static MinuteMp3 file;
    return file.path;
}

}  // namespace

// Decoding a minute of mp3 to the output format, as a page's narration is decoded before it can play.
static void BM_DecodeMinuteOfMp3(benchmark::State& state) {
    if (minuteMp3().empty()) {
        state.SkipWithError("ffmpeg could not make the mp3");
        return;
    }
    double lengthMs = 0;
    for (auto _ : state) {
        auto sound = SoundDecoder::decode(minuteMp3());
        lengthMs = sound->lengthMs();
        benchmark::DoNotOptimize(sound);
    }
    state.SetLabel(std::to_string(static_cast<int>(lengthMs)) + " ms of sound");
}
BENCHMARK(BM_DecodeMinuteOfMp3)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// Eight channels mixed into the device's 1024-frame buffers. "core%" is the share of one core the mix
// takes while playing in real time.
static void BM_MixEightChannels(benchmark::State& state) {
    Runtime runtime{std::make_unique<RealClock>()};
    const int frames = 1024;
    std::vector<float> pcm(static_cast<size_t>(AudioOutput::SAMPLE_RATE) * 120 * AudioOutput::CHANNELS);
    for (size_t i = 0; i < pcm.size(); ++i) pcm[i] = 0.3f * std::sin(static_cast<float>(i) * 0.01f);
    auto sound = std::make_shared<const Sound>("bench", std::move(pcm));
    auto mixer = std::make_shared<Mixer>(runtime.scheduler());
    std::vector<std::shared_ptr<SoundChannel>> channels;
    for (int i = 0; i < 8; ++i) channels.push_back(mixer->play(sound, i * 1000.0, 0.1 + 0.1 * i));
    std::vector<float> out(static_cast<size_t>(frames) * AudioOutput::CHANNELS);
    auto began = std::chrono::steady_clock::now();
    for (auto _ : state) {
        AudioOutput::pull(out.data(), frames);
        benchmark::DoNotOptimize(out.data());
    }
    std::chrono::duration<double> spent = std::chrono::steady_clock::now() - began;
    double bufferSeconds = static_cast<double>(frames) / AudioOutput::SAMPLE_RATE;
    double perBuffer =
        spent.count() / static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1));
    state.counters["core%"] = 100 * perBuffer / bufferSeconds;
}
BENCHMARK(BM_MixEightChannels)->Unit(benchmark::kMicrosecond);
