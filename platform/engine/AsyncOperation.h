#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace platform::engine {

// Progress of something that finishes in a later frame (scene load or unload, resource request,
// later HTTP). Main thread only. Completion callbacks run when it completes; added after that, a
// callback runs at once. Routines can await it.
class AsyncOperation : public std::enable_shared_from_this<AsyncOperation> {
public:
    AsyncOperation() = default;
    AsyncOperation(const AsyncOperation&) = delete;
    AsyncOperation& operator=(const AsyncOperation&) = delete;
    virtual ~AsyncOperation() = default;

    // 0..1; below 1 until done.
    float progress() const { return done_ ? 1.0f : progress_; }
    bool isDone() const { return done_; }
    void OnCompleted(std::function<void()> fn);

    // For producers.
    void SetProgress(float p) { progress_ = p < 0 ? 0 : (p >= 1 ? 0.999999f : p); }
    // Marks it done and runs the completion callbacks in the order added (once).
    void Complete();

private:
    std::shared_ptr<AsyncOperation> shared_from_this_or_null();

    float progress_ = 0;
    bool done_ = false;
    std::vector<std::function<void()>> completed_;
};

} // namespace platform::engine
