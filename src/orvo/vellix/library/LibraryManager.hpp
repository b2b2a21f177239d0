#pragma once

#include <functional>
#include <memory>
#include <string>

#include "orvo/utils/SWFLoader.hpp"
#include "orvo/vellix/interfaces/ILibrary.hpp"

namespace orvo::vellix::library {

// The application's one access point to the component library movie, loaded once and held for the rest
// of the run.
class LibraryManager {
public:
    LibraryManager() = delete;

    static constexpr const char* NOT_LOADED = "Library not loaded";

    // Loads the library movie into the application's own class domain and calls `resultCallBack` once it
    // is held. Does nothing (the callback is not called) when a library is held already or a load is
    // under way. A failed load raises NOT_LOADED from the load result, on a later turn.
    static void loadLibrary(const std::string& path, std::function<void()> resultCallBack);
    // What the library's objectRequest gives for the same arguments; throws NOT_LOADED before a library is
    // held.
    static std::shared_ptr<interfaces::ILibraryComponent> getObject(const std::string& className,
                                                                    bool unique = false);

    static bool isLoaded() { return library != nullptr; }
    // Back to the empty start state, for tests.
    static void reset();

private:
    static void libraryLoadResult(bool success);

    static inline std::shared_ptr<orvo::utils::SWFLoader> loader;
    static inline std::shared_ptr<interfaces::ILibrary> library;
    static inline std::function<void()> _resultCallBack;
};

}  // namespace orvo::vellix::library
