/*
 * Constructs an operation that carries a scene name and a build index, and defines its destructor.
 */
#include "platform/AsyncOperation.h"

#include "platform/SceneFile.h"

namespace tw {

AsyncOperation::AsyncOperation(std::string sceneName, int buildIndex)
    : sceneName_(std::move(sceneName)), buildIndex_(buildIndex) {}

AsyncOperation::~AsyncOperation() = default;

}  // namespace tw
