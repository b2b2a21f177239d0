/*
 * Supplies clips that report their set-up and destruction, and the means to build them from code
 * or from hand-made symbol definitions. Probes write "name:what" lines through a static pointer
 * that the fixture aims at its own journal for the length of a test. The order of calls across
 * several clips can therefore be checked as one list. Class registration is redone for each test
 * and dropped at its end.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "orvo/OrvoClasses.hpp"
#include "orvo/display/core/CoreMC.hpp"
#include "platform/core/Runtime.hpp"
#include "platform/display/Stage.hpp"
#include "platform/movie/ClassRegistry.hpp"
#include "platform/movie/MovieDescription.hpp"

namespace orvo_test {

// A base clip that writes what happens to it into a shared log.
class Probe : public orvo::display::core::CoreMC {
public:
    // Not owned. Null outside a fixture's lifetime, in which case note() does nothing.
    static inline std::vector<std::string>* journal = nullptr;
    void note(const std::string& what) const {
        if (journal) journal->push_back(name() + ":" + what);
    }
    int stageSetups = 0;
    // Starts true so that a false can only come from destroy() having run on a clip already taken
    // off its parent.
    bool hadParentWhenDestroyed = true;
    void destroy() override {
        // Read before the base destroy() runs, so it shows the parent as it was on entry.
        hadParentWhenDestroyed = parent() != nullptr;
        note("destroy");
        CoreMC::destroy();
    }

protected:
    void initWithStage(platform::Event* event) override {
        // The base must be called: it ends the wait for the stage. The event is null when the clip
        // is set up without one, and the log tells the two ways apart as "init(event)" and "init".
        CoreMC::initWithStage(event);
        ++stageSetups;
        note(event ? "init(event)" : "init");
    }
};

// An override that skips the base: it keeps its stage hook and runs on every arrival.
class RepeatingProbe : public Probe {
protected:
    // Counts without writing to the journal, so these clips do not show up in the expected logs.
    void initWithStage(platform::Event*) override { ++stageSetups; }
};

class CoreMCFixture : public ::testing::Test {
protected:
    CoreMCFixture() {
        platform::ClassRegistry::reset();
        auto& registry = platform::ClassRegistry::instance();
        platform::registerPlatformClasses(registry);
        orvo::registerOrvoClasses(registry);
        registry.define<Probe>("test.Probe").base("orvo.display.core.CoreMC");
        registry.define<RepeatingProbe>("test.RepeatingProbe").base("test.Probe");
        stage = platform::Stage::create();
        Probe::journal = &journal;
    }
    ~CoreMCFixture() override {
        // The journal is the last member and so the first destroyed; clearing the pointer
        // beforehand keeps a late note from writing into a dead vector.
        Probe::journal = nullptr;
        platform::ClassRegistry::reset();
    }

    // Frames count from 1 and both ends are included: (2, 2) is present on the second frame only,
    // and the defaults mean the first frame only.
    static platform::ChildDef instance(const std::string& className, const std::string& name, int first = 1,
                                       int last = 1) {
        platform::ChildDef def;
        def.kind = platform::ChildDef::Kind::Instance;
        def.className = className;
        def.name = name;
        def.firstFrame = first;
        def.lastFrame = last;
        return def;
    }
    static std::shared_ptr<platform::SymbolDef> symbol(int frames, std::vector<platform::ChildDef> children) {
        auto s = std::make_shared<platform::SymbolDef>();
        s->timeline.frameCount = frames;
        s->timeline.children = std::move(children);
        return s;
    }
    template <class T = platform::TimelineClip>
    static std::shared_ptr<T> create(const std::string& className, std::shared_ptr<platform::SymbolDef> art) {
        // Only the art is filled in. The result is null if the created object is not a T, so
        // callers assert on it.
        platform::ConstructionRequest request{art, nullptr, nullptr, false};
        return std::dynamic_pointer_cast<T>(platform::ClassRegistry::instance().create(className, request));
    }

    platform::Runtime runtime{std::make_unique<platform::VirtualClock>()};
    std::shared_ptr<platform::Stage> stage;
    std::vector<std::string> journal;
};

}  // namespace orvo_test
