#pragma once

#include "orvo/vellix/swf/MainSWF.hpp"

namespace vu::tamble {

// The course application's document class: installs the course's settings table before anything else,
// plays the intro video and then puts up the course master container, which opens the home movie.
class Tamble : public orvo::vellix::swf::MainSWF {
public:
    Tamble();

protected:
    void initControls() override;
    void initIntro() override;
};

}  // namespace vu::tamble
