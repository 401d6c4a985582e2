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
    // Live holders that keep their last path (see PathPool::AddKeeper).
    std::size_t keepers = 0;
};

// A city's walkers and trucks keep a few dozen searches in flight.
constexpr std::size_t kPathsInFlight = 32;

Pool& ThePool()
{
    static Pool pool;
    return pool;
}

} // namespace

// Paths for the searches in flight and one for every keeper, made where missing: a search started
// in play then takes a kept path instead of making one.
void PathPool::MakeRoom()
{
    Pool& pool = ThePool();
    const std::size_t wanted = kPathsInFlight + pool.keepers;
    if (pool.all.size() >= wanted) return;
    // Keepers come one at a time (a walker each): the free list grows by doubling, not by one.
    if (pool.free.capacity() < wanted) pool.free.reserve(std::max(wanted, 2 * pool.free.capacity()));
    while (pool.all.size() < wanted) {
        pool.all.push_back(std::make_unique<Path>());
        pool.all.back()->inPool_ = true;
        pool.free.push_back(pool.all.back().get());
    }
}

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
    // Made with the first search (or the first keeper), at load.
    if (pool.all.empty()) MakeRoom();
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

void PathPool::AddKeeper()
{
    Pool& pool = ThePool();
    ++pool.keepers;
    MakeRoom();
}

void PathPool::RemoveKeeper()
{
    Pool& pool = ThePool();
    if (pool.keepers > 0) --pool.keepers;
}

int PathPool::FreeCount() { return static_cast<int>(ThePool().free.size()); }
int PathPool::CreatedCount() { return static_cast<int>(ThePool().all.size()); }

} // namespace platform::pathfinding
