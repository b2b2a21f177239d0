#include "assetgen/MediaProbe.hpp"

#include "assetgen/FfmpegUtil.hpp"

extern "C" {
#include <libavutil/channel_layout.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

#include <algorithm>

namespace assetgen {

namespace {

struct Opened {
    InputPtr format;
    CodecContextPtr codec;
    int stream = -1;
};

Opened open(const std::filesystem::path& file, AVMediaType type) {
    FfmpegUtil::quiet();
    Opened o;
    AVFormatContext* raw = nullptr;
    FfmpegUtil::check(avformat_open_input(&raw, file.string().c_str(), nullptr, nullptr),
                      "cannot open " + file.string());
    o.format.reset(raw);
    FfmpegUtil::check(avformat_find_stream_info(o.format.get(), nullptr), "cannot read " + file.string());
    const AVCodec* decoder = nullptr;
    o.stream = FfmpegUtil::check(av_find_best_stream(o.format.get(), type, -1, -1, &decoder, 0),
                                 "no stream of the wanted kind in " + file.string());
    o.codec.reset(avcodec_alloc_context3(decoder));
    FfmpegUtil::check(avcodec_parameters_to_context(o.codec.get(), o.format->streams[o.stream]->codecpar),
                      "codec parameters of " + file.string());
    FfmpegUtil::check(avcodec_open2(o.codec.get(), decoder, nullptr), "cannot decode " + file.string());
    return o;
}

// Feeds every packet of the stream through the decoder and hands each frame to `use`.
template <typename Use>
void decodeAll(Opened& o, const std::filesystem::path& file, Use&& use) {
    PacketPtr packet(av_packet_alloc());
    FramePtr frame(av_frame_alloc());
    auto receive = [&] {
        while (true) {
            const int got = avcodec_receive_frame(o.codec.get(), frame.get());
            if (got == AVERROR(EAGAIN) || got == AVERROR_EOF) {
                return;
            }
            FfmpegUtil::check(got, "decoding failed in " + file.string());
            use(frame.get());
            av_frame_unref(frame.get());
        }
    };
    while (av_read_frame(o.format.get(), packet.get()) >= 0) {
        if (packet->stream_index == o.stream) {
            FfmpegUtil::check(avcodec_send_packet(o.codec.get(), packet.get()),
                              "decoding failed in " + file.string());
            receive();
        }
        av_packet_unref(packet.get());
    }
    FfmpegUtil::check(avcodec_send_packet(o.codec.get(), nullptr), "decoding failed in " + file.string());
    receive();
}

}  // namespace

Pcm MediaProbe::decodeAudio(const std::filesystem::path& file) {
    Opened o = open(file, AVMEDIA_TYPE_AUDIO);
    SwrContext* raw = nullptr;
    AVChannelLayout mono = AV_CHANNEL_LAYOUT_MONO;
    FfmpegUtil::check(swr_alloc_set_opts2(&raw, &mono, AV_SAMPLE_FMT_FLT, Pcm::kRate, &o.codec->ch_layout,
                                          o.codec->sample_fmt, o.codec->sample_rate, 0, nullptr),
                      "resampler for " + file.string());
    std::unique_ptr<SwrContext, void (*)(SwrContext*)> swr(raw, [](SwrContext* s) { swr_free(&s); });
    FfmpegUtil::check(swr_init(swr.get()), "resampler for " + file.string());
    Pcm out;
    decodeAll(o, file, [&](AVFrame* frame) {
        const int capacity = swr_get_out_samples(swr.get(), frame->nb_samples) + 32;
        const std::size_t at = out.samples.size();
        out.samples.resize(at + static_cast<std::size_t>(capacity));
        auto* dst = reinterpret_cast<uint8_t*>(out.samples.data() + at);
        const int n = FfmpegUtil::check(
            swr_convert(swr.get(), &dst, capacity, const_cast<const uint8_t**>(frame->extended_data),
                        frame->nb_samples),
            "resampling " + file.string());
        out.samples.resize(at + static_cast<std::size_t>(n));
    });
    if (out.samples.empty()) {
        throw std::runtime_error(file.string() + " decodes to no sound");
    }
    return out;
}

VideoInfo MediaProbe::decodeVideo(const std::filesystem::path& file, const std::vector<int>& keepFrames) {
    Opened o = open(file, AVMEDIA_TYPE_VIDEO);
    VideoInfo info;
    info.width = o.codec->width;
    info.height = o.codec->height;
    info.pictures.resize(keepFrames.size());
    std::unique_ptr<SwsContext, void (*)(SwsContext*)> sws(nullptr, sws_freeContext);
    int64_t lastPts = 0;
    decodeAll(o, file, [&](AVFrame* frame) {
        for (std::size_t k = 0; k < keepFrames.size(); ++k) {
            if (keepFrames[k] != info.frames) {
                continue;
            }
            if (!sws) {
                sws.reset(sws_getContext(
                    frame->width, frame->height, static_cast<AVPixelFormat>(frame->format), frame->width,
                    frame->height, AV_PIX_FMT_RGB24, SWS_BICUBIC, nullptr, nullptr, nullptr));
            }
            auto& rgb = info.pictures[k];
            rgb.resize(static_cast<std::size_t>(frame->width) * static_cast<std::size_t>(frame->height) * 3);
            uint8_t* dst[1] = {rgb.data()};
            const int dstStride[1] = {frame->width * 3};
            sws_scale(sws.get(), frame->data, frame->linesize, 0, frame->height, dst, dstStride);
        }
        lastPts = std::max<int64_t>(lastPts, frame->best_effort_timestamp + frame->pkt_duration);
        ++info.frames;
    });
    const AVRational tb = o.format->streams[o.stream]->time_base;
    info.seconds = static_cast<double>(lastPts) * av_q2d(tb);
    return info;
}

}  // namespace assetgen
