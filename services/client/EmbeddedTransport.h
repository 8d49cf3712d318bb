#pragma once
// ApiTransport without a network: the server's own API and store in this
// process, on one SQLite file (cloud.sqlite in the data directory unless
// --cloud-db names another, which several data directories may share). The
// store is opened on the first call, on the worker thread; a store that
// cannot be opened answers every call as unreachable, naming the file.

#include "services/client/ApiTransport.h"

#include <memory>

namespace tw {

namespace accounts {
class AccountApi;
class Store;
}  // namespace accounts

class EmbeddedTransport : public ApiTransport {
public:
    explicit EmbeddedTransport(std::string databasePath);
    ~EmbeddedTransport() override;

    accounts::ApiResponse send(const accounts::ApiRequest& request) override;
    std::string identity() const override { return "embedded:" + path_; }

private:
    bool open();

    std::string path_;
    std::string openError_;
    std::string lastFailure_;  // written and read on the worker thread only
    std::unique_ptr<accounts::Store> store_;
    std::unique_ptr<accounts::AccountApi> api_;
};

}  // namespace tw
