/*
 * Builds the account service and the cloud database over one worker; remote() and embedded()
 * differ just in the transport they give it.
 */
#include "services/account/AccountServices.h"

#include "services/client/EmbeddedTransport.h"
#include "services/client/HttpTransport.h"

namespace tw {

// The members depend on their order in the class: worker_ must exist before accounts_, and both
// before cloud_. Destruction runs the other way, so the worker outlasts the two services that use
// it.
AccountServices::AccountServices(std::unique_ptr<ApiTransport> transport, const std::string& dataDirectory)
    : worker_(std::move(transport)),
      accounts_(worker_, SessionFile(dataDirectory + "/" + SessionFile::fileName, worker_.identity())),
      cloud_(worker_, accounts_) {}

std::unique_ptr<AccountServices> AccountServices::remote(const std::string& serverUrl,
                                                         const std::string& dataDirectory, long timeoutSeconds) {
    return std::make_unique<AccountServices>(std::make_unique<HttpTransport>(serverUrl, std::chrono::seconds(timeoutSeconds)),
                                             dataDirectory);
}

std::unique_ptr<AccountServices> AccountServices::embedded(const std::string& databasePath,
                                                           const std::string& dataDirectory) {
    return std::make_unique<AccountServices>(std::make_unique<EmbeddedTransport>(databasePath), dataDirectory);
}

}  // namespace tw
