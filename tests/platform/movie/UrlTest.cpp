/*
 * Checks that app addresses survive escaping and unescaping, and that paths leading out of the
 * installation folder are refused. The check functions return a text that is empty for an
 * acceptable path, while installedPath and resolve throw.
 */
#include <gtest/gtest.h>

#include "platform/core/Error.hpp"
#include "platform/movie/Installation.hpp"
#include "platform/movie/Url.hpp"

namespace platform {
namespace {

TEST(Url, EscapesAndUnescapesAddresses) {
    EXPECT_EQ(Url::appAddress("externalSWF/{Unit 1}/root.json"), "app:/externalSWF/%7BUnit%201%7D/root.json");
    EXPECT_EQ(Url::unescape("app:/externalSWF/%7bUnit%201%7D/root.json"),
              "app:/externalSWF/{Unit 1}/root.json");
    // A percent sign without two hex digits after it stays as it is.
    EXPECT_EQ(Url::unescape("100% sure %4"), "100% sure %4");
    // Escape has to encode the percent sign too, or the literal "%20" would come back as a space.
    EXPECT_EQ(Url::unescape(Url::escape("Ünïcode {x} %20")), "Ünïcode {x} %20");
    EXPECT_EQ(Url::scheme("app:/externalSWF/root.json"), "app:");
    EXPECT_EQ(Url::installedPath("app:/externalSWF/%7BUnit%201%7D/root.json"),
              "externalSWF/{Unit 1}/root.json");
    // "%2E%2E" is an escaped "..", so the path has to be checked in its unescaped form.
    EXPECT_THROW(Url::installedPath("app:/externalSWF/%2E%2E/%2E%2E/secret"), ArgumentError);
    EXPECT_THROW(Url::installedPath("file:///etc/passwd"), ArgumentError);
}

TEST(Installation, ConfinesPathsToTheFolder) {
    struct Case {
        const char* path;
        bool ok;
    };
    for (const Case& c : {Case{"externalSWF/{Unit 1}/root.json", true}, Case{"a/../../b", false},
                          Case{"..", false}, Case{"/abs", false}, Case{"a//b", false}, Case{"a\\b", false},
                          Case{"C:/x", false}, Case{"", false}, Case{"./a", false}})
        EXPECT_EQ(Installation::checkRelative(c.path).empty(), c.ok) << c.path;
    EXPECT_FALSE(Installation::checkFileName("cat.mp3").size());
    EXPECT_TRUE(Installation::checkFileName("sub/cat.mp3").size());
    Installation::setRoot("/tmp/course/");
    // The root's trailing slash is not doubled.
    EXPECT_EQ(Installation::resolve("assets/a.mp3"), "/tmp/course/assets/a.mp3");
    EXPECT_THROW(Installation::resolve("../a.mp3"), ArgumentError);
    Installation::reset();
}

}  // namespace
}  // namespace platform
