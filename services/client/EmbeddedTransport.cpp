/*
 * Answers API requests in process: the first successful open builds the store and the API, and
 * later sends reuse both. A store that can't be opened gives status 0, and a 500 answer has its
 * body replaced by one that carries the last logged failure.
 */
#include "services/client/EmbeddedTransport.h"

#include "server/accounts/AccountApi.h"
#include "server/accounts/SqlStore.h"
#include "server/accounts/SqliteDatabase.h"

namespace tw {

EmbeddedTransport::EmbeddedTransport(std::string databasePath) : path_(std::move(databasePath)) {}

// Defined here because unique_ptr needs the complete types of the store and the API to delete
// them.
EmbeddedTransport::~EmbeddedTransport() = default;

bool EmbeddedTransport::open() {
    // api_ is set last in the opening, so after a failure it is still empty and the next send
    // tries again.
    if (api_) return true;
    try {
        store_ = std::make_unique<accounts::SqlStore>(std::make_unique<accounts::SqliteDatabase>(path_));
        accounts::AccountApiSettings settings;
        // The log is the main thread's: a store failure travels in the answer.
        settings.log = [this](const std::string& line) { lastFailure_ = line; };
        api_ = std::make_unique<accounts::AccountApi>(*store_, settings);
        return true;
    } catch (const std::exception& error) {
        openError_ = error.what();
        return false;
    }
}

accounts::ApiResponse EmbeddedTransport::send(const accounts::ApiRequest& request) {
    if (!open()) return {0, "cannot open the cloud store: " + openError_};
    accounts::ApiResponse response = api_->handle(request);
    if (response.status == 500)
        response.body = nlohmann::json{{"error", "internal"}, {"detail", path_ + ": " + lastFailure_}}.dump();
    return response;
}

}  // namespace tw
