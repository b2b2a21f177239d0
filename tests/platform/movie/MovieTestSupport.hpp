#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Runtime.hpp"
#include "platform/display/Stage.hpp"
#include "platform/display/TimelineClip.hpp"
#include "platform/movie/ClassRegistry.hpp"
#include "platform/movie/FrameScriptQueue.hpp"
#include "platform/movie/Instantiator.hpp"
#include "platform/movie/MovieParser.hpp"

namespace platform::testing {

// What the fixtures' classes and verbs did, in order.
std::vector<std::string>& movieLog();

// A clip that reports its construction (with what it could see), its on-stage set-up and its stage
// notices.
class LoggedClip : public TimelineClip {
public:
    LoggedClip();

protected:
    void onStageSetup() override;
};

// A stand-in for the framework's placeholder: "setup" makes the component named by "type", hands it the
// placeholder's children when "controller" is set, puts it on top of the placeholder's parent and leaves.
void registerTestClasses(ClassRegistry& registry);

// A fresh runtime on a virtual clock, a stage, the platform's and the fixtures' classes, empty queues.
class MovieTest : public ::testing::Test {
protected:
    MovieTest();
    ~MovieTest() override;

    MovieDescription parse(const std::string& json, const std::string& file = "test.json");
    // Parses, makes the document and puts it on the stage.
    std::shared_ptr<TimelineClip> show(const std::string& json);

    Runtime runtime;
    std::shared_ptr<Stage> stage;
    std::vector<MovieDescription> movies;  // kept alive with their documents
};

}  // namespace platform::testing
