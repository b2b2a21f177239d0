/*
 * Decodes finished sound and video files back into samples, pictures and counts. Sound goes
 * through the platform's decoder and is folded to mono. Video is opened here, and its packets are
 * pushed through the codec one by one, with a callback that counts each frame and converts the
 * wanted ones to RGB. A failed FFmpeg check ends the work with an error naming the file.
 */
#include "assetgen/MediaProbe.hpp"

#include "assetgen/FfmpegUtil.hpp"
#include "platform/media/AudioOutput.hpp"
#include "platform/media/SoundDecoder.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace assetgen {

namespace {

using platform::ffmpeg::CodecContext;
using platform::ffmpeg::Frame;
using platform::ffmpeg::InputContext;
using platform::ffmpeg::Packet;
using platform::ffmpeg::Scaler;

// Members are destroyed in reverse order, so the codec goes before the container it was set up
// from.
struct Opened {
    InputContext format;
    CodecContext codec;
    int stream = -1;
};

Opened open(const std::filesystem::path& file, AVMediaType type) {
    FfmpegUtil::quiet();
    Opened o;
    // Only what the generator writes: its videos are mp4, its sounds mp3.
    FfmpegUtil::check(
        platform::ffmpeg::openLocalInput(
            o.format, file.string(),
            type == AVMEDIA_TYPE_VIDEO ? platform::ffmpeg::Container::Mp4 : platform::ffmpeg::Container::Mp3),
        "cannot open " + file.string());
    FfmpegUtil::check(avformat_find_stream_info(o.format.get(), nullptr), "cannot read " + file.string());
    const AVCodec* decoder = nullptr;
    // The checked result is also the stream's index, and the same call picks the decoder that fits
    // it.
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
    Packet packet = platform::ffmpeg::makePacket();
    Frame frame = platform::ffmpeg::makeFrame();
    // One packet may give no frame or several, so this reads until the decoder asks for more input
    // (EAGAIN) or is finished (EOF). The frame is released after each `use`, so a callback must
    // copy what it wants to keep.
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
        // An mp4 also carries sound packets; they are skipped here but still released below.
        if (packet->stream_index == o.stream) {
            FfmpegUtil::check(avcodec_send_packet(o.codec.get(), packet.get()),
                              "decoding failed in " + file.string());
            receive();
        }
        av_packet_unref(packet.get());
    }
    // A null packet tells the decoder that the input is over. Frames it held back for reordering
    // come out only now; without this the last ones would be missing from the count and the
    // pictures.
    FfmpegUtil::check(avcodec_send_packet(o.codec.get(), nullptr), "decoding failed in " + file.string());
    receive();
}

}  // namespace

// Through the course's own decoder, so a sound is checked as the course will hear it. The decoder gives
// stereo, a mono source spread over both sides at -3 dB; their sum at -3 dB gives the mono back.
Pcm MediaProbe::decodeAudio(const std::filesystem::path& file) {
    static_assert(platform::AudioOutput::SAMPLE_RATE == Pcm::kRate && platform::AudioOutput::CHANNELS == 2,
                  "the course decodes sounds at the rate the generator writes them");
    const auto sound = platform::SoundDecoder::decode(file.string());
    Pcm out(static_cast<std::size_t>(sound->frames()));
    const float* lr = sound->samples();
    for (std::size_t i = 0; i < out.samples.size(); ++i) {
        // A mono sample of 0.5 arrives as about 0.354 on each side; the sum 0.707 times 0.707
        // gives 0.5 again.
        out.samples[i] = static_cast<float>((lr[2 * i] + lr[2 * i + 1]) * std::numbers::sqrt2 / 2);
    }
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
    // Sized before decoding, so a frame index the video never reaches leaves an empty picture in
    // its place.
    info.pictures.resize(keepFrames.size());
    Scaler sws;
    int64_t lastPts = 0;
    decodeAll(o, file, [&](AVFrame* frame) {
        for (std::size_t k = 0; k < keepFrames.size(); ++k) {
            // info.frames still holds the index of the current frame, because it goes up only
            // after this loop. The loop does not stop at a match, so an index asked for twice
            // fills both places.
            if (keepFrames[k] != info.frames) {
                continue;
            }
            // Made at the first wanted frame, when the decoded pixel format is known, and then
            // reused.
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
        // Takes the latest end of any frame, so the last frame's own duration counts too. The sum
        // is in stream ticks: 25 frames of 512 ticks end at 12800, which a time base of 1/12800
        // turns into 1.0 second.
        lastPts = std::max<int64_t>(lastPts, frame->best_effort_timestamp + frame->pkt_duration);
        ++info.frames;
    });
    const AVRational tb = o.format->streams[o.stream]->time_base;
    info.seconds = static_cast<double>(lastPts) * av_q2d(tb);
    return info;
}

}  // namespace assetgen
