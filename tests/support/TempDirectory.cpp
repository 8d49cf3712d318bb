/*
 * Creates the directory on construction and deletes it on destruction.
 */
#include "tests/support/TempDirectory.h"

#include <cstdlib>
#include <stdexcept>

TempDirectory::TempDirectory(const std::string& label) {
    std::string pattern = (std::filesystem::temp_directory_path() / ("tartwall-" + label + "-XXXXXX")).string();
    // mkdtemp replaces the six X characters in place, so pattern then holds the real name.
    if (!::mkdtemp(pattern.data())) throw std::runtime_error("cannot create a temporary directory for " + label);
    path_ = pattern;
}

TempDirectory::~TempDirectory() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}
