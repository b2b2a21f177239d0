#pragma once

#include <memory>
#include <string>

#include "orvo/vellix/interfaces/IExternalSWF.hpp"
#include "orvo/vellix/interfaces/IMasterContainer.hpp"
#include "orvo/vellix/utils/SWFLoadManager.hpp"

namespace orvo::vellix::utils {

// The one road from a request (home, back, previous, next or a movie path) to a shown movie: the shown
// movie is removed through the master container, the load manager is asked for the new one, and the movie
// it reports is handed to the container.
class NavigationManager {
public:
    NavigationManager() = delete;

    static constexpr int LOCATION_HOME = 1;
    static constexpr int LOCATION_BACK = 2;
    static constexpr int LOCATION_PREV = 3;
    static constexpr int LOCATION_NEXT = 4;

    // Keeps the container (weakly: it outlives every request) and makes a new load manager.
    static void init(const std::shared_ptr<interfaces::IMasterContainer>& masterContainer);
    static void commonLocationRequest(int location);
    // Nothing happens for an empty path or the path of the movie handed over last. A movie that fails to
    // load sends the navigation home; when home itself fails the container is told, so it can offer home.
    static void loadSWFWithPath(const std::string& path);

    static const std::shared_ptr<SWFLoadManager>& getLoadManager() { return loadManager; }
    // The movie handed over last; a removal does not clear it.
    static const std::shared_ptr<interfaces::IExternalSWF>& lastSWF() { return _swf; }
    // Back to the start state, for tests.
    static void reset();

private:
    static std::string homePath();
    static void listen();
    static void stopListening();
    static void swfLoaded(platform::Event& event);
    static void loadFailed(platform::Event& event);

    static inline std::shared_ptr<SWFLoadManager> loadManager;
    static inline std::weak_ptr<interfaces::IMasterContainer> masterContainer;
    static inline std::shared_ptr<interfaces::IExternalSWF> _swf;
};

}  // namespace orvo::vellix::utils
