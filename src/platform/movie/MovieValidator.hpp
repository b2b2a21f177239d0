#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/movie/MovieDescription.hpp"

namespace platform {

class ClassRegistry;

// Checks a parsed description against the class registry beyond what parsing needs: every placeholder
// set-up names a registered component, its flags are booleans, every params key is a property of the
// component with a value of the property's type, and sound names are bare file names. Parsing already
// refused unknown classes, constants, record types, verbs and paths.
class MovieValidator {
public:
    struct Problem {
        std::string file;
        std::string pointer;
        std::string message;
        std::string describe() const {
            return file + ": " + (pointer.empty() ? "/" : pointer) + ": " + message;
        }
    };
    // Whether a sound named by content exists (empty: not checked).
    using SoundCheck = std::function<bool(const std::string& name)>;

    static std::vector<Problem> validate(const MovieDescription& movie, const ClassRegistry& registry,
                                         const SoundCheck& soundExists = {});
    // The component library movie: validate() plus, when it declares its document class, the artwork checks
    // of every registered class, each run on the first symbol carrying the class (the one loading binds); a
    // checked class without a symbol there is a problem.
    static std::vector<Problem> validateLibrary(const MovieDescription& movie, const ClassRegistry& registry);
};

}  // namespace platform
