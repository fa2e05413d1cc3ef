/*
 * Makes a uniquely named folder and deletes it with its contents.
 */
#include "support/temp_folder.h"

#include <cerrno>
#include <cstdlib>
#include <string>
#include <system_error>

namespace kv {

TempFolder::TempFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "kavorun-XXXXXX";
    // mkdtemp writes the real name over the Xs, so path is taken afterwards.
    if (mkdtemp(pattern.data()) == nullptr) throw std::system_error(errno, std::generic_category(), pattern);
    path = pattern;
}

TempFolder::~TempFolder() {
    // This overload reports failure instead of throwing from a destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

}  // namespace kv
