#pragma once
// A scene load in progress (SceneManager::LoadSceneAsync). Its progress rises
// over the following frames and stops at 0.9 until allowSceneActivation is
// true; the new scene then replaces the current one at the end of that frame,
// after which isDone() is true and progress() is 1.
//
//     auto op = tw::SceneManager::LoadSceneAsync("multi_1");
//     while (!op->isDone()) { bar = std::clamp(op->progress() / 0.9f, 0.f, 1.f); co_await tw::wait(0.05f); }

#include <memory>
#include <string>

namespace tw {

class SceneFile;

class AsyncOperation {
public:
    AsyncOperation(std::string sceneName, int buildIndex);
    ~AsyncOperation();

    // When false, the load holds at progress 0.9 until set back to true.
    bool allowSceneActivation = true;

    float progress() const { return progress_; }
    bool isDone() const { return done_; }
    const std::string& sceneName() const { return sceneName_; }
    int buildIndex() const { return buildIndex_; }
    // Why the load did not happen (unknown scene, bad file); empty otherwise.
    // A failed operation is done at once and changes nothing.
    const std::string& error() const { return error_; }

private:
    friend class SceneManager;

    std::string sceneName_;
    int buildIndex_;
    float progress_ = 0;
    int framesLoaded_ = 0;
    bool done_ = false;
    std::string error_;
    std::unique_ptr<SceneFile> scene_;
};

}  // namespace tw
