/*
 * Gives each test a freshly filled class registry and an empty script queue, and resets both
 * afterwards.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "orvo/OrvoClasses.hpp"
#include "platform/core/Runtime.hpp"
#include "platform/display/Stage.hpp"
#include "platform/movie/ClassRegistry.hpp"
#include "platform/movie/FrameScriptQueue.hpp"
#include "vu/tamble/TambleClasses.hpp"

namespace tamble_test {

// A runtime on the virtual clock, a stage and a registry holding every layer's classes.
class TambleFixture : public ::testing::Test {
protected:
    TambleFixture() {
        platform::ClassRegistry::reset();
        platform::FrameScriptQueue::reset();
        // Taken after the reset, so the classes go into the registry that the test will use.
        auto& registry = platform::ClassRegistry::instance();
        platform::registerPlatformClasses(registry);
        orvo::registerOrvoClasses(registry);
        vu::tamble::registerTambleClasses(registry);
        stage = platform::Stage::create();
    }
    ~TambleFixture() override {
        platform::FrameScriptQueue::reset();
        platform::ClassRegistry::reset();
    }

    // Declared before the stage, so it exists when the constructor body creates the stage and is
    // destroyed after the stage member.
    platform::Runtime runtime{std::make_unique<platform::VirtualClock>()};
    std::shared_ptr<platform::Stage> stage;
};

}  // namespace tamble_test
