#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "orvo/OrvoClasses.hpp"
#include "orvo/vellix/display/components/ComponentWithPH.hpp"
#include "orvo/vellix/display/components/ControllerWithPH.hpp"
#include "orvo/vellix/interfaces/ILibrary.hpp"
#include "orvo/vellix/library/Placeholder.hpp"
#include "platform/core/Runtime.hpp"
#include "platform/display/Stage.hpp"
#include "platform/movie/MovieDescription.hpp"

namespace orvo_test {

// What the fixture classes did, in order: "<label> <step>".
struct Journal {
    static inline std::vector<std::string> lines;
    static inline int made = 0;  // components made so far, for their labels
    static std::string label(const std::string& kind) { return kind + std::to_string(++made); }
};

// A plain placed component that logs every step of its placement.
class TestPlain : public orvo::vellix::display::components::ComponentWithPH {
public:
    TestPlain();
    void setBounds(const platform::Rect& bounds) override;
    void initWithParams(const platform::Value& params) override;
    void refresh() override;
    void setSound(std::string value);
    void setCount(int value) { count = value; }
    void cache() { cacheAsBmpMatrix(); }

    const std::string label;
    std::string sound = "default.mp3";
    int count = 0;

protected:
    void initWithStage(platform::Event* event) override;
};

// A controller that logs its steps and, when it wires its children, what it finds.
class TestController : public orvo::vellix::display::components::ControllerWithPH {
public:
    TestController();
    void setBounds(const platform::Rect& bounds) override;
    void initWithParams(const platform::Value& params) override;
    void addChildren(const std::vector<std::shared_ptr<platform::DisplayObject>>& children) override;
    void setSound(std::string value);

    const std::string label;
    std::string sound = "default.mp3";
    int wirings = 0;

protected:
    void initWithStage(platform::Event* event) override;
    void initWithComponents() override;
};

// The real placeholder, plus a note when it sends "complete".
class TestPlaceholder : public orvo::vellix::library::Placeholder {
public:
    TestPlaceholder();
};

// The component library's document object: makes any registered library component by name.
class TestLibrary : public orvo::display::core::CoreMC, public orvo::vellix::interfaces::ILibrary {
public:
    std::shared_ptr<orvo::vellix::interfaces::ILibraryComponent> objectRequest(const std::string& className,
                                                                               bool unique) override;
};

// A runtime on the virtual clock, the framework's classes and the fixture's, the fixture library loaded
// from tests/fixtures/placement, and page movies shown on frame 2 as a content movie shows its first page.
class PlacementFixture : public ::testing::Test {
protected:
    explicit PlacementFixture(bool loadLibrary = true);
    ~PlacementFixture() override;

    // Parses a description (a file of the fixture folder, or inline JSON when it starts with "{").
    std::shared_ptr<platform::TimelineClip> document(const std::string& fileOrJson);
    // The document on the stage, then its page (frame 2) entered.
    std::shared_ptr<platform::TimelineClip> showPage(const std::string& fileOrJson);
    static std::shared_ptr<platform::Container> child(const platform::Container& parent,
                                                      const std::string& name);
    static std::vector<std::string> childNames(const platform::Container& parent);

    platform::Runtime runtime{std::make_unique<platform::VirtualClock>()};
    std::shared_ptr<platform::Stage> stage;
    std::vector<std::string> errors;  // uncaught errors, as the loop reports them
    std::vector<std::unique_ptr<platform::MovieDescription>> movies;
};

}  // namespace orvo_test
