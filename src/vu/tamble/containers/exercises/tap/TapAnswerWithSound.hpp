#pragma once

#include <string>

#include "vu/tamble/containers/exercises/tap/TapAnswer.hpp"

namespace vu::tamble::containers::exercises::tap {

// An answer that speaks its word or letter each time it is selected, every other sound stopping first.
class TapAnswerWithSound : public TapAnswer {
public:
    std::string sound;

    // The answer's fields and `sound`.
    void setSettings(const platform::Record& settings) override;
    void select() override;
    void refresh() override;
};

}  // namespace vu::tamble::containers::exercises::tap
