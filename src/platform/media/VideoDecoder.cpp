/*
 * Decodes a video file through FFmpeg and turns the picture due at a given time into a BitmapData.
 * frameAt() calls advanceTo(), which keeps two decoded frames, the one on screen and the one after
 * it, and steps forward while the later one is due. decodeInto() pulls frames out of the codec and
 * feed() supplies it with packets. refreshPicture() converts only the frame that ends up on
 * screen, so frames that are skipped over cost no conversion.
 */
#include "platform/media/VideoDecoder.hpp"

#include <cmath>
#include <filesystem>
#include <limits>

#include "platform/core/Error.hpp"
#include "platform/media/FfmpegHandles.hpp"

namespace platform {

using namespace ffmpeg;

namespace {
// Beyond this distance ahead a seek to the nearest key picture beats decoding every picture in between.
constexpr double SEEK_AHEAD_SECONDS = 2.0;
// Times come from multiplying timestamps by the time base, so a difference of up to a microsecond
// counts as equal.
constexpr double EPSILON = 1e-6;
}  // namespace

struct VideoDecoder::Impl {
    std::string path;
    InputContext input;
    CodecContext codec;
    Packet packet = makePacket();
    Scaler scaler;
    int index = -1;
    AVRational timeBase{1, 1};
    // The stream timestamp that counts as second 0: secondsOf() subtracts it and seek() adds it
    // back.
    int64_t startTs = 0;
    double duration = 0;
    // Spacing assumed for frames without a timestamp; 1/25 s stands until open() finds a usable
    // frame rate.
    double frameStep = 1.0 / 25;
    bool audio = false;

    Frame current = makeFrame(), next = makeFrame();
    double currentPts = 0, nextPts = 0, firstPts = 0;
    bool haveCurrent = false, haveNext = false;
    // inputEnded means the file gives no more packets, though the codec may still hold pictures;
    // decoderEnded means those are done with too. packetPending marks a packet the codec would not
    // take yet.
    bool inputEnded = false, decoderEnded = false, packetPending = false;
    std::shared_ptr<const BitmapData> picture;
    // Set when current changes, until refreshPicture() has dealt with it.
    bool pictureStale = false;
    uint64_t decoded = 0;

    IOError failure(const std::string& why) const {
        return IOError("cannot open video '" + path + "': " + why);
    }

    void open() {
        int rc = openLocalInput(input, path, Container::Mp4);
        if (rc < 0) throw failure(errorText(rc));
        rc = avformat_find_stream_info(input.get(), nullptr);
        if (rc < 0) throw failure(errorText(rc));
        const AVCodec* decoder = nullptr;
        index = av_find_best_stream(input.get(), AVMEDIA_TYPE_VIDEO, -1, -1, &decoder, 0);
        if (index < 0 || !decoder) throw failure("it holds no video stream");
        audio = av_find_best_stream(input.get(), AVMEDIA_TYPE_AUDIO, -1, -1, nullptr, 0) >= 0;
        // Asks the demuxer to drop the other streams, audio included; feed() still checks the
        // index of what arrives.
        for (unsigned i = 0; i < input->nb_streams; ++i)
            if (static_cast<int>(i) != index) input->streams[i]->discard = AVDISCARD_ALL;
        AVStream* stream = input->streams[index];
        timeBase = stream->time_base;
        if (timeBase.num <= 0 || timeBase.den <= 0) timeBase = AVRational{1, AV_TIME_BASE};
        startTs = stream->start_time != AV_NOPTS_VALUE ? stream->start_time : 0;
        AVRational rate = av_guess_frame_rate(input.get(), stream, nullptr);
        if (rate.num > 0 && rate.den > 0) frameStep = av_q2d(av_inv_q(rate));
        // The container's duration is in AV_TIME_BASE units, the stream's own in its time base,
        // hence the two conversions.
        if (input->duration > 0)
            duration = static_cast<double>(input->duration) / AV_TIME_BASE;
        else if (stream->duration > 0)
            duration = static_cast<double>(stream->duration) * av_q2d(timeBase);
        if (!std::isfinite(duration) || duration < 0) duration = 0;

        int w = stream->codecpar->width, h = stream->codecpar->height;
        if (w <= 0 || h <= 0 || w > MAX_SIDE || h > MAX_SIDE) throw failure("its picture size is not usable");
        codec.reset(avcodec_alloc_context3(decoder));
        if (!codec || !packet || !current || !next) throw failure("out of memory");
        rc = avcodec_parameters_to_context(codec.get(), stream->codecpar);
        if (rc >= 0) {
            codec->pkt_timebase = timeBase;
            rc = avcodec_open2(codec.get(), decoder, nullptr);
        }
        if (rc < 0) throw failure(errorText(rc));
        // Decoding the first picture here makes a file without one fail on opening, and gives
        // firstPts, before which there is nothing to seek to.
        if (!decodeInto(current, currentPts)) throw failure("no picture could be decoded from it");
        haveCurrent = true;
        firstPts = currentPts;
        pictureStale = true;
        refreshPicture();
        if (!picture) throw failure("no picture could be decoded from it");
    }

    // With a time base of 1/1000 and startTs 500, timestamp 1500 gives 1 second. A frame without a
    // timestamp is placed one frameStep after the previous one.
    double secondsOf(const AVFrame& f, double previous) const {
        int64_t ts = f.best_effort_timestamp;
        if (ts == AV_NOPTS_VALUE) return previous + frameStep;
        return static_cast<double>(ts - startTs) * av_q2d(timeBase);
    }

    // The next picture in decode order; false at the end of the stream.
    bool decodeInto(Frame& frame, double& pts) {
        // Without a current frame the previous time is one step before 0, so a frame with no
        // timestamp lands at 0.
        double previous = haveCurrent ? currentPts : -frameStep;
        while (!decoderEnded) {
            int rc = avcodec_receive_frame(codec.get(), frame.get());
            if (rc >= 0) {
                ++decoded;
                pts = secondsOf(*frame, previous);
                return true;
            }
            // A damaged picture is skipped like a damaged packet; only the end of the input ends the stream.
            if (rc == AVERROR_EOF || (rc != AVERROR(EAGAIN) && inputEnded)) {
                decoderEnded = true;
                break;
            }
            feed();
        }
        return false;
    }

    // Gives the codec at most one packet and returns, so that decodeInto() can ask for a frame
    // before more input is read.
    void feed() {
        while (!inputEnded) {
            if (!packetPending) {
                int rc = av_read_frame(input.get(), packet.get());
                if (rc < 0) {
                    inputEnded = true;
                    // A null packet starts draining: the codec hands out the pictures it still
                    // holds back and then reports AVERROR_EOF.
                    avcodec_send_packet(codec.get(), nullptr);
                    return;
                }
                if (packet->stream_index != index) {
                    av_packet_unref(packet.get());
                    continue;
                }
            }
            int sent = avcodec_send_packet(codec.get(), packet.get());
            // The decoder wants its pictures taken first: keep the packet for the next call.
            packetPending = sent == AVERROR(EAGAIN);
            if (!packetPending) av_packet_unref(packet.get());  // a damaged packet is skipped
            return;
        }
    }

    // Aims for a key picture at or before the wanted time, so the caller still has to decode
    // forward from there. With a time base of 1/1000 and startTs 500, 1.5 seconds becomes
    // timestamp 2000. If that fails, the start of the stream is tried.
    void seek(double seconds) {
        auto ts = startTs + static_cast<int64_t>(std::max(0.0, seconds) / av_q2d(timeBase));
        if (av_seek_frame(input.get(), index, ts, AVSEEK_FLAG_BACKWARD) < 0 &&
            av_seek_frame(input.get(), index, startTs, AVSEEK_FLAG_BACKWARD | AVSEEK_FLAG_ANY) < 0)
            return;  // cannot seek: keep decoding from where we are
        // Drops frames from the old position and also ends draining; without it a codec that had
        // reached the end would take no new packets.
        avcodec_flush_buffers(codec.get());
        if (packetPending) av_packet_unref(packet.get());
        packetPending = false;
        // picture is left alone, so frameAt() still has the last one to return if nothing decodes
        // after the seek.
        haveCurrent = haveNext = false;
        inputEnded = decoderEnded = false;
    }

    void advanceTo(double t) {
        if (haveCurrent && !haveNext && decodeInto(next, nextPts)) haveNext = true;
        // The comparison with firstPts stops a time before the first picture from seeking on every
        // call.
        bool behind = haveCurrent && t + EPSILON < currentPts && currentPts > firstPts + EPSILON;
        // Only when pictures are known to lie between here and there, so a video track that ends before
        // the audio does not seek on every tick.
        bool farAhead = haveCurrent && haveNext && nextPts + SEEK_AHEAD_SECONDS < t;
        // With next at 1.04 and t at 4 the gap is above 2 seconds and this seeks; with t at 3 it
        // decodes on.
        if (behind || farAhead) seek(t);
        if (!haveCurrent) {
            if (!decodeInto(current, currentPts)) return;
            haveCurrent = true;
            pictureStale = true;
        }
        for (;;) {
            if (!haveNext) {
                if (!decodeInto(next, nextPts)) break;
                haveNext = true;
            }
            if (nextPts > t + EPSILON) break;
            // Swapping reuses the old frame as the target of the next decode. With pictures at 0,
            // 0.04 and 0.08, t = 0.05 ends with 0.04 as current and 0.08 waiting in next.
            std::swap(current, next);
            currentPts = nextPts;
            haveNext = false;
            pictureStale = true;
        }
        refreshPicture();
    }

    void refreshPicture() {
        if (!pictureStale || !haveCurrent) return;
        // Cleared before the checks, so a frame that cannot be converted is not tried again on
        // each call and the earlier picture stays.
        pictureStale = false;
        const AVFrame& f = *current;
        if (f.width <= 0 || f.height <= 0 || f.width > MAX_SIDE || f.height > MAX_SIDE) return;
        // sws_getCachedContext either reuses the old context or frees it, so ownership is released
        // to it and its result taken back.
        scaler.reset(sws_getCachedContext(scaler.release(), f.width, f.height,
                                          static_cast<AVPixelFormat>(f.format), f.width, f.height,
                                          AV_PIX_FMT_RGB32, SWS_BILINEAR, nullptr, nullptr, nullptr));
        if (!scaler) return;
        auto out = std::make_shared<BitmapData>(f.width, f.height);
        uint8_t* dst[4] = {reinterpret_cast<uint8_t*>(out->data()), nullptr, nullptr, nullptr};
        int dstStride[4] = {f.width * 4, 0, 0, 0};
        // Native-endian 0xAARRGGBB with opaque alpha: already the premultiplied layout of BitmapData.
        if (sws_scale(scaler.get(), f.data, f.linesize, 0, f.height, dst, dstStride) != f.height) return;
        picture = std::move(out);
    }
};

VideoDecoder::VideoDecoder(const std::string& path) : _impl(std::make_unique<Impl>()) {
    routeLogsToTrace();
    _impl->path = path;
    // The error_code overloads do not throw filesystem errors, so failures here reach the caller
    // as IOError.
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) throw IOError("cannot open video '" + path + "': no such file");
    if (!std::filesystem::is_regular_file(path, ec))
        throw IOError("cannot open video '" + path + "': not a regular file");
    _impl->open();
}

VideoDecoder::~VideoDecoder() = default;

double VideoDecoder::durationSeconds() const {
    return _impl->duration;
}
int VideoDecoder::width() const {
    return _impl->codec->width;
}
int VideoDecoder::height() const {
    return _impl->codec->height;
}
bool VideoDecoder::hasAudio() const {
    return _impl->audio;
}
bool VideoDecoder::exhausted() const {
    // The end of decoding is not enough: one last frame may still wait in next for its time.
    return _impl->decoderEnded && !_impl->haveNext;
}
uint64_t VideoDecoder::picturesDecoded() const {
    return _impl->decoded;
}

std::shared_ptr<const BitmapData> VideoDecoder::frameAt(double seconds) {
    if (!std::isfinite(seconds)) seconds = 0;
    _impl->advanceTo(seconds);
    return _impl->picture;
}

}  // namespace platform
