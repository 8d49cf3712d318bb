#pragma once
// The remote configuration service as the game uses it: subscribe to the
// fetch-completed notice, fetch, and read strings and booleans by key with a
// default. A fetch completes in the background; poll() (once per frame, on
// the main loop) delivers a completed answer to the subscribers. Two
// implementations: a JSON file (LocalRemoteConfig, the default) and an HTTP
// fetch (HttpRemoteConfig, --config-url).

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace tw {

class RemoteConfig {
public:
    using Handler = std::function<void()>;
    static constexpr double fetchTimeoutSeconds = 5;

    virtual ~RemoteConfig() = default;

    // Handlers are called on the main loop when an answer has arrived; read
    // the values with getString/getBool then.
    int subscribe(Handler handler);
    void unsubscribe(int subscription);

    virtual void fetch() = 0;
    // Delivers a completed fetch, if any.
    virtual void poll() = 0;
    // A fetch is started and neither answered nor given up.
    virtual bool pending() const = 0;
    // Where a decision is taken on the answer in a run that outruns real time
    // (headless): finishes a pending fetch here, waiting up to its timeout,
    // and delivers it.
    virtual void settle() = 0;

    // From the last answer; `fallback` when it lacks the key or holds another type.
    std::string getString(const std::string& key, const std::string& fallback = "") const;
    bool getBool(const std::string& key, bool fallback = false) const;

    // The service in use: the installed one, else the file assets/remote_config.json.
    static RemoteConfig& current();
    static void install(std::unique_ptr<RemoteConfig> service);

protected:
    // Takes an answer (a JSON object of keys) and notifies the subscribers.
    void answer(nlohmann::json values);

private:
    struct Subscription {
        int id;
        Handler handler;
    };
    std::vector<Subscription> subscriptions_;
    int nextId_ = 1;
    nlohmann::json values_ = nlohmann::json::object();
};

}  // namespace tw
