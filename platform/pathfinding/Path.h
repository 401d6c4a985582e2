#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "platform/engine/Handle.h"

namespace platform::pathfinding {

class PointNode;
class PathRequester;

enum class PathState { Pending, Found, Failed, Superseded, Cancelled };

// The result of one request. Paths are pooled: a path goes back to the pool once it has been
// delivered (or ended) and nobody holds it, after which the same object serves a later request.
// Claim it, or copy its points, to keep them past the callbacks.
class Path {
public:
    using Callback = std::function<void(Path&)>;

    // Room for an ordinary search's points from the start: the pool hands its paths out again in any
    // order, and a path that grew on a frame that searches a longer way than it held before allocates.
    Path()
    {
        holders_.reserve(4);
        vectorPath.reserve(kPointsRoom);
        path.reserve(kPointsRoom);
    }
    static constexpr std::size_t kPointsRoom = 128;
    Path(const Path&) = delete;
    Path& operator=(const Path&) = delete;

    bool error = false;
    std::string errorLog;
    // World points from the start node to the end node.
    std::vector<glm::vec3> vectorPath;
    // The nodes those points belong to.
    std::vector<PointNode*> path;
    // The summed link costs of a found path.
    uint64_t cost = 0;
    glm::vec3 start{0.0f};
    glm::vec3 end{0.0f};
    uint32_t mask = 0;

    PathState State() const { return state_; }
    bool IsDone() const { return state_ != PathState::Pending; }
    // Every path of this package runs from one point to another.
    bool IsPointToPoint() const { return true; }

    // A holder keeps the path (and its points) out of the pool until it releases it. Claiming
    // twice, or releasing without a claim, is an error that changes nothing.
    void Claim(const void* holder);
    void Release(const void* holder);
    bool IsHeldBy(const void* holder) const;
    int HolderCount() const { return static_cast<int>(holders_.size()); }

    // Counts up with every request the object serves (tells a reused path from the old one).
    uint64_t RequestId() const { return requestId_; }

private:
    friend class PathRequester;
    friend class PathRequests;
    friend class PathPool;

    void Reset();

    PathState state_ = PathState::Pending;
    uint64_t requestId_ = 0;
    Callback callback_;
    platform::engine::Handle<PathRequester> requester_;
    std::vector<const void*> holders_;
    bool inPool_ = false;
    bool delivering_ = false;
};

// The process-wide pool of paths (main thread only). Paths are never freed while the process
// runs, so a pointer to one stays valid; whether it still means the same request is told by
// RequestId().
class PathPool {
public:
    static Path* Get();
    // Back to the pool when the path is done, unheld and not inside its callbacks.
    static void ReturnIfUnused(Path& path);
    // A holder that keeps its last delivered path until its next one (a walker) takes one path out
    // of the pool for good: while it lives the pool has a path more, made when it comes, so that the
    // searches in flight still find theirs kept. Paths made stay when it goes.
    static void AddKeeper();
    static void RemoveKeeper();
    static int FreeCount();
    static int CreatedCount();

private:
    static void MakeRoom();
};

} // namespace platform::pathfinding
