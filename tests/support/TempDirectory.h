#pragma once
// The one scratch directory of the tests: a fresh directory on the real file
// system (under the system's temporary directory, named after `label` and made
// unique by mkdtemp), removed with everything in it when the test ends.

#include <filesystem>
#include <string>

class TempDirectory {
public:
    explicit TempDirectory(const std::string& label = "test");
    ~TempDirectory();
    TempDirectory(const TempDirectory&) = delete;
    TempDirectory& operator=(const TempDirectory&) = delete;

    const std::string& path() const { return path_; }
    std::filesystem::path dir() const { return path_; }
    std::string file(const std::string& name) const { return path_ + "/" + name; }

private:
    std::string path_;
};
