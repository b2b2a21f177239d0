#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

#include <unistd.h>

// Small sound and video files made once per test run with the ffmpeg command-line encoder, in a temp
// folder of this process. Each file is made on first use.
class MediaFiles {
public:
    static const MediaFiles& get() {
        static MediaFiles files;
        return files;
    }

    // 1000 ms of a 440 Hz sine at half scale, stereo 44100 Hz, as exact PCM.
    std::string toneWav() const {
        return make("tone.wav", "-f lavfi -i " + tone(440, 44100, 1, 2) + " -c:a pcm_f32le");
    }
    // The same tone in the compressed formats the course uses.
    std::string toneMp3() const {
        return make("tone.mp3", "-f lavfi -i " + tone(440, 44100, 1, 2) + " -c:a libmp3lame -b:a 128k");
    }
    std::string toneM4a() const {
        return make("tone.m4a", "-f lavfi -i " + tone(440, 44100, 1, 2) + " -c:a aac");
    }
    // 250 ms of a mono tone at 22050 Hz, to be converted on decode.
    std::string shortMonoWav() const { return make("short.wav", "-f lavfi -i " + tone(880, 22050, 0.25, 1)); }

    // 64x48 at 24 fps: one second red, then one second blue, with a two-second tone.
    std::string redBlueMp4(const std::string& videoCodec = "libx264",
                           const std::string& audioCodec = "aac") const {
        return make("redblue-" + videoCodec + "-" + audioCodec + ".mp4",
                    "-f lavfi -i "
                    "\"color=c=red:s=64x48:r=24:d=1[r];color=c=blue:s=64x48:r=24:d=1[b];[r][b]concat=n=2:v=1:"
                    "a=0[out0]\""
                    " -f lavfi -i sine=frequency=440:duration=2 -pix_fmt yuv420p -c:v " +
                        videoCodec + " -c:a " + audioCodec + " -ac 2 -shortest");
    }
    // The same pictures without a sound track.
    std::string silentMp4() const {
        return make("silent.mp4", "-f lavfi -i color=c=green:s=32x32:r=24:d=1 -pix_fmt yuv420p -c:v libx264");
    }

    // Bytes that no decoder accepts, under a name that promises a sound or a video.
    std::string corrupt(const std::string& name) const {
        auto path = _dir / name;
        if (!std::filesystem::exists(path)) {
            std::ofstream out(path, std::ios::binary);
            for (int i = 0; i < 4096; ++i) out.put(static_cast<char>((i * 7919 + 13) % 251));
        }
        return path.string();
    }
    // A copy of `path` with garbage over the middle third of its bytes: the headers survive, the data not.
    std::string damaged(const std::string& path) const {
        auto out = _dir / ("damaged-" + std::filesystem::path(path).filename().string());
        if (!std::filesystem::exists(out)) {
            std::filesystem::copy_file(path, out);
            auto size = static_cast<std::streamoff>(std::filesystem::file_size(out));
            std::fstream f(out, std::ios::in | std::ios::out | std::ios::binary);
            f.seekp(size / 3);
            for (std::streamoff i = 0; i < size / 3; ++i) f.put(static_cast<char>((i * 31 + 7) % 256));
        }
        return out.string();
    }
    std::string missing(const std::string& name) const { return (_dir / "nowhere" / name).string(); }
    std::string dir() const { return _dir.string(); }

private:
    MediaFiles()
        : _dir(std::filesystem::temp_directory_path() / ("course-media-test-" + std::to_string(::getpid()))) {
        std::filesystem::create_directories(_dir);
    }
    ~MediaFiles() {
        std::error_code ec;
        std::filesystem::remove_all(_dir, ec);
    }

    static std::string tone(int hz, int rate, double seconds, int channels) {
        std::string wave = "0.5*sin(2*PI*" + std::to_string(hz) + "*t)";
        return "\"aevalsrc=" + wave + (channels == 2 ? "|" + wave : "") + ":s=" + std::to_string(rate) +
               ":d=" + std::to_string(seconds) + "\"";
    }

    std::string make(const std::string& name, const std::string& args) const {
        auto path = _dir / name;
        if (!std::filesystem::exists(path)) {
            auto part = _dir / ("part-" + name);
            std::string cmd = "ffmpeg -hide_banner -loglevel error -nostdin -y " + args + " -f " +
                              formatOf(name) + " '" + part.string() + "'";
            if (std::system(cmd.c_str()) != 0)
                throw std::runtime_error("ffmpeg could not make " + name + ": " + cmd);
            std::filesystem::rename(part, path);
        }
        return path.string();
    }
    static std::string formatOf(const std::string& name) {
        auto ext = std::filesystem::path(name).extension().string();
        if (ext == ".m4a") return "ipod";
        return ext.substr(1);
    }

    std::filesystem::path _dir;
};
