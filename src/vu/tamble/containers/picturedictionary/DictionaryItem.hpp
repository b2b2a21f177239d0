#pragma once

#include "vu/tamble/display/components/animatingmc/InteractiveAnimatingMC.hpp"

namespace vu::tamble::containers::picturedictionary {

// One picture of a dictionary page. Its animated child is the written word: hidden until the picture is
// tapped, then shown and played once while the word is said; the next tap silences and hides it. The
// picture itself fades in (0.8 s) when its dictionary presents it and is transparent until then.
class DictionaryItem : public display::components::animatingmc::InteractiveAnimatingMC {
public:
    static constexpr double FADE_SECONDS = 0.8;

    void refresh() override;
    bool isWordShown() const;

protected:
    void initWithComponents() override;
    void clicked(platform::Event& event) override;
};

}  // namespace vu::tamble::containers::picturedictionary
