#pragma once

#include <string>

#include "orvo/display/core/CoreMC.hpp"
#include "orvo/vellix/interfaces/IExternalSWF.hpp"
#include "platform/core/Value.hpp"

namespace orvo_test {

// A content movie as its title bar sees it: the root of its display tree, with a path.
class TestMovie : public orvo::display::core::CoreMC, public orvo::vellix::interfaces::IExternalSWF {
public:
    TestMovie() { setMovieRoot(true); }
    std::string path() const override { return moviePath; }
    std::string pathToParent() const override { return {}; }
    std::string pathToPrevious() const override { return {}; }
    std::string pathToNext() const override { return {}; }
    int numPages() const override { return 1; }
    int currentPage() const override { return 1; }
    bool isFirst() const override { return true; }
    bool isLast() const override { return true; }
    platform::Value getProp(const std::string&) const override { return {}; }
    void gotoPage(int) override {}
    std::string moviePath;
};

}  // namespace orvo_test
