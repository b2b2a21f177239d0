/*
 * Checks the logger's text by swapping the platform's log sink for one that collects lines as
 * "level|text". One call to msg gives a caller line, one line for each value and an empty closing
 * line.
 */
#include "orvo/utils/Logger.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Log.hpp"
#include "platform/display/Container.hpp"

namespace {

using orvo::utils::Logger;

class LoggerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The sink captures this fixture, so the previous one is kept and put back before the
        // fixture goes away.
        previous = platform::Log::setSink([this](platform::LogLevel level, std::string_view text) {
            // The text arrives as a view and is copied to outlast the call.
            lines.push_back(std::string(platform::Log::levelName(level)) + "|" + std::string(text));
        });
    }
    void TearDown() override {
        platform::Log::setSink(previous);
        Logger::enabled = true;
    }
    std::vector<std::string> lines;
    platform::Log::Sink previous;
};

TEST_F(LoggerTest, MsgWritesTheCallerThenEachValueThenAnEmptyLine) {
    auto clip = std::make_shared<platform::Container>();
    // Only the last part of the qualified name, Page, appears in the caller line.
    clip->setQualifiedClassName("orvo.vellix.display.components.Page");
    platform::Value::List list{1, "two", 3.5};
    Logger::msg(clip, "loaded", 3, 2.5, true, nullptr, list, platform::Value());
    const std::string d = platform::Log::levelName(platform::LogLevel::Debug);
    EXPECT_EQ(lines, (std::vector<std::string>{d + "|MESSAGE FROM: [object Page]", d + "|loaded", d + "|3",
                                               d + "|2.5", d + "|true", d + "|null", d + "|1,two,3.5",
                                               d + "|null", d + "|"}));
}

TEST_F(LoggerTest, CallerOnlyAndNumbersInTheirShortestForm) {
    // Whole doubles lose their fraction, so 1.0 prints as "1", and very large ones take the
    // exponent form.
    Logger::msg("Tamble", 1.0, 0.1, -7.25, 1e21);
    const std::string d = platform::Log::levelName(platform::LogLevel::Debug);
    EXPECT_EQ(lines, (std::vector<std::string>{d + "|MESSAGE FROM: Tamble", d + "|1", d + "|0.1",
                                               d + "|-7.25", d + "|1e+21", d + "|"}));
}

TEST_F(LoggerTest, WritesNothingWhileDisabled) {
    Logger::enabled = false;
    Logger::msg("caller", "value");
    Logger::stackTrace();
    EXPECT_TRUE(lines.empty());
}

TEST_F(LoggerTest, StackTraceIsFramedByItsMarkers) {
    Logger::stackTrace();
    // Stops the test before front() and back() are called on an empty list.
    ASSERT_GE(lines.size(), 2u);
    // Only the first and last lines are compared, because the frames between them depend on the
    // build.
    EXPECT_NE(lines.front().find("|STACK TRACE START"), std::string::npos);
    EXPECT_NE(lines.back().find("|STACK TRACE END"), std::string::npos);
}

}  // namespace
