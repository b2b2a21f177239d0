#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "orvo/vellix/interfaces/IExternalSWF.hpp"
#include "platform/events/EventDispatcher.hpp"

namespace orvo::utils {
class SWFLoader;
}

namespace orvo::vellix::utils {

// Loads content movies one at a time and reports them with LoadEvent: "isLoading" at once when a request
// needs a load (also when the load is then dropped because another one runs), "complete" later with the
// movie. On iOS every movie loaded is kept, and a request for a kept movie's exact path is answered at
// once with "isLoaded" and the same object. A load that fails reports neither: it sends "ioError" with
// the path, keeps nothing and leaves the manager free for the next request.
class SWFLoadManager : public platform::EventDispatcher {
public:
    static std::shared_ptr<SWFLoadManager> create() { return std::make_shared<SWFLoadManager>(); }
    // Caching is decided here, from the setting "os".
    SWFLoadManager();
    ~SWFLoadManager() override;

    void swfRequest(const std::string& path);

    bool isLoading() const { return _isLoading; }
    bool cachingEnabled() const { return _cachingEnabled; }
    // The kept movies in load order; empty when caching is off.
    std::vector<std::shared_ptr<interfaces::IExternalSWF>> cachedSWFs() const;

protected:
    virtual void loadComplete(bool success);

private:
    void load(const std::string& path);

    std::shared_ptr<orvo::utils::SWFLoader> loader;
    std::optional<std::vector<std::shared_ptr<interfaces::IExternalSWF>>> _cachedSWFs;
    std::string _loadingPath;
    bool _isLoading = false;
    bool _cachingEnabled = false;
};

}  // namespace orvo::vellix::utils
