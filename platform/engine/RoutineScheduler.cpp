#include "platform/engine/RoutineScheduler.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <new>
#include <stdexcept>
#include <string>

#include <fmt/format.h>

#include "platform/engine/Log.h"
#include "platform/engine/Routine.h"
#include "platform/engine/SizeClassPool.h"
#include "platform/engine/Task.h"
#include "platform/engine/Await.h"

namespace platform::engine {

namespace detail {
// Host facts, kept apart so the scheduler itself needs nothing of the scene objects.
bool RoutineHostActive(const Component& host);
std::string RoutineHostType(const Component& host);
std::string RoutineHostPath(const Component& host);
} // namespace detail

namespace {

RoutineScheduler* g_current = nullptr;

// Accumulated floating-point sums (0.1 + 0.1 + ...) fall a hair short of the exact due time;
// a microsecond is far below any frame and far above the drift.
constexpr double kDueTolerance = 1e-6;

// How many spare routine records and host entries are kept; beyond it they are given back.
constexpr std::size_t kSpareLimit = 256;

std::string ErrorText(const std::exception_ptr& error)
{
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "unknown exception";
    }
}

struct TimedLater {
    template <class E>
    bool operator()(const E& a, const E& b) const
    {
        return a.due > b.due || (a.due == b.due && a.order > b.order);
    }
};

// Coroutine frames come from their own pool: frames of routines started one after another sit
// next to each other, so a frame phase resuming them walks memory in order, and with thousands of
// routines waiting the frames' own bytes are all that walk streams. Never destroyed, since frames
// may be released during static destruction. Tasks may be made on worker threads.
detail::SizeClassPool& FramePool()
{
    static auto* pool = new detail::SizeClassPool();
    return *pool;
}

} // namespace

// ---- detail ------------------------------------------------------------------------------------

void* detail::ChainPromise::operator new(std::size_t size)
{
    return detail::kPoolAllocations ? FramePool().Allocate(size) : ::operator new(size);
}

void detail::ChainPromise::operator delete(void* frame, std::size_t /*size*/) noexcept
{
    if (detail::kPoolAllocations) {
        FramePool().Free(frame);
    } else {
        ::operator delete(frame);
    }
}

uint32_t detail::ChainPromise::JoinScheduler()
{
    if (scheduler == nullptr) {
        scheduler = RoutineScheduler::Current();
    }
    if (scheduler == nullptr || !isTask) {
        throw std::logic_error("a routine wait needs a running application (no routine scheduler)");
    }
    auto& task = static_cast<detail::TaskPromiseBase&>(*this);
    chain = scheduler->AcquireTaskChain(task.rootFrame, task.abandon);
    return chain;
}

void detail::WaitNextFrameSlow(ChainPromise& p, std::coroutine_handle<> h)
{
    const uint32_t chain = p.EnsureChain();
    p.scheduler->WaitNextFrame(chain, h);
}

void detail::WaitTicket::ResumeNow() const
{
    if (scheduler != nullptr) {
        scheduler->ResumeNow(chain, token);
    }
}

void detail::LogUnobservedTaskFailure(const std::exception_ptr& error)
{
    Log::Error(fmt::format("Task failed and nobody awaited it: {}", ErrorText(error)));
}

void detail::QueueFromCallback(const std::weak_ptr<RoutineScheduler*>& alive, const WaitTicket& ticket)
{
    if (auto s = alive.lock(); s && *s) {
        (*s)->QueueReady(ticket);
    }
}

// ---- Routine / handle --------------------------------------------------------------------------

std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle h) noexcept
{
    promise_type& p = h.promise();
    if (p.continuation) {
        if (p.scheduler != nullptr) {
            p.scheduler->ChildFrameEnds(h.address());
        }
        return p.continuation;
    }
    if (p.scheduler != nullptr && p.chain != detail::kNoChain) {
        p.scheduler->FinishRoutine(p.chain, p.error);
    }
    return std::noop_coroutine();
}

void RoutineHandle::Stop() const
{
    if (record_ && record_->scheduler) {
        record_->scheduler->Stop(*this);
    }
}

RoutineHandle StartRoutine(Component& host, Routine routine)
{
    RoutineScheduler* s = RoutineScheduler::Current();
    if (s == nullptr) {
        Log::Error("A routine could not be started: there is no running application");
        return {};
    }
    return s->Start(host, std::move(routine));
}

void StopRoutine(const RoutineHandle& handle)
{
    handle.Stop();
}

void StopAllRoutines(const Component& host)
{
    if (RoutineScheduler* s = RoutineScheduler::Current()) {
        s->StopAll(&host);
    }
}

// ---- scheduler ---------------------------------------------------------------------------------

RoutineScheduler::RoutineScheduler(std::unique_ptr<IRoutineClock> clock)
    : clock_(clock ? std::move(clock) : std::make_unique<ManualRoutineClock>()),
      alive_(std::make_shared<RoutineScheduler*>(this)),
      previous_(g_current)
{
    g_current = this;
    // The spare lists are bounded: given their whole room now, keeping one never allocates in play.
    spareRecords_.reserve(kSpareLimit);
    spareHosts_.reserve(kSpareLimit);
}

RoutineScheduler::~RoutineScheduler()
{
    *alive_ = nullptr;
    // Routines end for good; suspended tasks are let go (a task still referenced stays unfinished).
    // Destroying frames can release further tasks, so loop until nothing is left.
    for (bool again = true; again;) {
        again = false;
        for (uint32_t i = 0; i < chains_.size(); ++i) {
            Chain& c = chains_[i];
            if (c.kind == ChainKind::Routine && !(c.flags & kStopping)) {
                c.flags |= kWaiting;  // nothing runs any more: retire at once
                StopChain(i);
                again = true;
            } else if (c.kind == ChainKind::Task) {
                void* frame = info_[i].rootFrame;
                void (*abandon)(void*) = info_[i].abandon;
                FreeChain(i);
                if (abandon != nullptr && frame != nullptr) {
                    abandon(frame);
                }
                again = true;
            }
        }
    }
    if (g_current == this) {
        g_current = previous_;
    }
}

RoutineScheduler* RoutineScheduler::Current()
{
    return g_current;
}

void RoutineScheduler::SetClock(std::unique_ptr<IRoutineClock> clock)
{
    clock_ = clock ? std::move(clock) : std::make_unique<ManualRoutineClock>();
}

uint32_t RoutineScheduler::AllocChain(ChainKind kind)
{
    uint32_t index;
    if (freeHead_ != detail::kNoChain) {
        index = freeHead_;
        freeHead_ = info_[index].nextFree;
    } else {
        index = static_cast<uint32_t>(chains_.size());
        chains_.emplace_back();
        info_.emplace_back();
        // A chain waits on one timer at a time, so a frame's due timers never outnumber the chains:
        // their lists grow with the chain table (at load, mostly), not on the frame many fall due.
        if (timedBatch_.capacity() < chains_.capacity()) {
            timedBatch_.reserve(chains_.capacity());
            timedHeld_.reserve(chains_.capacity());
        }
    }
    chains_[index].kind = kind;
    info_[index].nextFree = detail::kNoChain;
    return index;
}

void RoutineScheduler::FreeChain(uint32_t index)
{
    if (index == walkChain_) {
        walkChain_ = detail::kNotWalking;
        walkFrame_ = &leftWalk_;
    }
    Chain& c = chains_[index];
    if ((c.flags & kWaiting) && (c.waitKind == WaitKind::Scaled || c.waitKind == WaitKind::Unscaled)) {
        ++staleTimed_;
    }
    // The token carries on into the slot's next chain, so no old entry can ever match it.
    const uint32_t token = c.token;
    const uint32_t gen = c.gen + 1;
    c = Chain{};
    c.token = token;
    c.gen = gen;
    if (std::shared_ptr<detail::RoutineRecord>& record = info_[index].record;
        record && record.use_count() == 1 && spareRecords_.size() < kSpareLimit) {
        *record = detail::RoutineRecord{};
        spareRecords_.push_back(std::move(record));
    }
    info_[index] = ChainInfo{};
    info_[index].nextFree = freeHead_;
    freeHead_ = index;
}

uint32_t RoutineScheduler::AcquireTaskChain(void* rootFrame, void (*abandon)(void*))
{
    const uint32_t index = AllocChain(ChainKind::Task);
    info_[index].rootFrame = rootFrame;
    info_[index].abandon = abandon;
    return index;
}

bool RoutineScheduler::IsStopping(uint32_t chain) const
{
    return chain < chains_.size() && (chains_[chain].flags & kStopping) != 0;
}

detail::WaitTicket RoutineScheduler::BeginWait(uint32_t chain, std::coroutine_handle<> h)
{
    return {this, chain, Register(chain, h, WaitKind::Other)};
}

void RoutineScheduler::NoteFrameOutsidePhase()
{
    const int64_t frame = clock_->FrameCount();
    if (frame != nextFrameMarkFrame_) {
        nextFrameMarkFrame_ = frame;
        nextFrameMarkIndex_ = nextFrame_.size();
    }
}

[[gnu::hot]] void RoutineScheduler::WaitNextFrame(uint32_t chain, std::coroutine_handle<> h)
{
    const uint32_t token = Register(chain, h, WaitKind::NextFrame);
    if (token == 0) {
        return;
    }
    if (!inRoutinePhase_) {
        NoteFrameOutsidePhase();
    }
    Chain& c = chains_[chain];
    c.pos = static_cast<uint32_t>(nextFrame_.size());
    nextFrame_.push_back(FrameEntry{h.address(), static_cast<uint32_t>(c.order), chain});
}

void RoutineScheduler::AddTimed(std::vector<TimedEntry>& heap, uint32_t chain, std::coroutine_handle<> h,
                                double due, WaitKind kind)
{
    const uint32_t token = Register(chain, h, kind);
    if (token == 0) {
        return;
    }
    heap.push_back(TimedEntry{due, chains_[chain].order, FrameNow(), chain, token});
    std::push_heap(heap.begin(), heap.end(), TimedLater{});
}

void RoutineScheduler::WaitScaled(uint32_t chain, std::coroutine_handle<> h, double seconds)
{
    if (!(seconds > 0)) {
        WaitNextFrame(chain, h);
        return;
    }
    AddTimed(scaled_, chain, h, clock_->ScaledTime() + seconds, WaitKind::Scaled);
}

void RoutineScheduler::WaitUnscaled(uint32_t chain, std::coroutine_handle<> h, double seconds)
{
    if (!(seconds > 0)) {
        WaitNextFrame(chain, h);
        return;
    }
    AddTimed(unscaled_, chain, h, clock_->UnscaledTime() + seconds, WaitKind::Unscaled);
}

void RoutineScheduler::WaitEndOfFrame(uint32_t chain, std::coroutine_handle<> h)
{
    const uint32_t token = Register(chain, h, WaitKind::EndOfFrame);
    if (token == 0) {
        return;
    }
    endOfFrame_.push_back(Entry{chain, token});
}

void RoutineScheduler::WaitCondition(uint32_t chain, std::coroutine_handle<> h, detail::ConditionWait& cond)
{
    const uint32_t token = Register(chain, h, WaitKind::Condition);
    if (token == 0) {
        return;
    }
    conditions_.push_back(ConditionEntry{chain, token, &cond});
}

void RoutineScheduler::QueueReady(const detail::WaitTicket& ticket)
{
    if (ticket.valid() && ticket.chain < chains_.size() && Live(ticket.chain, ticket.token)) {
        ready_.push_back(Entry{ticket.chain, ticket.token});
    }
}

void RoutineScheduler::Retire(uint32_t index)
{
    if (chains_[index].flags & kRetireQueued) {
        --pendingRetire_;
    }
    const std::coroutine_handle<> root = info_[index].root;
    if (chains_[index].kind == ChainKind::Routine) {
        RemoveFromHost(info_[index].host, index);
    }
    FreeChain(index);
    if (root) {
        // Destroying the started frame destroys its directly awaited children with it.
        root.destroy();
    }
}

RoutineHandle RoutineScheduler::Start(Component& host, Routine routine)
{
    if (!routine) {
        return {};
    }
    if (!detail::RoutineHostActive(host)) {
        Log::Error(fmt::format("A routine of {} could not be started because the object '{}' is inactive",
                               detail::RoutineHostType(host), detail::RoutineHostPath(host)));
        return {};
    }
    Routine::Handle frame = routine.Release();
    const uint32_t index = AllocChain(ChainKind::Routine);
    std::shared_ptr<detail::RoutineRecord> record;
    if (spareRecords_.empty()) {
        record = std::make_shared<detail::RoutineRecord>();
    } else {
        record = std::move(spareRecords_.back());
        spareRecords_.pop_back();
    }
    record->scheduler = this;
    record->chain = index;
    chains_[index].resume = frame;
    info_[index].host = &host;
    info_[index].root = frame;
    info_[index].record = record;
    frame.promise().scheduler = this;
    frame.promise().chain = index;
    if (auto it = hosts_.find(&host); it != hosts_.end()) {
        it->second.push_back(index);
    } else if (!spareHosts_.empty()) {
        auto node = std::move(spareHosts_.back());
        spareHosts_.pop_back();
        node.key() = &host;
        node.mapped().push_back(index);
        hosts_.insert(std::move(node));
    } else {
        hosts_[&host].push_back(index);
    }
    ResumeChain(index);
    return RoutineHandle(std::move(record));
}

void RoutineScheduler::Stop(const RoutineHandle& handle)
{
    const auto& record = handle.record();
    if (!record || record->scheduler != this || record->state != detail::RoutineRecord::State::Running) {
        return;
    }
    StopChain(record->chain);
}

void RoutineScheduler::StopChain(uint32_t index)
{
    Chain& c = chains_[index];
    if (c.kind != ChainKind::Routine || (c.flags & kStopping)) {
        return;
    }
    c.flags |= kStopping;
    const bool running = !Suspended(index);
    if (index == walkChain_) {
        LeaveWalk();
    }
    if (!running) {
        c.flags &= static_cast<uint8_t>(~kWaiting);
        if (c.waitKind == WaitKind::Scaled || c.waitKind == WaitKind::Unscaled) {
            ++staleTimed_;
        } else if (c.waitKind == WaitKind::NextFrame && c.pos < nextFrame_.size() &&
                   nextFrame_[c.pos].chain == index) {
            nextFrame_[c.pos].frame = nullptr;  // the frame is about to go
        }
    }
    if (const auto& record = info_[index].record) {
        if (record->state == detail::RoutineRecord::State::Running) {
            record->state = detail::RoutineRecord::State::Stopped;
            record->DropAwaiters();
        }
        record->scheduler = nullptr;
    }
    if (!running) {
        Retire(index);
    } else {
        QueueRetire(chains_[index]);
    }
    // A running routine goes on to its next wait (or its end) and is destroyed when control
    // returns to the scheduler.
}

void RoutineScheduler::StopAll(const Component* host)
{
    // Every pooled object put away asks this of each of its components; mostly none runs anything.
    if (hosts_.empty()) return;
    auto it = hosts_.find(host);
    if (it == hosts_.end()) {
        return;
    }
    const std::vector<uint32_t> indices = it->second;  // stopping edits the list
    for (uint32_t index : indices) {
        if (index < chains_.size() && chains_[index].kind == ChainKind::Routine && info_[index].host == host) {
            StopChain(index);
        }
    }
}

void RoutineScheduler::OnHostDestroyed(const Component* host)
{
    StopAll(host);
}

void RoutineScheduler::OnHostDeactivated(const Component* host)
{
    StopAll(host);
}

void RoutineScheduler::RemoveFromHost(const Component* host, uint32_t index)
{
    auto it = hosts_.find(host);
    if (it == hosts_.end()) {
        return;
    }
    auto& list = it->second;
    list.erase(std::remove(list.begin(), list.end(), index), list.end());
    if (list.empty()) {
        if (spareHosts_.size() < kSpareLimit) {
            spareHosts_.push_back(hosts_.extract(it));
        } else {
            hosts_.erase(it);
        }
    }
}

std::size_t RoutineScheduler::RunningCount(const Component* host) const
{
    auto it = hosts_.find(host);
    if (it == hosts_.end()) {
        return 0;
    }
    std::size_t n = 0;
    for (uint32_t index : it->second) {
        const Chain& c = chains_[index];
        if ((c.flags & kEnded) == 0) {
            ++n;
        }
    }
    return n;
}

std::size_t RoutineScheduler::SuspendedCount() const
{
    std::size_t n = 0;
    for (uint32_t i = 0; i < chains_.size(); ++i) {
        n += Suspended(i) ? 1 : 0;
    }
    return n;
}

void RoutineScheduler::FinishRoutine(uint32_t index, std::exception_ptr error)
{
    if (index == walkChain_) {
        LeaveWalk();
    }
    chains_[index].flags |= kFinished;
    QueueRetire(chains_[index]);
    std::shared_ptr<detail::RoutineRecord> record = info_[index].record;
    if (error) {
        LogRoutineFailure(info_[index], error);
    }
    if (!record || record->state != detail::RoutineRecord::State::Running) {
        return;  // stopped while running: its awaiters are never resumed
    }
    record->state = error ? detail::RoutineRecord::State::Failed : detail::RoutineRecord::State::Done;
    record->error = error;
    record->scheduler = nullptr;
    const detail::WaitTicket first = record->firstAwaiter;
    std::vector<detail::WaitTicket> more = std::move(record->moreAwaiters);
    record->DropAwaiters();
    if (first.valid()) {
        first.ResumeNow();
    }
    for (const detail::WaitTicket& t : more) {
        t.ResumeNow();
    }
}

void RoutineScheduler::FinishTask(uint32_t index)
{
    // Nothing to destroy: the task's frame belongs to its Task objects.
    FreeChain(index);
}

void RoutineScheduler::LogRoutineFailure(const ChainInfo& chain, const std::exception_ptr& error) const
{
    if (chain.host == nullptr) {
        Log::Error(fmt::format("A routine failed: {}", ErrorText(error)));
        return;
    }
    Log::Error(fmt::format("Routine of {} on '{}' failed: {}", detail::RoutineHostType(*chain.host),
                           detail::RoutineHostPath(*chain.host), ErrorText(error)));
}

// ---- frame phases ------------------------------------------------------------------------------

void RoutineScheduler::TakeDue(std::vector<TimedEntry>& heap, double now, int64_t frame)
{
    while (!heap.empty() && heap.front().due <= now + kDueTolerance) {
        std::pop_heap(heap.begin(), heap.end(), TimedLater{});
        TimedEntry e = heap.back();
        heap.pop_back();
        if (!Live(e.chain, e.token)) {
            if (staleTimed_ > 0) {
                --staleTimed_;
            }
            continue;
        }
        if (e.frame >= frame) {
            timedHeld_.push_back(e);  // began this frame: never due before the next one
        } else {
            timedBatch_.push_back(e);
        }
    }
    for (const TimedEntry& e : timedHeld_) {
        heap.push_back(e);
        std::push_heap(heap.begin(), heap.end(), TimedLater{});
    }
    timedHeld_.clear();
}

void RoutineScheduler::CompactTimed()
{
    // Stopped routines leave entries behind until they fall due; drop them when they pile up.
    if (staleTimed_ < 64 || staleTimed_ * 2 < scaled_.size() + unscaled_.size()) {
        return;
    }
    auto live = [this](const TimedEntry& e) {
        return Live(e.chain, e.token);
    };
    for (auto* heap : {&scaled_, &unscaled_}) {
        heap->erase(std::remove_if(heap->begin(), heap->end(), [&](const TimedEntry& e) { return !live(e); }),
                    heap->end());
        std::make_heap(heap->begin(), heap->end(), TimedLater{});
    }
    staleTimed_ = 0;
}

[[gnu::hot]] void RoutineScheduler::RunRoutinePhase()
{
    const int64_t frame = clock_->FrameCount();
    phaseFrame_ = frame;
    if (nextFrame_.empty() && ready_.empty() && conditions_.empty() && scaled_.empty() && unscaled_.empty()) {
        // Nothing waits, as in most frames of a game without running routines: only what the
        // full phase would leave behind is set.
        nextFrameMarkFrame_ = frame;
        nextFrameMarkIndex_ = 0;
        return;
    }
    inRoutinePhase_ = true;
    struct PhaseEnd {
        RoutineScheduler& s;
        ~PhaseEnd()
        {
            s.inRoutinePhase_ = false;
            s.walkChain_ = detail::kNotWalking;
            s.walkFrame_ = nullptr;
        }
    } phaseEnd{*this};

    // Next-frame waits that began before this frame form a prefix (the list is in wait order);
    // those that began earlier in this frame stay for the next one.
    const std::size_t n = nextFrameMarkFrame_ == frame ? std::min(nextFrameMarkIndex_, nextFrame_.size())
                                                      : nextFrame_.size();
    // Everything added from here on belongs to this frame.
    nextFrameMarkFrame_ = frame;
    nextFrameMarkIndex_ = 0;

    CompactTimed();
    timedBatch_.clear();
    if (!scaled_.empty()) {
        TakeDue(scaled_, clock_->ScaledTime(), frame);
    }
    if (!unscaled_.empty()) {
        TakeDue(unscaled_, clock_->UnscaledTime(), frame);
    }
    if (timedBatch_.size() > 1) {
        std::sort(timedBatch_.begin(), timedBatch_.end(),
                  [](const TimedEntry& a, const TimedEntry& b) { return a.order < b.order; });
    }

    readyBatch_.clear();
    readyBatch_.swap(ready_);
    if (readyBatch_.size() > 1) {
        // Stale entries sort anywhere; they are skipped when reached.
        std::sort(readyBatch_.begin(), readyBatch_.end(),
                  [this](const Entry& a, const Entry& b) { return chains_[a.chain].order < chains_[b.chain].order; });
    }

    conditionBatch_.clear();
    conditionBatch_.swap(conditions_);

    std::size_t kept = 0;
    if (timedBatch_.empty() && readyBatch_.empty() && conditionBatch_.empty()) {
        kept = WalkNextFrame(n);
    } else {
        ResumeDueInOrder(n);
    }
    JoinNextFrameList(n, kept);
}

std::size_t RoutineScheduler::WalkNextFrame(std::size_t n)
{
    // Each resumed frame that waits for the next frame again goes back into the list at `kept`,
    // which never passes the entry being walked, so the front of the list becomes the next
    // frame's list as it goes. The chain keeps its waiting flag while it runs (walkChain_ says it
    // runs); whatever else it does first makes it an ordinary running chain (LeaveWalk), and so
    // does a wait of another of its frames, which takes the ordinary way.
    auto resume = [this](void* frame, uint32_t chain) {
        walkChain_ = chain;
        walkFrame_ = frame;
        std::coroutine_handle<>::from_address(frame).resume();
        return walkFrame_ == nullptr;  // waits for the next frame again
    };
    auto left = [this](uint32_t chain) {
        if (pendingRetire_ != 0 && (chains_[chain].flags & kRetireQueued) != 0) {
            // It ended or was stopped while running. (A slot freed meanwhile, by a task ending,
            // holds no queued retirement: a chain's own resumption retires it.)
            Retire(chain);
        }
    };
    // The steady case, while every frame so far waited again: each keeps its own entry and only
    // takes its new order.
    std::size_t i = 0;
    for (; i < n; ++i) {
        void* const frame = nextFrame_[i].frame;
        if (frame == nullptr) {
            break;
        }
        const uint32_t chain = nextFrame_[i].chain;
        if (!resume(frame, chain)) {
            left(chain);
            break;
        }
        nextFrame_[i].order = static_cast<uint32_t>(++seq_);
    }
    std::size_t kept = i;
    for (++i; i < n; ++i) {
        void* const frame = nextFrame_[i].frame;
        if (frame == nullptr) {
            continue;  // stopped while waiting
        }
        const uint32_t chain = nextFrame_[i].chain;
        if (resume(frame, chain)) {
            nextFrame_[kept] = FrameEntry{frame, static_cast<uint32_t>(++seq_), chain};
            chains_[chain].pos = static_cast<uint32_t>(kept);
            ++kept;
        } else {
            left(chain);
        }
    }
    walkChain_ = detail::kNotWalking;
    walkFrame_ = nullptr;
    return kept;
}

[[gnu::hot]] void RoutineScheduler::ResumeDueInOrder(std::size_t n)
{
    // Merge the due waits of every kind by the order they began. Stale entries (stopped or
    // already resumed chains) are skipped as they come up.
    conditionKept_.clear();
    std::size_t in = 0, it = 0, ir = 0, ic = 0;
    constexpr uint64_t kNone = ~uint64_t{0};
    auto head = [this](const auto& batch, std::size_t& i) -> uint64_t {
        while (i < batch.size() && !Live(batch[i].chain, batch[i].token)) {
            ++i;
        }
        return i < batch.size() ? chains_[batch[i].chain].order : kNone;
    };
    auto frameHead = [this, n](std::size_t& i) -> uint64_t {
        while (i < n && nextFrame_[i].frame == nullptr) {
            ++i;
        }
        return i < n ? FullOrder(nextFrame_[i].order) : kNone;
    };
    for (;;) {
        const uint64_t heads[4] = {frameHead(in), head(timedBatch_, it), head(readyBatch_, ir),
                                   head(conditionBatch_, ic)};
        int which = -1;
        uint64_t best = kNone;
        for (int k = 0; k < 4; ++k) {
            if (heads[k] < best) {
                best = heads[k];
                which = k;
            }
        }
        if (which < 0) {
            break;
        }
        switch (which) {
        case 0: {
            const FrameEntry e = nextFrame_[in++];
            ResumeChain(e.chain, std::coroutine_handle<>::from_address(e.frame));
            break;
        }
        case 1: {
            const TimedEntry e = timedBatch_[it++];
            ResumeEntry(e.chain, e.token);
            break;
        }
        case 2: {
            const Entry e = readyBatch_[ir++];
            ResumeEntry(e.chain, e.token);
            break;
        }
        default: {
            const ConditionEntry e = conditionBatch_[ic++];
            bool met = false;
            try {
                met = e.cond->test(*e.cond);
            } catch (...) {
                e.cond->error = std::current_exception();
                met = true;
            }
            if (met) {
                ResumeEntry(e.chain, e.token);
            } else {
                conditionKept_.push_back(e);
            }
            break;
        }
        }
    }
    timedBatch_.clear();
    readyBatch_.clear();
    conditionBatch_.clear();
    // Kept conditions began before any added during this phase.
    if (!conditionKept_.empty()) {
        conditionKept_.insert(conditionKept_.end(), conditions_.begin(), conditions_.end());
        conditions_.swap(conditionKept_);
        conditionKept_.clear();
    }
}

[[gnu::hot]] void RoutineScheduler::JoinNextFrameList(std::size_t n, std::size_t kept)
{
    if (nextFrame_.size() == n) {
        nextFrame_.resize(kept);  // the steady case: the re-waits are the whole list, in place
        return;
    }
    // Both parts are in wait order; merge them and drop cleared entries.
    nextFrameScratch_.clear();
    auto a = nextFrame_.begin();
    const auto aEnd = a + static_cast<std::ptrdiff_t>(kept);
    auto b = nextFrame_.begin() + static_cast<std::ptrdiff_t>(n);
    const auto bEnd = nextFrame_.end();
    while (a != aEnd || b != bEnd) {
        const bool takeA = b == bEnd || (a != aEnd && FullOrder(a->order) < FullOrder(b->order));
        const FrameEntry& e = takeA ? *a++ : *b++;
        if (e.frame != nullptr) {
            chains_[e.chain].pos = static_cast<uint32_t>(nextFrameScratch_.size());
            nextFrameScratch_.push_back(e);
        }
    }
    nextFrame_.swap(nextFrameScratch_);
}

void RoutineScheduler::RunEndOfFramePhase()
{
    // The batch is left empty by every phase, so with nothing waiting there is nothing to swap.
    if (endOfFrame_.empty()) return;
    endOfFrameBatch_.clear();
    endOfFrameBatch_.swap(endOfFrame_);
    for (const Entry& e : endOfFrameBatch_) {
        ResumeEntry(e.chain, e.token);
    }
    endOfFrameBatch_.clear();
}

} // namespace platform::engine
