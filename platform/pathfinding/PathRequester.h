#pragma once

#include <cstdint>

#include <glm/glm.hpp>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/pathfinding/Path.h"

namespace platform::pathfinding {

// Path requests of one unit. At most one request is pending: a new one ends the pending one at
// once as Superseded, and cancelling (or destroying the requester) ends it as Cancelled; an ended
// request calls only its own callback. A search runs on the main thread in the asynchronous
// phase of a later frame, never inside StartPath; then the request's own callback runs, then
// pathCallback.
class PathRequester : public platform::engine::Component {
public:
    static constexpr uint32_t kAllGraphs = 0xFFFFFFFFu;

    PathRequester() = default;
    // A copy starts with no request and no listeners.
    PathRequester(const PathRequester& other) : Component(other) {}
    ~PathRequester() override;

    pathfinding::Path* StartPath(const glm::vec3& start, const glm::vec3& end, pathfinding::Path::Callback callback = {},
                    uint32_t mask = kAllGraphs);
    void CancelCurrentPathRequest();
    // No request is pending.
    bool IsDone() const { return pending_ == nullptr; }
    pathfinding::Path* PendingPath() const { return pending_; }

    void OnDestroy() override;

    // Every path this requester completes (found or failed), after the request's own callback.
    platform::engine::Event<pathfinding::Path&> pathCallback;

private:
    friend class PathRequests;
    void EndPending(PathState state, const char* text);

    pathfinding::Path* pending_ = nullptr;
};

} // namespace platform::pathfinding
