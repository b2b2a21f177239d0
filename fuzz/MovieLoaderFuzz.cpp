// Any bytes as a movie file in an installation folder: loaded into the application's own domain like the
// library (its class symbols bound), shown on the stage and played for some frames, frame scripts and
// placeholder set-ups included. Whatever happens is logged or refused; nothing may crash, hang or leak.
// The classes are the platform's and two stand-ins ("fuzz.Component", "fuzz.Placeholder"); scripts/fuzz.sh
// renames the course's classes in the seeds to them.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "platform/core/Clock.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Runtime.hpp"
#include "platform/display/Stage.hpp"
#include "platform/display/TimelineClip.hpp"
#include "platform/movie/ClassRegistry.hpp"
#include "platform/movie/FrameScriptQueue.hpp"
#include "platform/movie/Installation.hpp"
#include "platform/movie/MovieLoader.hpp"

namespace {

using namespace platform;

class Component : public TimelineClip {};

// Like the framework's placeholder: makes the component its set-up names, gives it the params and puts it
// in its own place.
void setup(TimelineClip& placeholder, const Value& arg) {
    auto parent = placeholder.parent();
    if (!placeholder.onStage() || !parent) return;
    const Record& settings = arg.asRecord();
    auto component = std::dynamic_pointer_cast<TimelineClip>(
        ClassRegistry::instance().create(settings.get("type").asText()));
    if (!component) return;
    component->setX(placeholder.x());
    if (const Value* c = settings.find("controller"); c && c->isBool() && c->asBool())
        while (placeholder.numChildren() > 0) component->addChild(placeholder.getChildAt(0));
    if (const Value* p = settings.find("params"); p && p->isRecord())
        ClassRegistry::instance().setProperties(*component, p->asRecord());
    parent->addChild(component);
    parent->removeChild(placeholder.sharedAs<DisplayObject>());
}

void registerClasses(ClassRegistry& r) {
    registerPlatformClasses(r);
    r.define<Component>("fuzz.Component").base("platform.display.TimelineClip");
    r.define<Component>("fuzz.Placeholder").base("platform.display.TimelineClip");
    r.setKindClass("placeholder", "fuzz.Placeholder");
    r.addScriptVerb("setup", setup);
    r.addScriptVerb("log", [](TimelineClip&, const Value&) {});
}

struct World {
    std::string folder;
    Runtime runtime{std::make_unique<VirtualClock>()};
    std::shared_ptr<Stage> stage = Stage::create();

    World() {
        // In memory where there is a place for it: the file is written for every input.
        std::filesystem::path base = std::filesystem::is_directory("/dev/shm")
                                         ? std::filesystem::path("/dev/shm")
                                         : std::filesystem::temp_directory_path();
        std::string pattern = (base / "movie-loader-fuzz-XXXXXX").string();
        if (!mkdtemp(pattern.data())) std::abort();
        folder = pattern;
        std::filesystem::create_directories(folder + "/externalSWF/fuzz");
        Log::setSink([](LogLevel, std::string_view) {});
        Installation::setRoot(folder);
    }
    ~World() {
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static World world;
    {
        std::ofstream out(world.folder + "/externalSWF/fuzz/root.json", std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    // A fresh registry each time: binding the symbols changes it.
    ClassRegistry::reset();
    registerClasses(ClassRegistry::instance());
    auto loader = MovieLoader::create();
    loader->addEventListener(Event::COMPLETE, [&](Event&) {
        if (loader->content()) world.stage->addChild(loader->content());
    });
    loader->load("app:/externalSWF/fuzz/root.json", true);
    world.runtime.scheduler().advanceTicks(4);
    world.stage->removeChildren();
    loader->unload();
    loader->removeAllEventListeners();
    world.runtime.scheduler().drainTurns();
    FrameScriptQueue::reset();
    return 0;
}
