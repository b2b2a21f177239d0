#include "assetgen/FfmpegUtil.hpp"

#include <mutex>

namespace assetgen {

void FfmpegUtil::quiet() {
    static std::once_flag once;
    std::call_once(once, [] { av_log_set_level(AV_LOG_ERROR); });
}

std::string FfmpegUtil::errorText(int code) {
    char buffer[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, buffer, sizeof buffer);
    return buffer;
}

int FfmpegUtil::check(int code, const std::string& what) {
    if (code < 0) {
        throw std::runtime_error(what + ": " + errorText(code));
    }
    return code;
}

}  // namespace assetgen
