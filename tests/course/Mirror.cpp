/*
 * Copies a file or a whole folder tree by recursion, making real folders and hard-linking the
 * files in them.
 */
#include "course/Mirror.hpp"

#include <system_error>

namespace course_test {

namespace fs = std::filesystem;

void mirror(const fs::path& from, const fs::path& to) {
    std::error_code error;
    if (fs::is_directory(from)) {
        fs::create_directories(to);
        for (const auto& entry : fs::directory_iterator(from))
            mirror(entry.path(), to / entry.path().filename());
        return;
    }
    fs::create_hard_link(from, to, error);
    // Linking fails across file systems, for example; then the content is copied.
    if (error) fs::copy_file(from, to, fs::copy_options::overwrite_existing);
}

}  // namespace course_test
