/*
 * Keeps the process-wide renderer in a function-local static, built on first use; installing null
 * makes get throw and installed return false.
 */
#include "platform/display/RenderService.hpp"

#include "platform/core/Error.hpp"

namespace platform {

namespace {
std::shared_ptr<RenderService>& slot() {
    static std::shared_ptr<RenderService> s;
    return s;
}
}  // namespace

RenderService& RenderService::get() {
    if (!slot()) throw Error("no renderer is installed");
    return *slot();
}

bool RenderService::installed() { return slot() != nullptr; }

void RenderService::install(std::shared_ptr<RenderService> service) { slot() = std::move(service); }

}  // namespace platform
