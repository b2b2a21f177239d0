/*
 * Applies a placeholder's bounds and params to the component and ties page refresh to its life:
 * initWithStage registers it with RefreshManager and destroy takes it out again. Params go through
 * the class registry, which needs the qualified class name of the component. Bitmap caching is
 * left to the running application, looked up in the shared application settings.
 */
#include "orvo/vellix/display/components/ComponentWithPH.hpp"

#include "orvo/vellix/consts/CommonProps.hpp"
#include "orvo/vellix/interfaces/IMainApplication.hpp"
#include "orvo/vellix/utils/AppPropsManager.hpp"
#include "orvo/vellix/utils/RefreshManager.hpp"
#include "platform/core/Error.hpp"
#include "platform/core/Log.hpp"
#include "platform/movie/ClassRegistry.hpp"

namespace orvo::vellix::display::components {

using utils::AppPropsManager;
using utils::RefreshManager;

void ComponentWithPH::setBounds(const platform::Rect& bounds) {
    setX(bounds.x);
    setY(bounds.y);
    setWidth(bounds.width);
    setHeight(bounds.height);
}

void ComponentWithPH::initWithParams(const platform::Value& params) {
    if (params.isNull()) return;
    // Checked before anything is assigned, so params of the wrong kind throw with the component
    // unchanged.
    if (!params.isRecord())
        throw platform::ArgumentError("component params must be an object, got " + params.describe());
    const platform::Record& record = params.asRecord();
    // Properties are found through the class the registry made; a component made by code has none.
    if (qualifiedClassName().empty() && record.size() > 0) {
        platform::Log::warning("component params ignored: the component was not made by class name");
        return;
    }
    platform::ClassRegistry::instance().setProperties(*this, record);
}

void ComponentWithPH::initWithStage(platform::Event* event) {
    CoreMC::initWithStage(event);
    RefreshManager::register_(sharedAs<interfaces::IRefreshObserver>());
}

void ComponentWithPH::destroy() {
    // Done before the base tears the component down. The cast picks the IRefreshObserver part, the
    // same type that was registered; with several bases its address may differ from that of the
    // whole object.
    RefreshManager::unregister(static_cast<interfaces::IRefreshObserver*>(this));
    CoreMC::destroy();
}

void ComponentWithPH::cacheAsBmpMatrix() {
    platform::Value touch = AppPropsManager::getProp(consts::CommonProps::HAS_TOUCHSCREEN);
    // A missing or non-boolean setting counts as no touch screen, and a missing application below
    // simply leaves the component uncached.
    if (!touch.isBool() || !touch.asBool()) return;
    auto main =
        AppPropsManager::getProp(consts::CommonProps::MAIN).asObjectOf<interfaces::IMainApplication>();
    if (main) main->cacheObjectAsBmpMatrix(sharedAs<platform::DisplayObject>());
}

}  // namespace orvo::vellix::display::components
