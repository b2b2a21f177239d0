#pragma once

// Built only where the build generates assets: the tests here read them from the installation folder.

#include <gtest/gtest.h>

#include <filesystem>

namespace assets_test {

// Fails the test when the asset step of this build has not run, or its output was wiped, so the
// installed files are expected: a missing installation is one clear failure, never a pass.
inline void requireInstalledAssets() {
    ASSERT_TRUE(std::filesystem::is_regular_file(ASSETS_STAMP))
        << "the generated assets are missing (" << ASSETS_STAMP << "): build the `assets` target";
}

}  // namespace assets_test
