/*
 * Takes a unit's path requests, queues them and delivers them in a later frame's asynchronous
 * phase. StartPath fills a pooled path and enqueues it; Deliver then searches it and Run calls the
 * listeners and offers the path back to the pool. Ending a request early does not touch the queue:
 * its entry goes stale and is skipped when its turn comes. The queue is shared by the whole
 * process, while the hook that drains it belongs to one application.
 */
#include "platform/pathfinding/PathRequester.h"

#include <vector>

#include "platform/engine/Application.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/pathfinding/PathfindingSystem.h"

namespace platform::pathfinding {

using platform::engine::Application;

namespace {

// The request id is kept beside the pointer because a pooled path may already serve another
// request when this entry is reached.
struct Entry {
    Path* path;
    uint64_t requestId;
    int frame;
};

// Present in an application once its asynchronous phase delivers queued requests.
struct DeliveryHook {
    platform::engine::HookId id = 0;
};

} // namespace

// The queue of pending requests, in request order, delivered in the asynchronous phase.
class PathRequests {
public:
    static PathRequests& Get()
    {
        static PathRequests q;
        return q;
    }

    void Enqueue(Path& path)
    {
        Application* app = Application::TryCurrent();
        if (!app) {
            platform::engine::Log::Error("A path request needs a running application; it stays pending.");
            return;
        }
        // The hook is registered once per application, with the service as the mark that it is
        // there.
        if (!app->GetService<DeliveryHook>()) {
            // A new application: whatever an earlier one left here can never be delivered.
            entries_.clear();
            head_ = 0;
            auto hook = std::make_shared<DeliveryHook>();
            hook->id = app->AddHook(platform::engine::FramePhase::Async, [] { Get().Deliver(); });
            app->SetService(hook);
            entries_.reserve(256);
        }
        entries_.push_back(Entry{&path, path.RequestId(), app->GetTime().frameCount()});
    }

    size_t Queued() const { return entries_.size() - head_; }

private:
    // An ended request fails the state test; a path reused since then fails the id test, even
    // though it may be pending again.
    static bool Live(const Entry& e) { return e.path->RequestId() == e.requestId && e.path->State() == PathState::Pending; }

    void Deliver()
    {
        // A callback that leads back here must not start a second pass over the same entries.
        if (delivering_) return;
        delivering_ = true;
        Application& app = Application::Current();
        const int frame = app.GetTime().frameCount();
        PathfindingSystem* system = PathfindingSystem::Active();
        const int budget = system ? system->maxSearchesPerFrame : 0;
        int done = 0;
        // Requests made while delivering are appended behind and wait for the next frame.
        while (head_ < entries_.size()) {
            // Copied, because a callback may enqueue a request and make the vector reallocate.
            const Entry e = entries_[head_];
            if (!Live(e)) {
                ++head_;
                continue;
            }
            // Entries stand in request order, so the first one from this frame ends the pass:
            // those behind it are no older.
            if (e.frame >= frame) break;
            // A budget of 0 or less means no limit. With a budget of 2 and five live entries,
            // three keep their places for the next frame; stale entries cost nothing.
            if (budget > 0 && done >= budget) break;
            ++head_;
            ++done;
            Run(*e.path, system);
            // A callback may have destroyed or replaced the active object.
            system = PathfindingSystem::Active();
        }
        if (head_ > 0) {
            entries_.erase(entries_.begin(), entries_.begin() + static_cast<std::ptrdiff_t>(head_));
            head_ = 0;
        }
        delivering_ = false;
    }

    static void Run(Path& path, PathfindingSystem* system)
    {
        PathRequester* requester = path.requester_.get();
        // Cleared before the callbacks, so that one which calls StartPath does not supersede the
        // path now being delivered.
        if (requester && requester->pending_ == &path) requester->pending_ = nullptr;
        if (system) {
            system->Search(path.start, path.end, path.mask, path);
        } else {
            path.vectorPath.clear();
            path.path.clear();
            path.error = true;
            path.errorLog = "No active path-finding object";
        }
        path.state_ = path.error ? PathState::Failed : PathState::Found;
        // Keeps a Release made inside a callback from pooling the path while it is still in use
        // here; the return is tried once at the end.
        path.delivering_ = true;
        if (path.callback_) {
            Path::Callback callback = std::move(path.callback_);
            path.callback_ = nullptr;
            callback(path);
        }
        // Looked up again, since the callback may have destroyed the requester.
        requester = path.requester_.get();
        if (requester) requester->pathCallback.Invoke(path);
        path.delivering_ = false;
        PathPool::ReturnIfUnused(path);
    }

    std::vector<Entry> entries_;
    size_t head_ = 0;
    bool delivering_ = false;
};

PathRequester::~PathRequester() { EndPending(PathState::Cancelled, "Request cancelled"); }

// The destructor makes the same call; whichever comes second finds nothing pending and does
// nothing.
void PathRequester::OnDestroy() { EndPending(PathState::Cancelled, "Request cancelled"); }

pathfinding::Path* PathRequester::StartPath(const glm::vec3& start, const glm::vec3& end, pathfinding::Path::Callback callback, uint32_t mask)
{
    // Done before taking a path from the pool, so the ended one may be handed out again at once if
    // nobody holds it.
    EndPending(PathState::Superseded, "Superseded by a newer request");
    pathfinding::Path* path = PathPool::Get();
    path->start = start;
    path->end = end;
    path->mask = mask;
    path->callback_ = std::move(callback);
    path->requester_ = platform::engine::Handle<PathRequester>::From(this);
    pending_ = path;
    PathRequests::Get().Enqueue(*path);
    return path;
}

void PathRequester::CancelCurrentPathRequest() { EndPending(PathState::Cancelled, "Request cancelled"); }

void PathRequester::EndPending(PathState state, const char* text)
{
    pathfinding::Path* path = pending_;
    if (!path) return;
    // Let go before the callback, which may start a new request without ending this one twice.
    pending_ = nullptr;
    // Must leave Pending before the return below, as the pool refuses a pending path.
    path->state_ = state;
    path->error = true;
    path->errorLog = text;
    path->delivering_ = true;
    if (path->callback_) {
        pathfinding::Path::Callback callback = std::move(path->callback_);
        path->callback_ = nullptr;
        callback(*path);
    }
    path->delivering_ = false;
    PathPool::ReturnIfUnused(*path);
}

} // namespace platform::pathfinding
