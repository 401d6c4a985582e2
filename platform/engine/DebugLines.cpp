/*
 * Records debug lines in one process-wide queue behind a mutex. DrawRay goes through DrawLine,
 * which appends the line, trims the queue and counts the call under one lock.
 */
#include "platform/engine/DebugLines.h"

#include <deque>
#include <mutex>

namespace platform::engine {
namespace {

struct LineStoreState {
    std::mutex mutex;
    std::deque<DebugLine> lines;
    std::size_t total = 0;
};

LineStoreState& LineStore()
{
    static LineStoreState state;
    return state;
}

} // namespace

void DebugLines::DrawLine(const glm::vec3& start, const glm::vec3& end, const glm::vec4& color, float duration,
                          bool depthTest)
{
    auto& s = LineStore();
    std::lock_guard lock(s.mutex);
    s.lines.push_back(DebugLine{start, end, color, duration, depthTest});
    // The oldest line goes first: after 10001 calls, 10000 lines remain while total is 10001.
    if (s.lines.size() > kMaxKept) s.lines.pop_front();
    ++s.total;
}

void DebugLines::DrawRay(const glm::vec3& start, const glm::vec3& direction, const glm::vec4& color, float duration,
                         bool depthTest)
{
    // The direction's length sets the line's length; it is not normalized.
    DrawLine(start, start + direction, color, duration, depthTest);
}

std::vector<DebugLine> DebugLines::Recorded()
{
    auto& s = LineStore();
    std::lock_guard lock(s.mutex);
    // Returns a copy, oldest first, so later draws do not affect it.
    return {s.lines.begin(), s.lines.end()};
}

std::size_t DebugLines::TotalCount()
{
    auto& s = LineStore();
    std::lock_guard lock(s.mutex);
    return s.total;
}

void DebugLines::Clear()
{
    auto& s = LineStore();
    std::lock_guard lock(s.mutex);
    s.lines.clear();
    // The count restarts together with the record.
    s.total = 0;
}

} // namespace platform::engine
