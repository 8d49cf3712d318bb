/*
 * Defines the destructor here, where SceneFile is complete, because the header only declares it
 * and unique_ptr needs the full type.
 */
#include "platform/scene/AsyncOperation.h"

#include "platform/scene/SceneFile.h"

namespace tw {

AsyncOperation::AsyncOperation(std::string sceneName, int buildIndex)
    : sceneName_(std::move(sceneName)), buildIndex_(buildIndex) {}

AsyncOperation::~AsyncOperation() = default;

}  // namespace tw
