/*
 * Turns an audio file into interleaved stereo floats with FFmpeg. A Decoding object serves one
 * file: packets read from the container go to the codec, its frames go to the resampler, and the
 * converted samples collect in _out. The steps share these handles and the chosen stream index, so
 * input, codec and reading must follow in that order. What cannot be recovered from is thrown as
 * an IOError carrying the path.
 */
#include "platform/media/SoundDecoder.hpp"

#include <algorithm>
#include <filesystem>
#include <vector>

#include "platform/core/Error.hpp"
#include "platform/media/AudioOutput.hpp"
#include "platform/media/FfmpegHandles.hpp"

namespace platform {

namespace {

using namespace ffmpeg;

class Decoding {
public:
    explicit Decoding(const std::string& path) : _path(path) {}

    std::vector<float> run() {
        openInput();
        openCodec();
        readAll();
        if (_out.empty()) throw failure("no audio could be decoded from it");
        // Moving a member needs the explicit std::move, and it leaves the object spent after one
        // run.
        return std::move(_out);
    }

private:
    IOError failure(const std::string& why) const {
        return IOError("cannot decode sound '" + _path + "': " + why);
    }

    void openInput() {
        Container container = containerOf(_path);
        int rc = openLocalInput(_input, _path, container);
        if (rc < 0) throw failure(errorText(rc));
        // An mp3 or wav names its one codec in its header, and the decoder's frames carry the rate and the
        // channels the resampler follows; only an mp4 needs its streams probed. Probing decodes the start
        // twice and brings in much of the codec library besides.
        if (container == Container::Mp4) {
            rc = avformat_find_stream_info(_input.get(), nullptr);
            if (rc < 0) throw failure(errorText(rc));
        }
    }

    void openCodec() {
        const AVCodec* codec = nullptr;
        _index = -1;
        // Takes the first audio stream that has a decoder; an audio stream without one is passed
        // over and the search goes on.
        for (unsigned i = 0; i < _input->nb_streams && _index < 0; ++i) {
            const AVCodecParameters* par = _input->streams[i]->codecpar;
            if (par->codec_type != AVMEDIA_TYPE_AUDIO) continue;
            codec = avcodec_find_decoder(par->codec_id);
            if (codec) _index = static_cast<int>(i);
        }
        if (_index < 0 || !codec) throw failure("it holds no audio stream");
        // Lets the demuxer drop the packets of other streams, such as the picture of an mp4;
        // readAll() still checks the index of what arrives.
        for (unsigned i = 0; i < _input->nb_streams; ++i)
            if (static_cast<int>(i) != _index) _input->streams[i]->discard = AVDISCARD_ALL;
        AVStream* stream = _input->streams[_index];
        _codec.reset(avcodec_alloc_context3(codec));
        if (!_codec) throw failure("out of memory");
        int rc = avcodec_parameters_to_context(_codec.get(), stream->codecpar);
        if (rc >= 0) {
            // The unit of the packets' timestamps belongs to the stream, not to its codec
            // parameters, so the copy above does not bring it along.
            _codec->pkt_timebase = stream->time_base;
            rc = avcodec_open2(_codec.get(), codec, nullptr);
        }
        if (rc < 0) throw failure(errorText(rc));
        // The stream's own duration counts in time_base units and is preferred; the container's
        // counts in AV_TIME_BASE units; 0 means unknown. The result only sizes the reservation:
        // 441000 units of 1/44100 give 10 seconds and room for 10.5. A stated length beyond the
        // limit reserves nothing, and append() judges the real length.
        double seconds = stream->duration > 0 && stream->time_base.den > 0
                             ? static_cast<double>(stream->duration) * av_q2d(stream->time_base)
                         : _input->duration > 0 ? static_cast<double>(_input->duration) / AV_TIME_BASE
                                                : 0;
        if (seconds > 0 && seconds <= SoundDecoder::MAX_SECONDS)
            _out.reserve(static_cast<size_t>((seconds + 0.5) * AudioOutput::SAMPLE_RATE) *
                         AudioOutput::CHANNELS);
    }

    void readAll() {
        Packet packet = makePacket();
        _frame = makeFrame();
        if (!packet || !_frame) throw failure("out of memory");
        int rc;
        while ((rc = av_read_frame(_input.get(), packet.get())) >= 0) {
            if (packet->stream_index == _index) {
                // A damaged packet is skipped, as players do; only a file with nothing decodable fails.
                if (avcodec_send_packet(_codec.get(), packet.get()) >= 0) receiveFrames();
            }
            // Each successful read leaves the packet holding a reference to its data, which must
            // be released before the packet is filled again.
            av_packet_unref(packet.get());
        }
        // A read error after some samples were decoded keeps those samples; it fails the load only
        // while there are none.
        if (rc != AVERROR_EOF && _out.empty()) throw failure(errorText(rc));
        // The null packet tells the codec that the input has ended, so it gives out frames it
        // still holds back. The resampler is flushed after that, because those last frames have to
        // pass through it first.
        avcodec_send_packet(_codec.get(), nullptr);
        receiveFrames();
        flushResampler();
        // Grown without knowing the length, the samples may hold far more room than they fill, for as long
        // as the sound is kept.
        if (_out.capacity() > _out.size() + _out.size() / 8) _out.shrink_to_fit();
    }

    void receiveFrames() {
        // One packet may yield no frame or several. Taking them until the codec has no more also
        // keeps it ready to accept the next packet, which it may refuse while output is waiting.
        while (avcodec_receive_frame(_codec.get(), _frame.get()) >= 0) {
            convert(*_frame);
            av_frame_unref(_frame.get());
        }
    }

    void configureResampler(const AVFrame& f) {
        // The tail buffered in the previous converter must reach _out before that converter is
        // replaced, or a change of format in mid-file would lose it.
        flushResampler();
        AVChannelLayout inLayout{};
        // An unspecified order gives only a channel count, so the default layout for that count
        // stands in.
        if (f.ch_layout.order == AV_CHANNEL_ORDER_UNSPEC)
            av_channel_layout_default(&inLayout, f.ch_layout.nb_channels);
        else if (av_channel_layout_copy(&inLayout, &f.ch_layout) < 0)
            throw failure("out of memory");
        AVChannelLayout outLayout = AV_CHANNEL_LAYOUT_STEREO;
        SwrContext* raw = nullptr;
        int rc = swr_alloc_set_opts2(&raw, &outLayout, AV_SAMPLE_FMT_FLT, AudioOutput::SAMPLE_RATE, &inLayout,
                                     static_cast<AVSampleFormat>(f.format), f.sample_rate, 0, nullptr);
        av_channel_layout_uninit(&inLayout);
        // Handed to the member before rc is tested, so the context has an owner when a failure is
        // thrown below.
        _resampler.reset(raw);
        if (rc >= 0) rc = swr_init(_resampler.get());
        if (rc < 0) throw failure("cannot convert its samples: " + errorText(rc));
        _inRate = f.sample_rate;
        _inFormat = f.format;
        _inChannels = f.ch_layout.nb_channels;
    }

    void convert(const AVFrame& f) {
        if (f.sample_rate <= 0 || f.ch_layout.nb_channels <= 0 || f.nb_samples <= 0) return;
        // The converter is kept from frame to frame, since it carries samples over between calls,
        // and is rebuilt when the rate, format or channel count changes.
        if (!_resampler || f.sample_rate != _inRate || f.format != _inFormat ||
            f.ch_layout.nb_channels != _inChannels)
            configureResampler(f);
        append(const_cast<const uint8_t**>(f.extended_data), f.nb_samples);
    }

    void flushResampler() {
        // Without input, swr_convert gives out what it has buffered.
        if (_resampler) append(nullptr, 0);
    }

    void append(const uint8_t** in, int samples) {
        // This is an upper bound in frames, not the exact output. _out grows by it, the samples
        // are converted in place, and the vector is cut back to what was made: with 100 stereo
        // frames present, room for 50 and 45 made, its size goes from 200 to 300 to 290 floats. A
        // failed conversion returns a negative count and adds nothing.
        int room = swr_get_out_samples(_resampler.get(), samples);
        if (room <= 0) return;
        size_t old = _out.size();
        size_t limit =
            static_cast<size_t>(SoundDecoder::MAX_SECONDS * AudioOutput::SAMPLE_RATE) * AudioOutput::CHANNELS;
        // Tested before the resize, so an overlong file is refused without growing further. As
        // room may overstate the output, the limit gets some slack.
        if (old + static_cast<size_t>(room) * AudioOutput::CHANNELS > limit + 65536)
            throw failure("it is longer than the longest sound accepted");
        _out.resize(old + static_cast<size_t>(room) * AudioOutput::CHANNELS);
        auto* dst = reinterpret_cast<uint8_t*>(_out.data() + old);
        int made = swr_convert(_resampler.get(), &dst, room, in, samples);
        _out.resize(old + static_cast<size_t>(std::max(made, 0)) * AudioOutput::CHANNELS);
    }

    // Only a reference: the caller's string must outlive this object, as it does in decode().
    const std::string& _path;
    InputContext _input;
    CodecContext _codec;
    Frame _frame;
    Resampler _resampler;
    int _index = -1;
    int _inRate = 0, _inFormat = -1, _inChannels = 0;
    std::vector<float> _out;
};

}  // namespace

std::shared_ptr<const Sound> SoundDecoder::decode(const std::string& path) {
    routeLogsToTrace();
    // With an error code these queries return false instead of throwing, so a file system error
    // also ends in one of the two IOErrors.
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) throw IOError("cannot load sound '" + path + "': no such file");
    if (!std::filesystem::is_regular_file(path, ec))
        throw IOError("cannot load sound '" + path + "': not a regular file");
    Decoding decoding(path);
    return std::make_shared<const Sound>(path, decoding.run());
}

}  // namespace platform
