#pragma once

#include <memory>

#include "orvo/events/EventWithData.hpp"
#include "orvo/vellix/interfaces/IExternalSWF.hpp"

namespace orvo::vellix::events {

// What the content-movie load manager reports. "complete" and "isLoaded" carry the movie in the data
// field `swf`; "isLoading" carries nothing.
class LoadEvent : public orvo::events::EventWithData {
public:
    static constexpr const char* COMPLETE = "complete";
    static constexpr const char* IS_LOADED = "isLoaded";
    static constexpr const char* IS_LOADING = "isLoading";

    using EventWithData::EventWithData;

    // The data of "complete" and "isLoaded".
    static platform::Value dataFor(const std::shared_ptr<interfaces::IExternalSWF>& swf);
    // The movie in the data; null when there is none.
    std::shared_ptr<interfaces::IExternalSWF> swf() const;
};

}  // namespace orvo::vellix::events
