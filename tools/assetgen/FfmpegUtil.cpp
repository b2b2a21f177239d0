/*
 * Lowers FFmpeg's log level once per process and turns negative return codes into exceptions,
 * handing other codes back to the caller unchanged.
 */
#include "assetgen/FfmpegUtil.hpp"

#include <mutex>
#include <stdexcept>

namespace assetgen {

void FfmpegUtil::quiet() {
    static std::once_flag once;
    std::call_once(once, [] { av_log_set_level(AV_LOG_ERROR); });
}

int FfmpegUtil::check(int code, const std::string& what) {
    if (code < 0) {
        throw std::runtime_error(what + ": " + platform::ffmpeg::errorText(code));
    }
    return code;
}

}  // namespace assetgen
