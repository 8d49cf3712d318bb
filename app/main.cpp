// tartwall: the game's program. See CommandLine.cpp for the options.
#include "app/App.h"
#include "app/CommandLine.h"
#include "core/SaveCli.h"

#include <exception>
#include <iostream>
#include <string_view>

int main(int argc, char** argv) {
    // Handled before the options are parsed; the shift by one makes "save" the command's own
    // argv[0].
    if (argc > 1 && std::string_view(argv[1]) == "save") return tw::runSaveCommand(argc - 1, argv + 1);
    const tw::ParsedCommandLine parsed = tw::CommandLine::parse(std::vector<std::string>(argv + 1, argv + argc));
    if (!parsed.ok()) {
        std::cerr << parsed.error << '\n';
        return parsed.exitCode;
    }
    // Help wins when version is asked for too, and neither starts the App.
    if (parsed.options.help) {
        std::cout << tw::CommandLine::usage();
        return 0;
    }
    if (parsed.options.version) {
        std::cout << "tartwall " << TARTWALL_VERSION << '\n';
        return 0;
    }
    // A std::exception from building or running the App becomes one line on stderr and exit code
    // 1, instead of ending in std::terminate.
    try {
        return tw::App(parsed.options).run(std::cout, std::cerr);
    } catch (const std::exception& e) {
        std::cerr << "tartwall: stopped by an internal error: " << e.what() << '\n';
        return 1;
    }
}
