#pragma once
// Chooses the online services of a run from the command line: the built-in
// ad provider with its script, the local game services with their sign-in
// answer, and the remote configuration from the assets' file or over HTTP.

#include "app/CommandLine.h"

#include <filesystem>

namespace tw {

class OnlineServices {
public:
    static void install(const Options& options, const std::filesystem::path& dataDir);
};

}  // namespace tw
