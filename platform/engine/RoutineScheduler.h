#pragma once

#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <memory>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "platform/engine/RoutineClock.h"

namespace platform::engine {

class Component;
class Routine;
class RoutineHandle;
class RoutineScheduler;

namespace detail {

inline constexpr uint32_t kNoChain = 0xFFFFFFFFu;
// Names no chain at all, not even one yet to join (kNoChain).
inline constexpr uint32_t kNotWalking = 0xFFFFFFFEu;

// Names one suspension of one chain. It goes stale when the chain resumes, ends or is stopped,
// so a late wake-up through a stale ticket does nothing.
struct WaitTicket {
    RoutineScheduler* scheduler = nullptr;
    uint32_t chain = kNoChain;
    uint32_t token = 0;  // 0: no wait was registered
    bool valid() const { return token != 0; }
    void ResumeNow() const;
};

// What every engine coroutine promise (Routine, Task) shares: the scheduler it waits on and the
// chain (the resumable unit: a started routine with its directly awaited children, or a task)
// it belongs to.
struct ChainPromise {
    RoutineScheduler* scheduler = nullptr;
    uint32_t chain = kNoChain;
    // Tasks join a scheduler lazily, at their first real wait. What a task needs to join lives in
    // its own promise, which keeps a routine's frame small.
    bool isTask = false;
    // Whether the promise always has its chain while it runs (a started routine and its children
    // do; a task joins at its first real wait).
    static constexpr bool kJoinedWhileRunning = false;

    // Engine coroutine frames come from a pool of a few size classes: frames of routines started
    // one after another sit next to each other, and starting one costs no trip to malloc.
    static void* operator new(std::size_t size);
    static void operator delete(void* frame, std::size_t size) noexcept;

    // The chain, joining the current scheduler first if needed. Throws when there is none.
    uint32_t EnsureChain() { return chain != kNoChain ? chain : JoinScheduler(); }
    uint32_t JoinScheduler();
};

// Begins a next-frame wait the long way: joins the chain's scheduler if needed, then registers.
// Kept out of line so that the waiting coroutine's own code stays small.
void WaitNextFrameSlow(ChainPromise& p, std::coroutine_handle<> h);

// The engine promise behind a handle; other coroutine types cannot take engine waits.
template <class P>
ChainPromise& EnginePromise(std::coroutine_handle<P> h)
{
    static_assert(std::is_base_of_v<ChainPromise, P>,
                  "engine waits can only be awaited inside Routine or Task coroutines");
    return h.promise();
}

// A condition wait as the scheduler sees it; it lives in the waiting coroutine's frame.
struct ConditionWait {
    bool (*test)(ConditionWait& self) = nullptr;
    std::exception_ptr error;
};

// The outcome of a started routine, shared by its handles.
struct RoutineRecord {
    enum class State { Running, Done, Failed, Stopped };
    State state = State::Running;
    std::exception_ptr error;
    // The routines waiting for this one's end, in the order they began to wait. The first is kept in
    // place: a routine is nearly always awaited by one caller at most, which then takes no heap.
    WaitTicket firstAwaiter;
    std::vector<WaitTicket> moreAwaiters;
    RoutineScheduler* scheduler = nullptr;
    uint32_t chain = kNoChain;

    void AddAwaiter(const WaitTicket& ticket)
    {
        if (!firstAwaiter.valid())
            firstAwaiter = ticket;
        else
            moreAwaiters.push_back(ticket);
    }
    void DropAwaiters()
    {
        firstAwaiter = {};
        moreAwaiters.clear();
    }
};

} // namespace detail

// Runs routines and tasks: keeps every suspended one in the structure for its wait kind and
// resumes them in the frame phases the application calls. Main thread only.
//
// Per frame the application calls RunRoutinePhase() (after asynchronous operations) and
// RunEndOfFramePhase(); when a component is destroyed or its object leaves the active hierarchy it
// calls OnHostDestroyed / OnHostDeactivated. Disabling a component alone stops nothing.
//
// Waits resume in the order they began, across wait kinds. Time waits sit in due-time heaps, so
// routines that are not due cost nothing in a frame.
class RoutineScheduler {
public:
    // Without a clock the scheduler reads a manual clock that stays at frame 0, time 0.
    explicit RoutineScheduler(std::unique_ptr<IRoutineClock> clock = nullptr);
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    // The scheduler tasks and free functions use: the most recently constructed live one.
    static RoutineScheduler* Current();

    void SetClock(std::unique_ptr<IRoutineClock> clock);
    const IRoutineClock& Clock() const { return *clock_; }

    // --- frame phases ---
    void RunRoutinePhase();
    void RunEndOfFramePhase();

    // --- host notifications: both stop every routine of the host for good ---
    void OnHostDestroyed(const Component* host);
    void OnHostDeactivated(const Component* host);

    // Starts a routine on a host and runs it at once to its first real wait. A host whose object
    // is not active in the hierarchy gets an error logged and an empty handle.
    RoutineHandle Start(Component& host, Routine routine);
    // Stopping twice, or stopping a finished routine, does nothing.
    void Stop(const RoutineHandle& handle);
    void StopAll(const Component* host);

    // Routines of the host that have neither ended nor been stopped.
    std::size_t RunningCount(const Component* host) const;
    // Chains (routines and tasks) suspended in this scheduler.
    std::size_t SuspendedCount() const;

    // --- used by the awaitables; not for game code ---
    uint32_t AcquireTaskChain(void* rootFrame, void (*abandon)(void*));
    // Begins a wait of `chain` resuming `h`. An invalid ticket means the chain was stopped while
    // running: the coroutine must simply suspend (it is destroyed when control returns).
    detail::WaitTicket BeginWait(uint32_t chain, std::coroutine_handle<> h);
    bool IsStopping(uint32_t chain) const;
    // A next-frame wait of the frame the phase is resuming from its list of next-frame waits: the
    // phase puts the frame back in the list itself, in the place it just left. Answers false for
    // any other frame, which must take WaitNextFrame.
    bool TryWaitNextFrameAgain(void* frame)
    {
        if (frame != walkFrame_) {
            return false;
        }
        walkFrame_ = nullptr;
        return true;
    }
    // A child routine's frame ends while its parent goes on: its address may be taken by a new
    // frame of any chain, which must not pass for the frame the walk resumed.
    void ChildFrameEnds(void* frame)
    {
        if (frame == walkFrame_) {
            walkFrame_ = &leftWalk_;
        }
    }
    void WaitNextFrame(uint32_t chain, std::coroutine_handle<> h);
    void WaitScaled(uint32_t chain, std::coroutine_handle<> h, double seconds);
    void WaitUnscaled(uint32_t chain, std::coroutine_handle<> h, double seconds);
    void WaitEndOfFrame(uint32_t chain, std::coroutine_handle<> h);
    void WaitCondition(uint32_t chain, std::coroutine_handle<> h, detail::ConditionWait& cond);
    // Resumes a ticket's chain at once (where a routine or task ends).
    void ResumeNow(uint32_t chain, uint32_t token) { ResumeEntry(chain, token); }
    // Resumes a ticket's chain in the next routine phase (asynchronous operations completing).
    void QueueReady(const detail::WaitTicket& ticket);
    // Lets callbacks that may outlive the scheduler reach it safely.
    std::weak_ptr<RoutineScheduler*> AliveToken() const { return alive_; }
    // Called from final suspension points.
    void FinishRoutine(uint32_t chain, std::exception_ptr error);
    void FinishTask(uint32_t chain);

private:
    enum class ChainKind : uint8_t { Free, Routine, Task };
    enum class WaitKind : uint8_t { None, NextFrame, Scaled, Unscaled, EndOfFrame, Condition, Other };

    static constexpr uint8_t kFinished = 1;
    static constexpr uint8_t kStopping = 2;
    static constexpr uint8_t kWaiting = 4;
    static constexpr uint8_t kEnded = kFinished | kStopping;
    static constexpr uint8_t kRetireQueued = 8;  // ended while running: counted in pendingRetire_
    // What a resumption touches, kept small and contiguous. The token moves on at every wait, so
    // an entry naming an older one is stale. A live chain that is not waiting is running (it is
    // never suspended without a registered wait unless it is already stopping); the one exception
    // is walkChain_, which keeps its waiting flag while the next-frame walk runs it.
    // Tokens are odd and step by two, so they never reach 0 (no wait) even when they wrap.
    struct Chain {
        uint32_t token = 1;
        uint32_t gen = 0;  // moves on when the slot is freed
        std::coroutine_handle<> resume;
        uint64_t order = 0;  // when the current wait began, across all kinds
        uint32_t pos = 0;    // waiting for the next frame: its entry's index in nextFrame_
        ChainKind kind = ChainKind::Free;
        WaitKind waitKind = WaitKind::None;
        uint8_t flags = 0;
    };
    struct ChainInfo {
        const Component* host = nullptr;
        std::coroutine_handle<> root;  // routines: the started frame, owned here
        void* rootFrame = nullptr;     // tasks
        void (*abandon)(void*) = nullptr;
        std::shared_ptr<detail::RoutineRecord> record;
        uint32_t nextFree = detail::kNoChain;
    };
    struct Entry {
        uint32_t chain;
        uint32_t token;
    };
    // A next-frame wait. It carries the frame itself and when the wait began, so the walk over
    // the list never needs the chain table. A chain stopped while waiting clears its entry's frame
    // (it knows the entry's place), so a set frame always belongs to a live wait.
    // It keeps only the low half of the order (see FullOrder), which keeps it at 16 bytes.
    struct FrameEntry {
        void* frame;
        uint32_t order;
        uint32_t chain;
    };
    // Every next-frame wait began within the last two routine phases, far fewer than 2^32 waits
    // ago, so its full order is the one at or below seq_ that has these low bits.
    uint64_t FullOrder(uint32_t low) const
    {
        return seq_ - static_cast<uint32_t>(static_cast<uint32_t>(seq_) - low);
    }
    struct TimedEntry {
        double due;
        uint64_t order;
        int64_t frame;
        uint32_t chain;
        uint32_t token;
    };
    struct ConditionEntry {
        uint32_t chain;
        uint32_t token;
        detail::ConditionWait* cond;
    };

    uint32_t AllocChain(ChainKind kind);
    void FreeChain(uint32_t index);
    // Next-frame waits that begin outside the routine phase in the frame they begin in must not
    // resume in that frame's phase: remember where this frame's entries start.
    void NoteFrameOutsidePhase();
    int64_t FrameNow() const { return inRoutinePhase_ ? phaseFrame_ : clock_->FrameCount(); }
    // Marks the chain waiting; answers the wait's token, or 0 when the chain is stopping.
    uint32_t Register(uint32_t chain, std::coroutine_handle<> h, WaitKind kind)
    {
        Chain& c = chains_[chain];
        if (c.flags & kStopping) {
            return 0;
        }
        if (chain == walkChain_) {
            LeaveWalk();
        }
        c.resume = h;
        c.token += 2;
        c.flags |= kWaiting;
        c.waitKind = kind;
        c.order = ++seq_;
        return c.token;
    }
    bool Live(uint32_t chain, uint32_t token) const
    {
        const Chain& c = chains_[chain];
        return c.token == token && (c.flags & kWaiting) != 0 && chain != walkChain_;
    }
    void ResumeChain(uint32_t index) { ResumeChain(index, chains_[index].resume); }
    void ResumeChain(uint32_t index, std::coroutine_handle<> h)
    {
        Chain& c = chains_[index];
        const uint32_t gen = c.gen;
        c.flags &= static_cast<uint8_t>(~kWaiting);
        h.resume();
        // The chain table may have grown meanwhile; look the chain up again. A chain that ended
        // or was stopped while running is retired here, once control is back in the scheduler.
        if (pendingRetire_ != 0) {
            const Chain& after = chains_[index];
            if ((after.flags & kEnded) != 0 && after.gen == gen) {
                Retire(index);
            }
        }
    }
    // Entries only ever name slots of the table, which never shrinks.
    void ResumeEntry(uint32_t chain, uint32_t token)
    {
        if (Live(chain, token)) {
            ResumeChain(chain);
        }
    }
    void Retire(uint32_t index);
    // The walk's chain waits for something else, ends or stops: from here on it is an ordinary
    // running chain.
    void LeaveWalk()
    {
        chains_[walkChain_].flags &= static_cast<uint8_t>(~kWaiting);
        walkChain_ = detail::kNotWalking;
        walkFrame_ = &leftWalk_;
    }
    bool Suspended(uint32_t index) const { return (chains_[index].flags & kWaiting) != 0 && index != walkChain_; }
    // Resumes the next-frame waits nextFrame_[0, n) when nothing else is due; answers how many
    // waited for the next frame again, now at the front of the list in wait order.
    std::size_t WalkNextFrame(std::size_t n);
    // Resumes everything due, next-frame waits nextFrame_[0, n) among them, in wait order.
    void ResumeDueInOrder(std::size_t n);
    // Makes the next frame's list from the walk's re-waits nextFrame_[0, kept) and the waits
    // begun since the phase took its share, nextFrame_[n, end).
    void JoinNextFrameList(std::size_t n, std::size_t kept);
    // Flags a running chain's end; it is retired when control is back in the scheduler.
    void QueueRetire(Chain& c)
    {
        if (!(c.flags & kRetireQueued)) {
            c.flags |= kRetireQueued;
            ++pendingRetire_;
        }
    }
    void StopChain(uint32_t index);
    void AddTimed(std::vector<TimedEntry>& heap, uint32_t chain, std::coroutine_handle<> h, double due,
                  WaitKind kind);
    void TakeDue(std::vector<TimedEntry>& heap, double now, int64_t frame);
    void CompactTimed();
    void LogRoutineFailure(const ChainInfo& chain, const std::exception_ptr& error) const;
    void RemoveFromHost(const Component* host, uint32_t index);

    std::unique_ptr<IRoutineClock> clock_;
    std::shared_ptr<RoutineScheduler*> alive_;
    RoutineScheduler* previous_ = nullptr;

    std::vector<Chain> chains_;
    std::vector<ChainInfo> info_;
    bool inRoutinePhase_ = false;
    int64_t phaseFrame_ = 0;
    uint32_t freeHead_ = detail::kNoChain;
    uint64_t seq_ = 0;
    uint32_t pendingRetire_ = 0;

    // Next-frame waits in the order they began; cleared entries are dropped as the list is rebuilt.
    std::vector<FrameEntry> nextFrame_, nextFrameScratch_;
    uint32_t walkChain_ = detail::kNotWalking;  // the chain the next-frame walk is running
    // The frame the walk resumed, so that its wait for the next frame again is told apart by one
    // compare, touching nothing else: that wait clears it. Once the chain does anything else first
    // (another wait, its end, a stop) it names leftWalk_, which is no frame. Null outside the walk.
    void* walkFrame_ = nullptr;
    static inline char leftWalk_ = 0;
    int64_t nextFrameMarkFrame_ = -1;     // the frame of the entries from nextFrameMarkIndex_ on
    std::size_t nextFrameMarkIndex_ = 0;
    std::vector<TimedEntry> scaled_, unscaled_;
    std::size_t staleTimed_ = 0;
    std::vector<TimedEntry> timedBatch_, timedHeld_;
    std::vector<Entry> ready_, readyBatch_;
    std::vector<ConditionEntry> conditions_, conditionBatch_, conditionKept_;
    std::vector<Entry> endOfFrame_, endOfFrameBatch_;
    std::unordered_map<const Component*, std::vector<uint32_t>> hosts_;
    // Walkers and cars start a routine on every leg of their trips, so the records nobody else holds
    // and the host entries that emptied are kept for the next starts rather than given back.
    std::vector<std::shared_ptr<detail::RoutineRecord>> spareRecords_;
    std::vector<decltype(hosts_)::node_type> spareHosts_;
};

} // namespace platform::engine
