#include "platform/pathfinding/Path.h"

#include <algorithm>
#include <deque>
#include <memory>

#include "platform/engine/Log.h"

namespace platform::pathfinding {

using platform::engine::Log;

namespace {

struct Pool {
    std::deque<std::unique_ptr<Path>> all;
    std::vector<Path*> free;
    uint64_t lastRequest = 0;
};

Pool& ThePool()
{
    static Pool pool;
    return pool;
}

} // namespace

void Path::Claim(const void* holder)
{
    if (IsHeldBy(holder)) {
        Log::Error("Path claimed twice by the same holder; ignored.");
        return;
    }
    if (inPool_) {
        Log::Error("Claim of a path that went back to the pool; ignored.");
        return;
    }
    holders_.push_back(holder);
}

void Path::Release(const void* holder)
{
    auto it = std::find(holders_.begin(), holders_.end(), holder);
    if (it == holders_.end()) {
        Log::Error("Path released by a holder that does not hold it; ignored.");
        return;
    }
    holders_.erase(it);
    PathPool::ReturnIfUnused(*this);
}

bool Path::IsHeldBy(const void* holder) const
{
    return std::find(holders_.begin(), holders_.end(), holder) != holders_.end();
}

void Path::Reset()
{
    error = false;
    errorLog.clear();
    vectorPath.clear();
    path.clear();
    cost = 0;
    start = end = glm::vec3(0.0f);
    mask = 0;
    state_ = PathState::Pending;
    callback_ = nullptr;
    requester_.Reset();
    holders_.clear();
    delivering_ = false;
}

Path* PathPool::Get()
{
    Pool& pool = ThePool();
    Path* p = nullptr;
    if (pool.all.empty()) {
        // A city's walkers and trucks keep a few dozen searches in flight; they are made with the
        // first, at load, so a search started in play takes a kept path instead of making one.
        constexpr std::size_t kFirstPaths = 32;
        pool.free.reserve(kFirstPaths);
        for (std::size_t i = 0; i < kFirstPaths; ++i) {
            pool.all.push_back(std::make_unique<Path>());
            pool.all.back()->inPool_ = true;
            pool.free.push_back(pool.all.back().get());
        }
    }
    if (!pool.free.empty()) {
        p = pool.free.back();
        pool.free.pop_back();
    } else {
        pool.all.push_back(std::make_unique<Path>());
        p = pool.all.back().get();
        pool.free.reserve(pool.all.size());
    }
    p->Reset();
    p->inPool_ = false;
    p->requestId_ = ++pool.lastRequest;
    return p;
}

void PathPool::ReturnIfUnused(Path& path)
{
    if (path.inPool_ || path.delivering_ || !path.holders_.empty() || path.state_ == PathState::Pending) return;
    path.callback_ = nullptr;
    path.inPool_ = true;
    ThePool().free.push_back(&path);
}

int PathPool::FreeCount() { return static_cast<int>(ThePool().free.size()); }
int PathPool::CreatedCount() { return static_cast<int>(ThePool().all.size()); }

} // namespace platform::pathfinding
