/*
 * Encodes samples and drawn frames into mp3 and mp4 files. Both writers follow one order: open the
 * output, add every stream, write the header, encode, flush the encoders, write the trailer.
 * Frames of either kind pass through one shared step that feeds the encoder and hands finished
 * packets to the container. Failures are thrown, and the wrapper types release the FFmpeg objects
 * on the way out.
 */
#include "assetgen/MediaWriter.hpp"

#include "assetgen/FfmpegUtil.hpp"

#include <algorithm>
#include <cstring>
#include <vector>

namespace assetgen {

namespace {

using platform::ffmpeg::CodecContext;
using platform::ffmpeg::Frame;
using platform::ffmpeg::OutputContext;
using platform::ffmpeg::Packet;
using platform::ffmpeg::Scaler;

OutputContext openOutput(const std::filesystem::path& file) {
    FfmpegUtil::quiet();
    AVFormatContext* raw = nullptr;
    // The container is chosen from the file name's extension.
    FfmpegUtil::check(avformat_alloc_output_context2(&raw, nullptr, nullptr, file.string().c_str()),
                      "cannot choose a container for " + file.string());
    // Wrapped at once, so a throw from avio_open below still frees the context.
    OutputContext out(raw);
    // Formats with the NOFILE flag do their own input and output and must not be given an opened
    // file.
    if (!(out->oformat->flags & AVFMT_NOFILE)) {
        FfmpegUtil::check(avio_open(&out->pb, file.string().c_str(), AVIO_FLAG_WRITE),
                          "cannot create " + file.string());
    }
    return out;
}

// Sends one frame, or the end of input when `frame` is null, then writes every packet that is
// ready. Emptying the encoder on each call means the next send is not refused for a full queue.
void drain(AVCodecContext* codec, AVStream* stream, AVFormatContext* out, AVFrame* frame) {
    FfmpegUtil::check(avcodec_send_frame(codec, frame), "encoding failed");
    Packet packet(av_packet_alloc());
    while (true) {
        const int got = avcodec_receive_packet(codec, packet.get());
        if (got == AVERROR(EAGAIN) || got == AVERROR_EOF) {
            return;
        }
        FfmpegUtil::check(got, "encoding failed");
        // The encoder counts in its own time base, while the container may choose another for the
        // stream when the header is written. Frame 10 at 1/25 becomes 5120 at 1/12800; without the
        // rescale the timing would be wrong.
        av_packet_rescale_ts(packet.get(), codec->time_base, stream->time_base);
        packet->stream_index = stream->index;
        // This call takes over the packet's data and leaves the packet blank, so the same one
        // serves the next round.
        FfmpegUtil::check(av_interleaved_write_frame(out, packet.get()), "writing failed");
    }
}

// Owns only the codec; the stream belongs to the output context, which must outlive its use here.
struct AudioTrack {
    CodecContext codec;
    AVStream* stream = nullptr;
};

AudioTrack addAudio(AVFormatContext* out, const char* encoderName, int bitrate) {
    const AVCodec* encoder = avcodec_find_encoder_by_name(encoderName);
    if (encoder == nullptr) {
        throw std::runtime_error(std::string("the FFmpeg libraries have no ") + encoderName + " encoder");
    }
    AudioTrack t;
    t.codec.reset(avcodec_alloc_context3(encoder));
    t.codec->sample_fmt = AV_SAMPLE_FMT_FLTP;
    t.codec->sample_rate = Pcm::kRate;
    t.codec->bit_rate = bitrate;
    av_channel_layout_default(&t.codec->ch_layout, 1);
    // One tick per sample, so a frame's timestamp is simply the index of its first sample.
    t.codec->time_base = AVRational{1, Pcm::kRate};
    // Containers such as mp4 keep the codec's setup data in their header rather than in the
    // packets. The flag must be set before the encoder opens, and the parameters copied after it,
    // so that this data reaches the stream.
    if (out->oformat->flags & AVFMT_GLOBALHEADER) {
        t.codec->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    }
    FfmpegUtil::check(avcodec_open2(t.codec.get(), encoder, nullptr),
                      std::string("cannot open ") + encoderName);
    t.stream = avformat_new_stream(out, nullptr);
    if (t.stream == nullptr) {
        throw std::runtime_error("cannot add a sound stream");
    }
    t.stream->time_base = t.codec->time_base;
    FfmpegUtil::check(avcodec_parameters_from_context(t.stream->codecpar, t.codec.get()), "codec parameters");
    return t;
}

void encodeAudio(AudioTrack& t, AVFormatContext* out, const Pcm& pcm) {
    // A frame size of 0 means the encoder takes any length, so 1152 samples is used as the step.
    const int frameSize = t.codec->frame_size > 0 ? t.codec->frame_size : 1152;
    const bool smallLast = (t.codec->codec->capabilities & AV_CODEC_CAP_SMALL_LAST_FRAME) != 0;
    Frame frame(av_frame_alloc());
    std::size_t at = 0;
    while (at < pcm.samples.size()) {
        const std::size_t left = pcm.samples.size() - at;
        const int n = static_cast<int>(std::min<std::size_t>(left, static_cast<std::size_t>(frameSize)));
        // An encoder that cannot take a short last frame gets a full one padded with silence. With
        // 2000 samples and frames of 1152, the second holds 848 samples and 304 zeros.
        frame->nb_samples = smallLast ? n : frameSize;
        // Format, rate and layout are set on every round, because the unref below clears them and
        // the buffer is allocated from them.
        frame->format = t.codec->sample_fmt;
        frame->sample_rate = t.codec->sample_rate;
        FfmpegUtil::check(av_channel_layout_copy(&frame->ch_layout, &t.codec->ch_layout), "channel layout");
        FfmpegUtil::check(av_frame_get_buffer(frame.get(), 0), "frame buffer");
        auto* dst = reinterpret_cast<float*>(frame->data[0]);
        std::fill(dst, dst + frame->nb_samples, 0.0f);
        std::copy_n(pcm.samples.data() + at, n, dst);
        frame->pts = static_cast<int64_t>(at);
        drain(t.codec.get(), t.stream, out, frame.get());
        av_frame_unref(frame.get());
        at += static_cast<std::size_t>(n);
    }
    // The null frame brings out the packets the encoder still holds; without it the end of the
    // sound would be lost.
    drain(t.codec.get(), t.stream, out, nullptr);
}

}  // namespace

void MediaWriter::writeMp3(const std::filesystem::path& file, const Pcm& pcm, int bitrate) {
    // Checked before the output is opened, so an empty sound does not create or truncate a file.
    if (pcm.samples.empty()) {
        throw std::runtime_error("nothing to encode for " + file.string());
    }
    OutputContext out = openOutput(file);
    AudioTrack track = addAudio(out.get(), "libmp3lame", bitrate);
    FfmpegUtil::check(avformat_write_header(out.get(), nullptr), "cannot write " + file.string());
    encodeAudio(track, out.get(), pcm);
    FfmpegUtil::check(av_write_trailer(out.get()), "cannot finish " + file.string());
}

void MediaWriter::writeMp4(const std::filesystem::path& file, int width, int height, int fps, int frames,
                           const FrameSource& draw, const Pcm& sound) {
    OutputContext out = openOutput(file);
    // H.264 through libx264 is preferred; any MPEG-4 encoder the libraries have is the fallback.
    const AVCodec* encoder = avcodec_find_encoder_by_name("libx264");
    if (encoder == nullptr) {
        encoder = avcodec_find_encoder(AV_CODEC_ID_MPEG4);
    }
    if (encoder == nullptr) {
        throw std::runtime_error("the FFmpeg libraries have neither an H.264 nor an MPEG-4 encoder");
    }
    CodecContext video(avcodec_alloc_context3(encoder));
    video->width = width;
    video->height = height;
    // This format halves the colour planes in both directions, so libx264 needs an even width and
    // height.
    video->pix_fmt = AV_PIX_FMT_YUV420P;
    video->time_base = AVRational{1, fps};
    video->framerate = AVRational{fps, 1};
    // At most two seconds between key frames, which bounds how far a player must decode after a
    // seek.
    video->gop_size = fps * 2;
    video->max_b_frames = 2;
    // These tags describe BT.601 colour in limited range, which is what swscale produces by
    // default. If the two disagreed, players would show shifted colours.
    video->colorspace = AVCOL_SPC_SMPTE170M;
    video->color_range = AVCOL_RANGE_MPEG;
    if (out->oformat->flags & AVFMT_GLOBALHEADER) {
        video->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    }
    // Preset and crf are private options of libx264 and must be set before opening; the fallback
    // encoder is steered by bit rate instead.
    if (std::strcmp(encoder->name, "libx264") == 0) {
        av_opt_set(video->priv_data, "preset", "medium", 0);
        av_opt_set(video->priv_data, "crf", "20", 0);
    } else {
        video->bit_rate = 2000000;
    }
    FfmpegUtil::check(avcodec_open2(video.get(), encoder, nullptr), "cannot open the video encoder");
    AVStream* videoStream = avformat_new_stream(out.get(), nullptr);
    if (videoStream == nullptr) {
        throw std::runtime_error("cannot add a video stream");
    }
    videoStream->time_base = video->time_base;
    FfmpegUtil::check(avcodec_parameters_from_context(videoStream->codecpar, video.get()),
                      "codec parameters");
    // Added before the header is written, since the header describes all streams.
    AudioTrack audio = addAudio(out.get(), "aac", 128000);
    FfmpegUtil::check(avformat_write_header(out.get(), nullptr), "cannot write " + file.string());

    Scaler sws(sws_getContext(width, height, AV_PIX_FMT_BGRA, width, height, AV_PIX_FMT_YUV420P, SWS_BICUBIC,
                              nullptr, nullptr, nullptr));
    if (!sws) {
        throw std::runtime_error("cannot set up the colour conversion");
    }
    const int stride = width * 4;
    std::vector<std::uint8_t> bgra(static_cast<std::size_t>(stride) * static_cast<std::size_t>(height));
    Frame frame(av_frame_alloc());
    frame->format = AV_PIX_FMT_YUV420P;
    frame->width = width;
    frame->height = height;
    FfmpegUtil::check(av_frame_get_buffer(frame.get(), 0), "frame buffer");
    for (int i = 0; i < frames; ++i) {
        // The same buffer is passed each time and still holds the previous frame, so `draw` must
        // paint the whole picture.
        draw(i, bgra.data(), stride);
        // The encoder may still refer to the last frame's data; this gives the frame a fresh
        // buffer when it does, so earlier pictures are not overwritten.
        FfmpegUtil::check(av_frame_make_writable(frame.get()), "frame buffer");
        const std::uint8_t* src[1] = {bgra.data()};
        const int srcStride[1] = {stride};
        sws_scale(sws.get(), src, srcStride, 0, height, frame->data, frame->linesize);
        frame->pts = i;
        drain(video.get(), videoStream, out.get(), frame.get());
    }
    // Releases the frames held back for B-frame ordering. The sound is encoded only after this,
    // and nothing here fits its length to the pictures.
    drain(video.get(), videoStream, out.get(), nullptr);
    encodeAudio(audio, out.get(), sound);
    FfmpegUtil::check(av_write_trailer(out.get()), "cannot finish " + file.string());
}

}  // namespace assetgen
