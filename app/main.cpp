// tartwall: the game's program. See CommandLine.cpp for the options.
#include "app/App.h"
#include "app/CommandLine.h"

#include <exception>
#include <iostream>

int main(int argc, char** argv) {
    // TODO(save): `tartwall save show FILE` / `save write FILE` go to
    // tw::runSaveCommand(argc, argv) from core/SaveCli.h once it exists.
    const tw::ParsedCommandLine parsed = tw::CommandLine::parse(std::vector<std::string>(argv + 1, argv + argc));
    if (!parsed.ok()) {
        std::cerr << parsed.error << '\n';
        return parsed.exitCode;
    }
    if (parsed.options.help) {
        std::cout << tw::CommandLine::usage();
        return 0;
    }
    if (parsed.options.version) {
        std::cout << "tartwall " << TARTWALL_VERSION << '\n';
        return 0;
    }
    try {
        return tw::App(parsed.options).run(std::cout, std::cerr);
    } catch (const std::exception& e) {
        std::cerr << "tartwall: stopped by an internal error: " << e.what() << '\n';
        return 1;
    }
}
