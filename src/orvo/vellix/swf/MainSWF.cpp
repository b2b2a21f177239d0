/*
 * Starts the application in a fixed sequence once its document object is on the stage. Run-time
 * settings are recorded first, then the video service and the error handler are installed, and
 * initUI prepares the stage, adapts to the operating system and asks for the component library.
 * Later steps are driven by callbacks: initWithLibrary hooks the intro, and the intro's "complete"
 * event leads to initControls. The shared settings object has to be installed before the stage
 * arrival, because each of these steps reads or writes it.
 */
#include "orvo/vellix/swf/MainSWF.hpp"

#include <typeinfo>

#include "orvo/consts/OS.hpp"
#include "orvo/display/video/VideoManager.hpp"
#include "orvo/display/video/events/VidEvent.hpp"
#include "orvo/utils/AbstractClassEnforcer.hpp"
#include "orvo/utils/DeviceInfo.hpp"
#include "orvo/vellix/consts/CommonProps.hpp"
#include "orvo/vellix/utils/AppPropsManager.hpp"
#include "platform/core/Error.hpp"
#include "platform/display/Stage.hpp"
#include "platform/host/Application.hpp"
#include "platform/movie/Url.hpp"

namespace orvo::vellix::swf {

using consts::CommonProps;
using orvo::display::video::VideoManager;
using orvo::display::video::events::VidEvent;
using vellix::utils::AppPropsManager;

MainSWF::MainSWF() = default;

// Installing the table during construction puts it in place before initWithStage, whose first
// setProp would throw without one.
MainSWF::MainSWF(std::shared_ptr<interfaces::IProps> settings) {
    AppPropsManager::setPropsObject(std::move(settings));
}

void MainSWF::enforceAbstractClasses() const {
    CoreSWF::enforceAbstractClasses();
    orvo::utils::AbstractClassEnforcer::checkInstanciation(*this, typeid(MainSWF));
}

void MainSWF::initWithStage(platform::Event* event) {
    CoreSWF::initWithStage(event);
    auto stage = this->stage();
    AppPropsManager::setProp(CommonProps::STAGE_REF,
                             platform::Value(std::shared_ptr<platform::Object>(stage)));
    // The application folder: the part of the application's own address before its first "/" ("app:").
    std::string address = movieUrl().empty() ? platform::Url::APP_PREFIX : movieUrl();
    // "app:/main.swf" gives "app:". An address without a slash is kept whole, because find then
    // returns npos and substr takes everything.
    AppPropsManager::setProp(CommonProps::PATH_TO_ROOT, address.substr(0, address.find('/')));
    AppPropsManager::setProp(CommonProps::MAIN, platform::Value(sharedAs<platform::Object>()));

    platform::Value forceRegular = AppPropsManager::getProp(CommonProps::IS_DESKTOP);
    // A setting that is not a boolean counts as false here.
    VideoManager::init(stage, forceRegular.isBool() && forceRegular.asBool());
    VideoManager::register_(sharedAs<orvo::display::video::IVideoObserver>());

    std::weak_ptr<MainSWF> weak = sharedAs<MainSWF>();
    // The handler is held by the platform and can outlive this object, so it keeps only a weak
    // pointer; once the object is gone, messages are dropped here.
    platform::Application::setUncaughtErrorHandler([weak](const std::string& message) {
        if (auto self = weak.lock()) self->log(message);
    });
    // Comes last, because it starts the library load, and what follows that load relies on the
    // settings, video service and error handler prepared above.
    initUI();
}

void MainSWF::initUI() {
    setTabEnabled(false);
    if (auto stage = this->stage()) {
        stage->setFrameRate(numberProp(CommonProps::FRAME_RATE));
        stage->setColor(colorProp(CommonProps::STAGE_COLOR));
    }
    double width = numberProp(CommonProps::WIDTH), height = numberProp(CommonProps::HEIGHT);
    setBounds(width, height);
    drawBorder(width, height);
    // Runs before the library is requested, so the operating system and touch-screen settings are
    // already filled in when components are made.
    checkOS();
    loadLibrary(AppPropsManager::getProp(CommonProps::LIBRARY).asText());
}

void MainSWF::checkOS() {
    // An unknown system is an empty optional: it equals none of the names, so no handler runs and
    // the setting becomes an empty value. A handler that does run cannot yet read the OS setting,
    // which is written after it.
    std::optional<std::string> os = orvo::utils::DeviceInfo::os();
    if (os == orvo::consts::OS::WINDOWS || os == orvo::consts::OS::MAC)
        handleDesktop();
    else if (os == orvo::consts::OS::IOS)
        handleIOS();
    else if (os == orvo::consts::OS::ANDROID)
        handleAndroid();
    AppPropsManager::setProp(CommonProps::OS, os ? platform::Value(*os) : platform::Value());
    AppPropsManager::setProp(CommonProps::HAS_TOUCHSCREEN, orvo::utils::DeviceInfo::hasTouchscreen());
    // The setting "isDesktop" is never written here: it stays false, and DeviceInfo::isDesktop alone tells
    // whether this is a desktop.
}

void MainSWF::handleDesktop() {
    if (auto stage = this->stage()) stage->setFullScreen(true);
}

// On Android, losing the foreground ends the application, by way of handleAndroidDeactivate, which
// a subclass may override.
void MainSWF::handleAndroid() {
    std::weak_ptr<MainSWF> weak = sharedAs<MainSWF>();
    platform::Application::addDeactivationListener([weak] {
        if (auto self = weak.lock()) self->handleAndroidDeactivate();
    });
}

void MainSWF::handleAndroidDeactivate() {
    quit();
}

void MainSWF::initWithLibrary() {
    CoreSWF::initWithLibrary();
    initIntro();
}

void MainSWF::initIntro() {
    // A null intro and one that cannot send events both come out of this cast as null, and both
    // end in the error below. Without the event the controls would never be built.
    auto sender = std::dynamic_pointer_cast<platform::EventDispatcher>(intro);
    if (!sender) throw platform::Error("The application has no intro to play");
    if (auto clip = std::dynamic_pointer_cast<CoreMC>(sender))
        clip->addEventListener(platform::Event::COMPLETE, sharedAs<MainSWF>(), &MainSWF::introComplete);
    else
        sender->addEventListener(
            platform::Event::COMPLETE,
            [weak = std::weak_ptr<MainSWF>(sharedAs<MainSWF>())](platform::Event& e) {
                if (auto self = weak.lock()) self->introComplete(e);
            },
            false, 0, this);
}

void MainSWF::introComplete(platform::Event&) {
    initControls();
}

// The application is hidden only if the video is in full screen at the moment it becomes active.
// Either end event shows it again, even if it was not hidden, and other event types change
// nothing.
void MainSWF::notifyForVidEvent(const std::string& type) {
    if (type == VidEvent::ACTIVATED) {
        if (VideoManager::isFullScreen()) setVisible(false);
    } else if (type == VidEvent::DEACTIVATED || type == VidEvent::FINISHED) {
        setVisible(true);
    }
}

void MainSWF::cacheObjectAsBmpMatrix(const std::shared_ptr<platform::DisplayObject>& object) {
    if (!object) return;
    // The matrix is taken at the time of the call and includes the parents' transforms, so the
    // object should already be in its final place and scale.
    object->setCacheAsBitmapMatrix(object->concatenatedMatrix());
    object->setCacheAsBitmap(true);
}

void MainSWF::quit() {
    platform::Application::requestExit(0);
}

void MainSWF::debug() {
    log(std::string("no statistics overlay on this platform"));
}

}  // namespace orvo::vellix::swf
