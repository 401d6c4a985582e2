#include "platform/tween/TweenNode.h"

#include <array>
#include <algorithm>
#include <climits>
#include <mutex>
#include <new>

namespace platform::tween::detail {

namespace {

// Free blocks by size class (multiples of 64 bytes up to 2 KiB), each list threaded through the
// blocks themselves so that giving one back never allocates. Larger requests go to the heap.
constexpr std::size_t kBlockStep = 64;
constexpr std::size_t kBlockClasses = 32;

struct FreeBlock {
    FreeBlock* next;
};

struct BlockLists {
    std::mutex mutex;
    FreeBlock* heads[kBlockClasses] = {};
    // Blocks made ahead for each class (see SeedNodeBlocks), so that seeding again adds none.
    std::size_t seeded[kBlockClasses] = {};
};

// Room taken at the first tween for the small classes that every menu move and turn of a vehicle
// uses, so that play does not meet the pool's growth (a screen's first show in a game builds a few
// sequences at once). Blocks, one slab per class, by count: 64, 128, ... 576 bytes (a value tween's
// node is 512, a rotation's 576: the city's cars turn together as a call sends them off).
constexpr std::array<std::size_t, 9> kSeededBlocks = {512, 256, 64, 64, 32, 32, 32, 128, 32};

BlockLists* MakeBlocks() {
    auto* lists = new BlockLists();
    for (std::size_t c = 1; c <= kSeededBlocks.size(); ++c) {
        const std::size_t count = kSeededBlocks[c - 1];
        auto* slab = static_cast<unsigned char*>(::operator new(count * c * kBlockStep));
        for (std::size_t i = 0; i < count; ++i)
            lists->heads[c - 1] = ::new (slab + i * c * kBlockStep) FreeBlock{lists->heads[c - 1]};
        lists->seeded[c - 1] = count;
    }
    return lists;
}

BlockLists& Blocks() {
    // Never destroyed: nodes held by static objects may still go at exit.
    static BlockLists* lists = MakeBlocks();
    return *lists;
}

std::size_t ClassOf(std::size_t bytes) { return (bytes + kBlockStep - 1) / kBlockStep; }

} // namespace

void* TakeNodeBlock(std::size_t bytes) {
    const std::size_t c = ClassOf(bytes);
    if (c == 0 || c > kBlockClasses) return ::operator new(bytes);
    BlockLists& lists = Blocks();
    {
        std::lock_guard lock(lists.mutex);
        if (FreeBlock* block = lists.heads[c - 1]) {
            lists.heads[c - 1] = block->next;
            return block;
        }
    }
    // A new peak of its class: room for a few more is made with it, so that a rise of a few at once (the
    // vehicles of a call turning together) goes to the heap once.
    constexpr std::size_t kGrowBlocks = 8;
    auto* slab = static_cast<unsigned char*>(::operator new(kGrowBlocks * c * kBlockStep));
    std::lock_guard lock(lists.mutex);
    for (std::size_t i = 1; i < kGrowBlocks; ++i)
        lists.heads[c - 1] = ::new (slab + i * c * kBlockStep) FreeBlock{lists.heads[c - 1]};
    return slab;
}

void SeedNodeBlocks(std::size_t bytes, std::size_t count) {
    const std::size_t c = ClassOf(bytes);
    if (c == 0 || c > kBlockClasses) return;
    BlockLists& lists = Blocks();
    std::lock_guard lock(lists.mutex);
    if (lists.seeded[c - 1] >= count) return;
    const std::size_t more = count - lists.seeded[c - 1];
    auto* slab = static_cast<unsigned char*>(::operator new(more * c * kBlockStep));
    for (std::size_t i = 0; i < more; ++i)
        lists.heads[c - 1] = ::new (slab + i * c * kBlockStep) FreeBlock{lists.heads[c - 1]};
    lists.seeded[c - 1] = count;
}

void GiveNodeBlock(void* block, std::size_t bytes) noexcept {
    const std::size_t c = ClassOf(bytes);
    if (!block) return;
    if (c == 0 || c > kBlockClasses) {
        ::operator delete(block);
        return;
    }
    BlockLists& lists = Blocks();
    std::lock_guard lock(lists.mutex);
    auto* free = ::new (block) FreeBlock{lists.heads[c - 1]};
    lists.heads[c - 1] = free;
}

namespace {

void Finish(Node& n) {
    n.life = Life::Ended;
    n.completed = true;
    if (n.onComplete.empty()) return;
    // A callback may add further callbacks to this node: they run at its next completion (a nested
    // tween completes again in every cycle of its sequence), not now. The list is moved aside while it
    // runs rather than copied, which would allocate at every completion, and put back after.
    NodeVector<std::function<void()>> callbacks = std::move(n.onComplete);
    n.onComplete.clear();
    struct PutBack {
        Node& n;
        NodeVector<std::function<void()>>& callbacks;
        ~PutBack() {
            NodeVector<std::function<void()>> added = std::move(n.onComplete);
            n.onComplete = std::move(callbacks);
            for (auto& cb : added) n.onComplete.push_back(std::move(cb));
        }
    } putBack{n, callbacks};
    for (const auto& cb : callbacks)
        if (cb) cb();
}

} // namespace

void Drive(Node& n, double local, bool finish, bool overshoot) {
    if (n.life == Life::Ended) return;
    if (!finish && n.life == Life::Playing && n.steadyStep && n.steadyStep(n, local)) return;
    n.began = true;
    n.life = Life::Playing;
    const double cd = n.CycleDuration();
    if (!(cd > 0.0)) {
        for (;;) {
            n.Render(0.0, true);
            if (n.life == Life::Ended) return;
            if (n.loops < 0 && !finish) {
                // An endless loop of nothing plays one cycle per update.
                ++n.cycle;
                n.ResetCycle();
                return;
            }
            if (n.loops < 0 || n.cycle + 1 >= n.loops) break;
            ++n.cycle;
            n.ResetCycle();
        }
        n.localTime = 0.0;
        n.cycleTime = 0.0;
        Finish(n);
        return;
    }

    if (!finish) {
        // The common case: still inside the current cycle.
        const double cycleStart = static_cast<double>(n.cycle) * cd;
        if (local >= cycleStart && local < cycleStart + cd) {
            n.localTime = local;
            n.cycleTime = local - cycleStart;
            n.Render(n.cycleTime, false);
            return;
        }
    }
    const int lastCycle = n.loops < 0 ? INT_MAX : std::max(0, n.loops - 1);
    int target = n.cycle;
    bool done = false;
    if (finish) {
        target = n.loops < 0 ? n.cycle : lastCycle;
        done = true;
    } else {
        double c = std::floor(local / cd);
        if (!(c >= 0.0)) c = 0.0;
        if (c > static_cast<double>(lastCycle)) {
            target = lastCycle;
            done = !overshoot;
        } else {
            target = static_cast<int>(c);
        }
    }
    while (n.cycle < target) {
        n.Render(cd, true);
        if (n.life == Life::Ended) return;
        ++n.cycle;
        n.ResetCycle();
    }
    if (done) {
        n.cycleTime = cd;
        n.localTime = static_cast<double>(n.cycle) * cd + cd;
        n.Render(cd, true);
        if (n.life == Life::Ended) return;
        Finish(n);
        return;
    }
    n.localTime = local;
    n.cycleTime = local - static_cast<double>(n.cycle) * cd;
    n.Render(n.cycleTime, false);
}

void SequenceNode::Render(double t, bool final) {
    if (!CheckAlive()) return;
    if (!startFired) {
        startFired = true;
        if (onStart) onStart();
        if (life == Life::Ended) return;
    }
    const double d = totalDuration;
    const double et = final ? d : (d > 0.0 ? EvaluateEaseInline(ease, t / d) * d : 0.0);
    if (et > lastTime) {
        // Everything that starts, ends or fires between the last update and this one runs at
        // its own time, so a long step (or Complete) keeps the timeline's order.
        // A step crosses few of them: they are gathered on the stack, so a sequence's first steps do
        // not allocate; only a step crossing more than fit there spills into the node's vector.
        std::array<double, 32> near;
        size_t count = 0;
        scratch.clear();
        auto consider = [&](double b) {
            if (!(b > lastTime && b < et)) return;
            if (count < near.size()) {
                near[count++] = b;
                return;
            }
            if (scratch.empty()) scratch.assign(near.begin(), near.end());
            scratch.push_back(b);
        };
        for (const auto& it : items) {
            if (it.done) continue;
            consider(it.position);
            if (it.node && !it.node->endedByHandle) {
                const double end = it.position + it.node->FullDuration();
                if (end < d - 1e-9) consider(end);
            }
        }
        double* first = scratch.empty() ? near.data() : scratch.data();
        double* last = scratch.empty() ? near.data() + count : scratch.data() + scratch.size();
        if (first != last) {
            std::sort(first, last);
            last = std::unique(first, last);
            for (double* b = first; b != last; ++b) {
                RenderAt(*b, false);
                if (life == Life::Ended) return;
            }
        }
    }
    lastTime = et;
    RenderAt(et, final);
    if (life == Life::Ended) return;
    FindSteadyUntil();
    if (onUpdate) onUpdate();
}

void SequenceNode::RenderAt(double et, bool final) {
    const double d = totalDuration;
    for (size_t i = 0; i < items.size(); ++i) {
        Item& it = items[i];
        if (it.done) continue;
        if (!it.node) {
            if (final || et >= it.position) {
                it.done = true;
                if (it.callback) it.callback();
                if (life == Life::Ended) return;
            }
            continue;
        }
        Node& c = *it.node;
        if (c.endedByHandle) {
            it.done = true;
            continue;
        }
        if (!final && !it.started && et < it.position) continue;
        it.started = true;
        const double full = c.FullDuration();
        const double local = et - it.position;
        const bool endsWithSequence = it.position + full >= d - 1e-9;
        if (final || (!endsWithSequence && local >= full)) {
            Drive(c, full, true, false);
            it.done = true;
        } else {
            Drive(c, local, false, endsWithSequence);
        }
        if (life == Life::Ended) return;
    }
}

bool SequenceNode::SteadyStep(Node& self, double local) {
    auto& s = static_cast<SequenceNode&>(self);
    const double d = s.totalDuration;
    if (!s.startFired || s.steadyEpoch != shapeEpoch) return false;
    // Also false for an empty sequence, which the general path handles.
    const double cycleStart = static_cast<double>(s.cycle) * d;
    if (!(local >= cycleStart && local < cycleStart + d)) return false;
    const double t = local - cycleStart;
    const double et = EvaluateEaseInline(s.ease, t / d) * d;
    if (!(et >= s.lastTime && et < s.steadyUntil)) return false;
    if (s.alive && !s.alive()) return false;
    s.localTime = local;
    s.cycleTime = t;
    s.lastTime = et;
    for (const SteadyChild& child : s.steadyChildren) {
        Node& c = *child.node;
        const double childLocal = et - child.position;
        if (!(c.life == Life::Playing && c.steadyStep && c.steadyStep(c, childLocal))) {
            const bool endsWithSequence = child.position + c.FullDuration() >= d - 1e-9;
            Drive(c, childLocal, false, endsWithSequence);
        }
        if (s.life == Life::Ended) return true;
    }
    if (s.onUpdate && s.life != Life::Ended) s.onUpdate();
    return true;
}

void SequenceNode::FindSteadyUntil() {
    const double d = totalDuration;
    double until = std::numeric_limits<double>::infinity();
    steadyChildren.clear();
    for (const Item& it : items) {
        if (it.done) continue;
        if (!it.node || !it.started) {
            // A callback fires, or a child starts, once the time reaches its position.
            until = std::min(until, it.position);
            continue;
        }
        if (it.node->endedByHandle) continue; // skipped from now on
        // A back ease can take the time below a started child's position; the way up passes it.
        if (it.position > lastTime) until = std::min(until, it.position);
        const double full = it.node->FullDuration();
        const double end = it.position + full;
        // A child that ends before the sequence is finished at its end; stopping a little short
        // of it keeps the rounding of RenderAt's own test on the full render's side.
        if (end < d - 1e-9) until = std::min(until, end - 1e-9 * (1.0 + std::abs(end)));
        steadyChildren.push_back({it.node.get(), it.position});
    }
    steadyUntil = until;
    steadyEpoch = shapeEpoch;
}

void SequenceNode::ResetCycle() {
    lastTime = 0.0;
    steadyUntil = -std::numeric_limits<double>::infinity();
    for (auto& it : items) {
        it.done = false;
        it.started = false;
        if (!it.node || it.node->endedByHandle) continue;
        Node& c = *it.node;
        c.life = Life::Created;
        c.completed = false;
        c.cycle = 0;
        c.localTime = 0.0;
        c.cycleTime = 0.0;
        c.ResetCycle();
    }
}

void SequenceNode::EndTree() {
    life = Life::Ended;
    for (auto& it : items)
        if (it.node) it.node->EndTree();
}

void SequenceNode::AddItem(Item item) {
    const double end = item.position + (item.node ? item.node->FullDuration() : 0.0);
    auto at = std::upper_bound(items.begin(), items.end(), item.position,
                               [](double pos, const Item& other) { return pos < other.position; });
    items.insert(at, std::move(item));
    // The started children are listed while the sequence plays: their list takes its room as the
    // sequence is built, not in a frame of its play.
    if (steadyChildren.capacity() < items.capacity()) steadyChildren.reserve(items.capacity());
    steadyUntil = -std::numeric_limits<double>::infinity();
    totalDuration = std::max(totalDuration, end);
}

} // namespace platform::tween::detail
