#pragma once

// Owning handles for the FFmpeg contexts the media sources use. Only media .cpp files include this header:
// FFmpeg stays out of every header that other layers see.

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/opt.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

#include <cstdarg>
#include <memory>
#include <mutex>
#include <string>

#include "platform/core/Log.hpp"

namespace platform::ffmpeg {

struct InputCloser {
    void operator()(AVFormatContext* c) const { avformat_close_input(&c); }
};
struct OutputCloser {
    void operator()(AVFormatContext* c) const {
        if (c && c->pb && !(c->oformat->flags & AVFMT_NOFILE)) avio_closep(&c->pb);
        avformat_free_context(c);
    }
};
struct CodecFreer {
    void operator()(AVCodecContext* c) const { avcodec_free_context(&c); }
};
struct FrameFreer {
    void operator()(AVFrame* f) const { av_frame_free(&f); }
};
struct PacketFreer {
    void operator()(AVPacket* p) const { av_packet_free(&p); }
};
struct SwrFreer {
    void operator()(SwrContext* s) const { swr_free(&s); }
};
struct SwsFreer {
    void operator()(SwsContext* s) const { sws_freeContext(s); }
};

using InputContext = std::unique_ptr<AVFormatContext, InputCloser>;
using OutputContext = std::unique_ptr<AVFormatContext, OutputCloser>;
using CodecContext = std::unique_ptr<AVCodecContext, CodecFreer>;
using Frame = std::unique_ptr<AVFrame, FrameFreer>;
using Packet = std::unique_ptr<AVPacket, PacketFreer>;
using Resampler = std::unique_ptr<SwrContext, SwrFreer>;
using Scaler = std::unique_ptr<SwsContext, SwsFreer>;

// FFmpeg's own words for an error code ("Invalid data found when processing input").
inline std::string errorText(int code) {
    char buf[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, buf, sizeof buf);
    return buf;
}

// FFmpeg's own messages go to the debug trace instead of stderr.
inline void routeLogsToTrace() {
    static std::once_flag once;
    std::call_once(once, [] {
        av_log_set_callback([](void* avcl, int level, const char* fmt, va_list args) {
            if (level > AV_LOG_WARNING) return;
            char line[1024];
            int prefix = 1;
            va_list copy;
            va_copy(copy, args);
            av_log_format_line2(avcl, level, fmt, copy, line, sizeof line, &prefix);
            va_end(copy);
            std::string text = line;
            while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
            if (!text.empty()) Log::debug("ffmpeg: " + text);
        });
    });
}

// The containers the course plays: its sounds are mp3, its videos mp4 (whose sound is read from the same
// file). Plain wav is allowed too: it holds nothing but samples.
enum class Container { Mp3, Mp4, Wav };

// The container a file name promises: ".mp4", ".m4a" and ".mov" are mp4, ".wav" is wav, anything else mp3.
inline Container containerOf(const std::string& path) {
    auto dot = path.find_last_of("./");
    std::string ext = dot != std::string::npos && path[dot] == '.' ? path.substr(dot) : std::string();
    for (char& c : ext) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    if (ext == ".mp4" || ext == ".m4a" || ext == ".mov") return Container::Mp4;
    if (ext == ".wav") return Container::Wav;
    return Container::Mp3;
}

// Opens a local file as the one container expected, whatever the file says it is: no other demuxer is
// guessed from its contents, only the file protocol may be used, and an mp4 may not open files it refers
// to. A playlist or a reference file saved under a course name thus reads nothing else, on disk or on the
// network. Returns FFmpeg's error code, or 0.
inline int openLocalInput(InputContext& input, const std::string& path, Container container) {
    const char* name = container == Container::Mp3 ? "mp3" : container == Container::Wav ? "wav" : "mp4";
    const AVInputFormat* format = av_find_input_format(name);
    if (!format) return AVERROR_DEMUXER_NOT_FOUND;
    AVDictionary* options = nullptr;
    av_dict_set(&options, "protocol_whitelist", "file", 0);
    av_dict_set(&options, "format_whitelist", format->name, 0);
    if (container == Container::Mp4) av_dict_set(&options, "enable_drefs", "0", 0);
    AVFormatContext* raw = nullptr;
    // The "file:" prefix keeps a name such as "concat:a|b" or "http:..." from choosing another protocol.
    int rc = avformat_open_input(&raw, ("file:" + path).c_str(), format, &options);
    av_dict_free(&options);
    if (rc < 0) return rc;
    input.reset(raw);
    return 0;
}

inline Frame makeFrame() {
    return Frame(av_frame_alloc());
}
inline Packet makePacket() {
    return Packet(av_packet_alloc());
}

}  // namespace platform::ffmpeg
