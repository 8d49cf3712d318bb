// tartwall-server: the account and cloud-save server of the game.
//   tartwall-server --listen 127.0.0.1:8420 --db tartwall-server.sqlite
// Stops cleanly on SIGINT or SIGTERM.

#include "HttpServer.h"
#include "ServerOptions.h"
#include "StoreFactory.h"

#include <csignal>
#include <iostream>
#include <pthread.h>
#include <thread>

using namespace tw;

namespace {

// Blocks the stop signals in every thread and waits for them in one.
std::thread signalWaiter(server::HttpServer& http) {
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    // Threads inherit the mask of the thread that starts them, so this must come before run()
    // creates the request threads. A thread without the mask could take the signal and end the
    // process at once.
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    return std::thread([&http, signals] {
        int received = 0;
        sigwait(&signals, &received);
        http.stop();
    });
}

int serve(const server::ServerOptions& options) {
    // The API refers to the store and the HTTP server to the API; this order of declaration
    // destroys them in reverse, users first.
    std::unique_ptr<accounts::Store> store = server::openStore(options);
    accounts::AccountApiSettings settings;
    settings.sessionLifetimeSeconds = options.sessionLifetimeSeconds;
    settings.log = [](const std::string& line) { std::cerr << line << std::endl; };
    accounts::AccountApi api(*store, settings);
    server::HttpServer http(api, options);
    std::thread waiter = signalWaiter(http);
    // Detached because a failed bind returns without any signal: a join would wait for one, and
    // destroying a joinable thread terminates the process.
    waiter.detach();
    const int port = http.bind(options.host, options.port);
    if (port < 0) {
        std::cerr << "tartwall-server: cannot listen on " << options.host << ':' << options.port << '\n';
        return 1;
    }
    const char* scheme = options.tlsCert.empty() ? "http" : "https";
    // Printed after the bind, so the port is the real one even for port 0 and connections are
    // already accepted by the system; endl flushes the line for a program reading it through a
    // pipe.
    std::cout << "tartwall-server listening on " << scheme << "://" << options.host << ':' << port << " ("
              << server::storeDescription(options) << ")" << std::endl;
    http.run();
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    server::ServerOptions options;
    try {
        options = server::ServerOptions::parse(argc, argv);
    } catch (const std::exception& error) {
        std::cerr << "tartwall-server: " << error.what() << '\n' << server::ServerOptions::usage;
        // Status 2 means a wrong command line; 1 means the server could not start or failed while
        // running.
        return 2;
    }
    if (options.help) {
        std::cout << server::ServerOptions::usage;
        return 0;
    }
    try {
        return serve(options);
    } catch (const std::exception& error) {
        std::cerr << "tartwall-server: " << error.what() << '\n';
        return 1;
    }
}
