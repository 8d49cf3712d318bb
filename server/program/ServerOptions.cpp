/*
 * Reads the command line into a ServerOptions whose defaults stand for whatever is not given.
 * parse() walks the arguments as option and value pairs, with number() and setListen() checking
 * the values that have a form, and throws at the first mistake. Given twice, an option keeps its
 * last value.
 */
#include "ServerOptions.h"

#include <charconv>
#include <stdexcept>
#include <string_view>

namespace tw::server {

namespace {

// Accepts a value only if the digits fill the whole text: for "80x" parsing stops at the x, short
// of the end, and is refused. Spaces, a leading plus sign and overflow are refused too.
std::int64_t number(const std::string& option, const std::string& text, std::int64_t low, std::int64_t high) {
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < low || value > high)
        throw std::invalid_argument(option + ": expected a whole number from " + std::to_string(low) + " to " +
                                    std::to_string(high) + ", got \"" + text + "\"");
    return value;
}

void setListen(ServerOptions& options, const std::string& text) {
    // Splits at the last colon, so "::1:8420" gives host "::1" and port 8420. ":8420" is refused
    // for its empty host, and "localhost:" fails in number().
    const std::size_t colon = text.rfind(':');
    if (colon == std::string::npos || colon == 0)
        throw std::invalid_argument("--listen: expected HOST:PORT, got \"" + text + "\"");
    options.host = text.substr(0, colon);
    options.port = static_cast<int>(number("--listen", text.substr(colon + 1), 0, 65535));
}

}  // namespace

ServerOptions ServerOptions::parse(int argc, const char* const* argv) {
    ServerOptions options;
    for (int i = 1; i < argc; ++i) {
        const std::string option = argv[i];
        // Help takes no value, so it must be handled before the check for a following argument.
        if (option == "--help" || option == "-h") {
            options.help = true;
            continue;
        }
        if (i + 1 >= argc) throw std::invalid_argument(option + ": unknown option or missing value");
        // Takes the next argument as it is, even one that starts with dashes.
        const std::string value = argv[++i];
        if (option == "--listen") setListen(options, value);
        else if (option == "--db") options.sqlitePath = value;
        else if (option == "--postgres") options.postgresConninfo = value;
        else if (option == "--tls-cert") options.tlsCert = value;
        else if (option == "--tls-key") options.tlsKey = value;
        else if (option == "--session-lifetime") options.sessionLifetimeSeconds = number(option, value, 1, 1LL << 40);
        else if (option == "--config") options.configFile = value;
        else if (option == "--threads") options.threads = static_cast<int>(number(option, value, 1, 1024));
        else throw std::invalid_argument(option + ": unknown option");
    }
    // The two differ when exactly one of them is set.
    if (options.tlsCert.empty() != options.tlsKey.empty())
        throw std::invalid_argument("--tls-cert and --tls-key go together");
    return options;
}

}  // namespace tw::server
