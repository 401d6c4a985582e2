#include "platform/tween/TweenManager.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <exception>

#include <fmt/format.h>

#include "platform/engine/Application.h"
#include "platform/engine/Log.h"
#include "platform/engine/MathUtil.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"

namespace platform::tween {

using detail::Life;
using detail::Node;
using platform::engine::Log;

namespace {

double SanitizeDuration(float seconds) {
    if (std::isnan(seconds) || seconds < 0.0f) {
        Log::Warning(fmt::format("Tween duration {} is not a valid time; 0 is used.", seconds));
        return 0.0;
    }
    return seconds;
}

void FinishRequested(Node& root);

// Called from a catch block.
void LogThrown() {
    try {
        throw;
    } catch (const std::exception& e) {
        Log::Error(fmt::format("A tween step threw and its tween was ended: {}", e.what()));
    } catch (...) {
        Log::Error("A tween step threw and its tween was ended.");
    }
}

// Runs `work` on `root`; a throwing setter or callback ends that root alone.
template <class F>
void Guard(Node& root, F&& work) {
    const bool wasBusy = root.busy;
    const bool inStep = wasBusy || (root.manager && root.manager->IsSteadyRoot(root));
    root.busy = true;
    try {
        work();
    } catch (...) {
        LogThrown();
        root.EndTree();
    }
    root.busy = wasBusy;
    if (!inStep && root.completeRequested) FinishRequested(root);
}

// A root asked to complete from inside its own step completes once that step is over.
void FinishRequested(Node& root) {
    root.completeRequested = false;
    if (root.life != Life::Ended) Guard(root, [&root] { detail::Drive(root, 0.0, true, false); });
}

} // namespace

namespace {
void SeedPathTweens(TweenManager* manager);
} // namespace

TweenManager::TweenManager() {
    roots_.reserve(256);
    pending_.reserve(64);
    SeedPathTweens(this);
}

TweenManager::~TweenManager() {
    DropSteady();
    for (auto* list : {&roots_, &pending_})
        for (auto& n : *list) {
            n->EndTree();
            n->manager = nullptr;
        }
}

Tween TweenManager::Adopt(std::shared_ptr<Node> node, float duration) {
    node->duration = SanitizeDuration(duration);
    pending_.push_back(node);
    return Tween(std::move(node));
}

Sequence TweenManager::NewSequence() {
    auto node = detail::MakeNode<detail::SequenceNode>(this);
    pending_.push_back(node);
    return Sequence(std::move(node));
}

Tween TweenManager::ToFunction(std::function<void()> readStart, std::function<void(double)> apply, float duration) {
    return Adopt(detail::MakeNode<detail::FunctionNode>(this, std::move(readStart), std::move(apply)), duration);
}

void TweenManager::Update(float scaledDelta, float unscaledDelta) {
    if (updating_) return;
    updating_ = true;
    const std::uint64_t startEpoch = Node::shapeEpoch;
    bool eventful = false;
    // Tweens made since the last update join now, in creation order; ones made from now on
    // wait for the next update.
    if (!pending_.empty()) {
        DropSteady();
        eventful = true;
        for (auto& p : pending_) {
            steadyNeed_ += SteadyEntries(*p);
            roots_.push_back(std::move(p));
        }
        pending_.clear();
        // Room for the steady frame is made here, so that making it never allocates.
        if (steady_.capacity() < steadyNeed_) steady_.reserve(steadyNeed_ + steadyNeed_ / 2);
    }
    if (steadyState_.live && steadyEpoch_ != startEpoch) DropSteady();
    // After an update that only moved clocks and values, with nothing changed since, the next
    // one most likely does the same: it gets the steady frame.
    if (!steadyState_.live && !eventful && lastQuiet_ && startEpoch == lastEndEpoch_) BuildSteady();
    const std::size_t count = roots_.size();
    const float scaled = scaledDelta > 0.0f ? scaledDelta : 0.0f;
    const float unscaled = unscaledDelta > 0.0f ? unscaledDelta : 0.0f;
    bool compact = false;
    std::size_t i = steadyState_.live ? RunSteady(scaled, unscaled, compact, eventful) : 0;
    // Most roots take a steady step inside their current cycle. They take it here, under one
    // handler for the whole loop, instead of through AdvanceRoot's guard; a throw ends that root
    // alone and the loop goes on with the next one.
    while (i < count) {
        try {
            for (; i < count; ++i) StepRoot(*roots_[i], scaled, unscaled, compact, eventful);
        } catch (...) {
            AfterThrow(*roots_[i]);
            compact = true;
            eventful = true;
            ++i;
        }
    }
    if (eventful || compact) DropSteady();
    if (compact) {
        eventful = true;
        roots_.erase(std::remove_if(roots_.begin(), roots_.end(),
                                    [](const std::shared_ptr<Node>& n) { return n->life == Life::Ended || n->parent; }),
                     roots_.end());
        steadyNeed_ = 0;
        for (const auto& r : roots_) steadyNeed_ += SteadyEntries(*r);
    }
    lastEndEpoch_ = Node::shapeEpoch;
    lastQuiet_ = !eventful && startEpoch == lastEndEpoch_;
    updating_ = false;
}

void TweenManager::StepRoot(Node& r, float scaled, float unscaled, bool& compact, bool& eventful) {
    const Life before = r.life;
    if (r.life == Life::Playing && r.steadyStep && !r.paused && !r.parent) {
        r.busy = true;
        const bool stepped = r.steadyStep(r, r.localTime + (r.unscaled ? unscaled : scaled));
        r.busy = false;
        if (stepped) {
            if (r.completeRequested) FinishRequested(r);
            compact = compact || r.life == Life::Ended;
            eventful = eventful || r.life != before;
            return;
        }
        eventful = true;
    }
    if (r.life == Life::Ended || r.parent) {
        compact = true;
        return;
    }
    if (r.paused) return;
    AdvanceRoot(r, r.unscaled ? unscaled : scaled);
    compact = compact || r.life == Life::Ended;
    eventful = eventful || r.life != before;
}

// Only a steady step gets here; AdvanceRoot keeps its own guard.
void TweenManager::AfterThrow(Node& r) {
    steadyState_.root = nullptr;
    DropSteady();
    LogThrown();
    r.EndTree();
    r.busy = false;
    if (r.completeRequested) FinishRequested(r);
}

// ---- the steady frame ----

// At most one steady entry for a root and one for each item of a sequence, nested ones with theirs.
std::size_t TweenManager::SteadyEntries(const Node& root) {
    if (!root.isSequence) return 1;
    std::size_t count = 1;
    for (const auto& item : static_cast<const detail::SequenceNode&>(root).items)
        count += item.node ? SteadyEntries(*item.node) : 1;
    return count;
}

namespace {

// A nested sequence's entry keeps where it starts in its parent in `position`, as a nested value's
// does; the sequence time it last showed follows its `until` in the entry's data.
constexpr std::size_t kTweenManagerNestedLastAt = sizeof(double);

// Adds the entries of the playing sequence `s`: its header, then its started children in item order,
// each nested sequence followed by its own. Nothing is added, and false is answered, when any of
// them can only be stepped the general way.
bool TweenManagerAddSteadySequence(std::vector<detail::SteadyOp>& steady, detail::SequenceNode& s, std::uint32_t root,
                                   const double* nestedAt, std::uint64_t epoch) {
    const double d = s.totalDuration;
    if (!(s.life == Life::Playing && s.startFired && s.steadyEpoch == epoch && d > 0.0)) return false;
    const std::size_t first = steady.size();
    detail::SteadyOp op;
    op.kind = detail::SteadyOp::Kind::Sequence;
    op.node = &s;
    op.local = s.localTime;
    op.cycleStart = static_cast<double>(s.cycle) * d;
    op.duration = d;
    op.position = nestedAt ? *nestedAt : s.lastTime;
    op.ease = &s.ease;
    op.easeKind = s.ease.ease;
    op.unscaled = s.unscaled;
    op.onUpdate = static_cast<bool>(s.onUpdate);
    op.checksAlive = static_cast<bool>(s.alive);
    op.root = root;
    std::memcpy(op.data, &s.steadyUntil, sizeof(double));
    std::memcpy(op.data + kTweenManagerNestedLastAt, &s.lastTime, sizeof(double));
    steady.push_back(op);
    for (const auto& child : s.steadyChildren) {
        if (child.node->isSequence) {
            if (TweenManagerAddSteadySequence(steady, static_cast<detail::SequenceNode&>(*child.node), root,
                                              &child.position, epoch))
                continue;
            steady.resize(first);
            return false;
        }
        detail::SteadyOp c;
        if (!child.node->MakeSteadyOp(c, true)) {
            steady.resize(first);
            return false;
        }
        c.position = child.position;
        c.root = root;
        steady.push_back(c);
    }
    steady[first].children = static_cast<std::uint32_t>(steady.size() - first - 1);
    return true;
}

void TweenManagerWriteBack(detail::SteadyOp& op) {
    if (op.stale || !op.moved) return;
    Node& n = *op.node;
    n.localTime = op.local;
    n.cycleTime = op.local - op.cycleStart;
    if (op.kind == detail::SteadyOp::Kind::Sequence) {
        double last = op.position;
        if (n.parent) std::memcpy(&last, op.data + kTweenManagerNestedLastAt, sizeof(double));
        static_cast<detail::SequenceNode&>(n).lastTime = last;
    }
}

// Entries [from, to) go back to their tweens, which are the authority again.
void TweenManagerHandBack(std::vector<detail::SteadyOp>& steady, std::size_t from, std::size_t to) {
    for (; from < to; ++from) {
        TweenManagerWriteBack(steady[from]);
        steady[from].stale = true;
    }
}

void TweenManagerStepChildren(std::vector<detail::SteadyOp>& steady, detail::SteadyState& state, std::size_t k,
                              std::size_t j, bool failed, double et, bool& eventful);
bool TweenManagerStepNested(std::vector<detail::SteadyOp>& steady, detail::SteadyState& state, std::size_t j,
                            double local, bool& eventful);

// The usual first step over a sequence's children from entry j (before `end`) at sequence time `et`: one
// run of values of one kind, or a nested sequence that is the only child (a menu's show inside its caller's
// sequence). Answers the entry it stopped at; `failed` when that one cannot take the steady step.
std::size_t TweenManagerFirstChildren(std::vector<detail::SteadyOp>& steady, detail::SteadyState& state, std::size_t j,
                                      std::size_t end, double et, bool& failed, bool& eventful) {
    detail::SteadyOp& c = steady[j];
    if (c.kind == detail::SteadyOp::Kind::Value) return j + c.run(&c, end - j, et, 0.0, state, failed);
    if (j + 1 + c.children != end) return j;
    if (TweenManagerStepNested(steady, state, j, et - c.position, eventful)) return end;
    failed = true;
    return j;
}

// A steady step of the nested sequence entry j to `local` on its parent's clock, as SequenceNode's own
// steady step takes it. False, with the entry and those under it handed back and nothing changed,
// when something starts, ends or fires in it.
bool TweenManagerStepNested(std::vector<detail::SteadyOp>& steady, detail::SteadyState& state, std::size_t j,
                            double local, bool& eventful) {
    detail::SteadyOp& op = steady[j];
    const std::size_t end = j + 1 + op.children;
    const double d = op.duration;
    const double cycleStart = op.cycleStart;
    double until;
    double last;
    std::memcpy(&until, op.data, sizeof(double));
    std::memcpy(&last, op.data + kTweenManagerNestedLastAt, sizeof(double));
    const double et = detail::SteadyEase(op, (local - cycleStart) / d) * d;
    if (!(local >= cycleStart && local < cycleStart + d) || !(et >= last && et < until) ||
        (op.checksAlive && !op.node->alive())) {
        TweenManagerHandBack(steady, j, end);
        return false;
    }
    op.local = local;
    std::memcpy(op.data + kTweenManagerNestedLastAt, &et, sizeof(double));
    op.moved = true;
    std::size_t c = j + 1;
    bool failed = false;
    if (c < end) c = TweenManagerFirstChildren(steady, state, c, end, et, failed, eventful);
    if (c != end || failed || !state.live) TweenManagerStepChildren(steady, state, j, c, failed, et, eventful);
    Node& s = *op.node;
    if ((op.onUpdate || !state.live) && s.onUpdate && s.life != Life::Ended) s.onUpdate();
    return true;
}

// The children of the steady sequence entry k from entry j on, at sequence time `et`, after a first
// step of them that stopped at j (`failed`: the entry at j cannot take one). What cannot take the
// steady step takes the general one, as SequenceNode's own steady step does for such a child.
void TweenManagerStepChildren(std::vector<detail::SteadyOp>& steady, detail::SteadyState& state, std::size_t k,
                              std::size_t j, bool failed, double et, bool& eventful) {
    using Kind = detail::SteadyOp::Kind;
    const detail::SteadyOp& op = steady[k];
    Node& s = *op.node;
    const std::size_t end = k + 1 + op.children;
    const double d = op.duration;
    while (j < end) {
        detail::SteadyOp& c = steady[j];
        const std::size_t next = j + 1 + (c.kind == Kind::Sequence ? c.children : 0);
        if (!failed) {
            if (!state.live) {
                // While the frame stands nothing has ended the sequence; past that, look.
                if (s.life == Life::Ended) break;
            } else if (c.kind == Kind::Value) {
                j += c.run(&c, end - j, et, 0.0, state, failed);
                continue;
            } else if (TweenManagerStepNested(steady, state, j, et - c.position, eventful)) {
                j = next;
                continue;
            }
        } else if (state.live) {
            TweenManagerHandBack(steady, j, j + 1);
        }
        failed = false;
        eventful = true;
        Node& n = *c.node;
        const double childLocal = et - c.position;
        if (!(n.life == Life::Playing && n.steadyStep && n.steadyStep(n, childLocal))) {
            const bool endsWithSequence = c.position + n.FullDuration() >= d - 1e-9;
            detail::Drive(n, childLocal, false, endsWithSequence);
        }
        j = next;
        if (!state.live && s.life == Life::Ended) break;
    }
}

} // namespace

void TweenManager::BuildSteady() {
    steady_.clear();
    const std::uint64_t epoch = Node::shapeEpoch;
    for (std::size_t i = 0; i < roots_.size(); ++i) {
        Node& r = *roots_[i];
        const auto root = static_cast<std::uint32_t>(i);
        if (r.life == Life::Playing && r.steadyStep && !r.paused && !r.parent && !r.busy && !r.completeRequested) {
            detail::SteadyOp op;
            if (!r.isSequence) {
                if (r.MakeSteadyOp(op, false)) {
                    op.root = root;
                    steady_.push_back(op);
                    continue;
                }
            } else if (steady_.size() + SteadyEntries(r) + (roots_.size() - i - 1) <= steady_.capacity()) {
                // The room made for the frame holds this sequence's entries and one for each root after it.
                if (TweenManagerAddSteadySequence(steady_, static_cast<detail::SequenceNode&>(r), root, nullptr, epoch))
                    continue;
            }
        }
        detail::SteadyOp other;
        other.kind = detail::SteadyOp::Kind::Other;
        other.node = &r;
        other.root = root;
        steady_.push_back(other);
    }
    // Each value entry's run: the entries from it on with the same run (roots in a row, or
    // children of one sequence).
    for (std::size_t j = steady_.size(); j-- > 1;) {
        detail::SteadyOp& a = steady_[j - 1];
        const detail::SteadyOp& b = steady_[j];
        // Roots and children have runs of their own, and a sequence's header parts its children
        // from what comes before and after; the children of a nested sequence end where their
        // parent's next one follows.
        if (a.kind == detail::SteadyOp::Kind::Value && b.kind == detail::SteadyOp::Kind::Value && a.run == b.run &&
            a.node->parent == b.node->parent)
            a.children = b.children + 1;
    }
    // A clock query finds its tween's entry at once.
    for (std::size_t j = 0; j < steady_.size(); ++j) steady_[j].node->steadyIndex = static_cast<std::uint32_t>(j);
    steadyState_.live = true;
    steadyEpoch_ = epoch;
}

void TweenManager::WriteBack(detail::SteadyOp& op) { TweenManagerWriteBack(op); }

void TweenManager::DropSteady() {
    if (!steadyState_.live) return;
    steadyState_.live = false;
    for (auto& op : steady_) {
        WriteBack(op);
        op.stale = true;
    }
}

void TweenManager::NodeChanged() { DropSteady(); }

void TweenManager::SyncClock(const Node& node) {
    // An index left from an older frame names another tween's entry, or one past the end.
    if (steadyState_.live && node.steadyIndex < steady_.size() && steady_[node.steadyIndex].node == &node)
        WriteBack(steady_[node.steadyIndex]);
}

std::size_t TweenManager::RunSteady(float scaled, float unscaled, bool& compact, bool& eventful) {
    using Kind = detail::SteadyOp::Kind;
    const std::size_t n = steady_.size();
    std::size_t k = 0;
    // Handle calls during the frame hand it back (live turns false); changes to other managers'
    // tweens move the shape epoch but touch nothing here, so only the start of an update looks
    // at the epoch.
    try {
        while (k < n) {
            if (!steadyState_.live) {
                // Something changed tweens during this update: the rest goes the general way.
                eventful = true;
                return steady_[k].root;
            }
            detail::SteadyOp& op = steady_[k];
            if (op.kind == Kind::Value) {
                bool failed = false;
                const std::size_t done = op.run(&op, n - k, scaled, unscaled, steadyState_, failed);
                k += done;
                if (!steadyState_.live) {
                    // The last one stepped handed the frame back.
                    Node& r = *steady_[k - 1].node;
                    if (r.completeRequested) FinishRequested(r);
                    compact = compact || r.life == Life::Ended;
                    continue;
                }
                if (failed) {
                    // It leaves its cycle: the general way, from its own clock.
                    detail::SteadyOp& left = steady_[k];
                    WriteBack(left);
                    left.stale = true;
                    eventful = true;
                    StepRoot(*left.node, scaled, unscaled, compact, eventful);
                    ++k;
                }
            } else if (op.kind == Kind::Sequence) {
                k = RunSteadySequence(k, scaled, unscaled, compact, eventful);
            } else {
                StepRoot(*op.node, scaled, unscaled, compact, eventful);
                ++k;
            }
        }
    } catch (...) {
        // The thrower is the root being stepped in a run, else the entry at k.
        std::size_t at = k;
        if (Node* stepping = steadyState_.root)
            while (at + 1 < n && steady_[at].node != stepping) ++at;
        Node& r = *steady_[at].node;
        const std::size_t next = steady_[at].root + 1;
        AfterThrow(r);
        compact = true;
        eventful = true;
        return next;
    }
    return roots_.size();
}

std::size_t TweenManager::RunSteadySequence(std::size_t k, float scaled, float unscaled, bool& compact,
                                            bool& eventful) {
    detail::SteadyOp& op = steady_[k];
    const std::size_t end = k + 1 + op.children;
    const double local = op.local + (op.unscaled ? unscaled : scaled);
    const double d = op.duration;
    const double cycleStart = op.cycleStart;
    if (!(local >= cycleStart && local < cycleStart + d))
        return LeaveSteadySequence(k, scaled, unscaled, compact, eventful);
    const double et = detail::SteadyEase(op, (local - cycleStart) / d) * d;
    double until;
    std::memcpy(&until, op.data, sizeof(double));
    if (!(et >= op.position && et < until)) return LeaveSteadySequence(k, scaled, unscaled, compact, eventful);
    if (op.checksAlive && !op.node->alive()) return LeaveSteadySequence(k, scaled, unscaled, compact, eventful);
    steadyState_.root = op.node;
    op.local = local;
    op.position = et;
    op.moved = true;
    std::size_t j = k + 1;
    bool failed = false;
    if (j < end) j = TweenManagerFirstChildren(steady_, steadyState_, j, end, et, failed, eventful);
    if (j == end && !failed && !op.onUpdate && steadyState_.live) {
        steadyState_.root = nullptr;
        return end;
    }
    return FinishSteadySequence(k, j, failed, et, compact, eventful);
}

// Something starts, ends or fires in this step: the general way, from the clocks of the
// sequence and its children.
std::size_t TweenManager::LeaveSteadySequence(std::size_t k, float scaled, float unscaled, bool& compact,
                                              bool& eventful) {
    const std::size_t end = k + 1 + steady_[k].children;
    for (std::size_t j = k; j < end; ++j) {
        WriteBack(steady_[j]);
        steady_[j].stale = true;
    }
    eventful = true;
    StepRoot(*steady_[k].node, scaled, unscaled, compact, eventful);
    return end;
}

// The rest of a steady sequence step from child j on, after a first run of its children that
// did not settle everything.
std::size_t TweenManager::FinishSteadySequence(std::size_t k, std::size_t j, bool failed, double et, bool& compact,
                                               bool& eventful) {
    detail::SteadyOp& op = steady_[k];
    auto& s = static_cast<detail::SequenceNode&>(*op.node);
    const std::size_t end = k + 1 + op.children;
    TweenManagerStepChildren(steady_, steadyState_, k, j, failed, et, eventful);
    if (op.onUpdate || !steadyState_.live)
        if (s.onUpdate && s.life != Life::Ended) s.onUpdate();
    steadyState_.root = nullptr;
    if (!steadyState_.live) {
        if (s.completeRequested) FinishRequested(s);
        compact = compact || s.life == Life::Ended;
    }
    return end;
}

void TweenManager::AdvanceRoot(Node& r, float delta) {
    if (!(delta > 0.0f)) delta = 0.0f;
    Guard(r, [&r, delta] {
        if (r.alive && !r.alive()) {
            r.EndTree();
            return;
        }
        switch (r.life) {
        case Life::Created:
            if (r.delay > 0.0) {
                r.life = Life::Delaying;
                r.delayElapsed = 0.0;
                return;
            }
            detail::Drive(r, 0.0, false, false);
            return;
        case Life::Delaying:
            r.delayElapsed += delta;
            if (r.delayElapsed < r.delay) return;
            detail::Drive(r, r.delayElapsed - r.delay, false, false);
            return;
        case Life::Playing:
            if (r.steadyStep && r.steadyStep(r, r.localTime + delta)) return;
            detail::Drive(r, r.localTime + delta, false, false);
            return;
        case Life::Ended:
            return;
        }
    });
}

void TweenManager::CompleteNode(Node& node) {
    if (node.life == Life::Ended) return;
    ++Node::shapeEpoch;
    DropSteady();
    Node& root = node.Root();
    if (&root == &node) {
        if (node.busy || IsSteadyRoot(node)) {
            node.completeRequested = true;
            return;
        }
        Guard(node, [&node] { detail::Drive(node, 0.0, true, false); });
        return;
    }
    // Sending a nested tween to its end runs its children's setters and callbacks, and one of
    // them may ask for the same completion again: that one is already being done.
    if (node.completeRequested) return;
    node.completeRequested = true;
    node.endedByHandle = true;
    Guard(root, [&node] { detail::Drive(node, 0.0, true, false); });
    node.completeRequested = false;
}

void TweenManager::KillNode(Node& node, bool complete) {
    if (node.life == Life::Ended) return;
    ++Node::shapeEpoch;
    DropSteady();
    if (complete) {
        CompleteNode(node);
        return;
    }
    if (node.parent) node.endedByHandle = true;
    node.EndTree();
}

bool TweenManager::Detach(Node& node) {
    auto it = std::find_if(pending_.begin(), pending_.end(),
                           [&](const std::shared_ptr<Node>& n) { return n.get() == &node; });
    if (it != pending_.end()) {
        pending_.erase(it);
        return true;
    }
    // A paused root that never played may still sit in the update list; it is dropped there
    // once it has a parent.
    return std::any_of(roots_.begin(), roots_.end(), [&](const std::shared_ptr<Node>& n) { return n.get() == &node; });
}

template <class Pred>
int TweenManager::ForMatching(Pred pred, bool kill, bool complete) {
    int matched = 0;
    for (auto* list : {&roots_, &pending_}) {
        for (std::size_t i = 0; i < list->size(); ++i) {
            std::shared_ptr<Node> n = (*list)[i];
            if (n->parent || n->life == Life::Ended || !pred(*n)) continue;
            ++matched;
            DropSteady();
            if (kill && !complete) n->EndTree();
            else CompleteNode(*n);
        }
    }
    return matched;
}

int TweenManager::Kill(std::string_view id, bool complete) {
    return ForMatching([id](const Node& n) { return n.id == id; }, true, complete);
}

int TweenManager::Kill(const void* target, bool complete) {
    if (!target) return 0;
    return ForMatching([target](const Node& n) { return n.target == target; }, true, complete);
}

int TweenManager::Complete(std::string_view id) {
    return ForMatching([id](const Node& n) { return n.id == id; }, false, true);
}

int TweenManager::Complete(const void* target) {
    if (!target) return 0;
    return ForMatching([target](const Node& n) { return n.target == target; }, false, true);
}

int TweenManager::KillAll(bool complete) {
    return ForMatching([](const Node&) { return true; }, true, complete);
}

bool TweenManager::IsTweening(std::string_view id) const {
    for (auto* list : {&roots_, &pending_})
        for (const auto& n : *list)
            if (!n->parent && n->life != Life::Ended && n->id == id) return true;
    return false;
}

bool TweenManager::IsTweening(const void* target) const {
    if (!target) return false;
    for (auto* list : {&roots_, &pending_})
        for (const auto& n : *list)
            if (!n->parent && n->life != Life::Ended && n->target == target) return true;
    return false;
}

std::size_t TweenManager::ActiveCount() const {
    std::size_t count = 0;
    for (auto* list : {&roots_, &pending_})
        for (const auto& n : *list)
            if (!n->parent && n->life != Life::Ended) ++count;
    return count;
}

// ---- paths ----

namespace {

// A path tween's block is larger than the classes kept for every tween, and vehicles leave their
// places in bursts: the first one made has room made for as many as a busy city moves at once, so
// that a new peak in play does not go to the heap (see SeedPathTweens).
constexpr std::size_t kSeededPathTweens = 24;

template <class T>
struct PathTweenAllocator : detail::NodeAllocator<T> {
    PathTweenAllocator() = default;
    template <class U>
    PathTweenAllocator(const PathTweenAllocator<U>&) noexcept {}
    T* allocate(std::size_t n) {
        [[maybe_unused]] static const bool seeded = (detail::SeedNodeBlocks(n * sizeof(T), kSeededPathTweens), true);
        return detail::NodeAllocator<T>::allocate(n);
    }
};

// A path tween's node and everything it reads, in one kept block: a vehicle leaving its parking
// place starts one, so building it must not go to the heap. The node's callbacks reach the state
// through a plain pointer, which std::function keeps in place.
struct TweenManagerPathTween {
    struct State {
        detail::NodeVector<glm::vec3> points; // start, then the given points
        detail::NodeVector<double> along;     // path length up to each point
        detail::NodeVector<glm::vec3> given;
        std::function<glm::vec3()> getPosition;
        std::function<void(glm::vec3)> setPosition;
        PathOptions options;
        detail::FunctionNode* node = nullptr;
        double total = 0.0;
        int nextWaypoint = 0;

        void ReadStart() {
            points.clear();
            along.clear();
            points.push_back(getPosition ? getPosition() : glm::vec3(0.0f));
            points.insert(points.end(), given.begin(), given.end());
            along.push_back(0.0);
            for (std::size_t i = 1; i < points.size(); ++i)
                along.push_back(along.back() + glm::length(glm::dvec3(points[i]) - glm::dvec3(points[i - 1])));
            total = along.back();
            nextWaypoint = 0;
        }

        // Position at a distance along the path; `leg` receives the index of the leg's end point.
        glm::vec3 PointAt(double s, std::size_t* leg) const {
            const auto& p = points;
            if (p.size() == 1 || total <= 0.0) {
                if (leg) *leg = 0;
                return p.back();
            }
            for (std::size_t i = 1; i < p.size(); ++i) {
                const double a = along[i - 1];
                const double b = along[i];
                if (b - a <= 0.0) continue; // zero-length leg
                if (s <= b || i + 1 == p.size()) {
                    if (leg) *leg = i;
                    const double u = std::clamp((s - a) / (b - a), 0.0, 1.0);
                    return glm::vec3(glm::dvec3(p[i - 1]) + (glm::dvec3(p[i]) - glm::dvec3(p[i - 1])) * u);
                }
            }
            if (leg) *leg = p.size() - 1;
            return p.back();
        }

        void Apply(double eased) {
            if (points.empty()) return;
            const double s = std::clamp(eased, 0.0, 1.0) * total;
            std::size_t leg = 0;
            const glm::vec3 pos = eased >= 1.0 ? points.back() : PointAt(s, &leg);
            if (setPosition) setPosition(pos);
            if (options.lookAhead > 0.0f && options.setRotation && total > 0.0) {
                const double ahead = std::min(total, s + options.lookAhead * total);
                glm::vec3 dir = PointAt(ahead, nullptr) - pos;
                if (glm::length(dir) < 1e-6f) {
                    // At the end: keep facing along the last leg travelled.
                    std::size_t i = points.size() - 1;
                    while (i > 0 && along[i] - along[i - 1] <= 0.0) --i;
                    if (i > 0) dir = points[i] - points[i - 1];
                }
                if (options.mode == PathMode::TopDown2D) dir.y = 0.0f;
                if (glm::length(dir) > 1e-6f)
                    options.setRotation(
                        platform::engine::MathUtil::LookRotation(glm::normalize(dir), glm::vec3(0, 1, 0)));
            }
            const int last = static_cast<int>(points.size()) - 1;
            while (nextWaypoint <= last && along[nextWaypoint] <= s + 1e-9) {
                const int index = nextWaypoint++;
                if (node->onWaypoint) node->onWaypoint(index);
                if (node->life == detail::Life::Ended) return;
            }
        }
    };

    State state; // before the node, whose callbacks point at it
    detail::FunctionNode node;

    explicit TweenManagerPathTween(TweenManager* manager)
        : node(manager, [s = &state] { s->ReadStart(); }, [s = &state](double eased) { s->Apply(eased); }) {
        state.node = &node;
        node.SetResetCycle([s = &state] { s->nextWaypoint = 0; });
    }
};

// The room is made with the first manager: one path tween made and dropped at once (its block, of
// the exact size, goes back to the pool) rather than at the first vehicle that leaves in play.
void SeedPathTweens(TweenManager* manager) {
    [[maybe_unused]] const auto made =
        std::allocate_shared<TweenManagerPathTween>(PathTweenAllocator<TweenManagerPathTween>{}, manager);
}

} // namespace

Tween TweenManager::Path(std::function<glm::vec3()> getPosition, std::function<void(glm::vec3)> setPosition,
                         const std::vector<glm::vec3>& points, float duration, PathOptions options) {
    auto whole = std::allocate_shared<TweenManagerPathTween>(PathTweenAllocator<TweenManagerPathTween>{}, this);
    auto& state = whole->state;
    const bool empty = points.empty();
    state.points.reserve(points.size() + 1);
    state.along.reserve(points.size() + 1);
    state.given.assign(points.begin(), points.end());
    state.getPosition = std::move(getPosition);
    state.setPosition = std::move(setPosition);
    state.options = std::move(options);
    // The node shares the block's count, so it lives exactly as long as its state.
    std::shared_ptr<detail::Node> node(whole, &whole->node);
    return Adopt(std::move(node), empty ? 0.0f : duration);
}

// ---- punch and shake ----

Tween TweenManager::Punch(std::function<glm::vec3()> getter, std::function<void(glm::vec3)> setter, glm::vec3 amount,
                          float duration, int vibrato, float elasticity) {
    auto start = std::make_shared<glm::vec3>(0.0f);
    const double waves = std::max(1, vibrato);
    const double back = std::clamp(elasticity, 0.0f, 1.0f);
    auto node = detail::MakeNode<detail::FunctionNode>(
        this, [start, getter] { *start = getter ? getter() : glm::vec3(0.0f); },
        [start, setter, amount, waves, back](double e) {
            if (!setter) return;
            const double p = std::clamp(e, 0.0, 1.0);
            if (p >= 1.0) {
                setter(*start);
                return;
            }
            // A wave that first swings toward `amount`, swings back by `elasticity` of that,
            // and dies away linearly to rest exactly on the start.
            double w = std::sin(waves * 3.14159265358979323846 * p);
            if (w < 0.0) w *= back;
            setter(*start + amount * static_cast<float>(w * (1.0 - p)));
        });
    node->ease.ease = Ease::Linear;
    return Adopt(std::move(node), duration);
}

Tween TweenManager::Shake(std::function<glm::vec3()> getter, std::function<void(glm::vec3)> setter, float duration,
                          glm::vec3 strength, int vibrato, float randomness, bool snapping, bool fadeOut) {
    struct ShakeState {
        glm::vec3 start{0.0f};
        std::vector<glm::vec3> offsets; // key offsets, evenly spaced, first and last zero
    };
    auto state = std::make_shared<ShakeState>();
    const float seconds = std::isnan(duration) || duration < 0.0f ? 0.0f : duration;
    const int keys = std::max(2, static_cast<int>(std::lround(std::max(1, vibrato) * seconds)));
    const float spread = std::clamp(randomness, 0.0f, 180.0f) / 180.0f;
    auto node = detail::MakeNode<detail::FunctionNode>(
        this,
        [state, getter, keys, strength, spread, fadeOut] {
            state->start = getter ? getter() : glm::vec3(0.0f);
            auto& rnd = platform::engine::Random::Shared();
            auto randomUnit = [&rnd] {
                for (int tries = 0; tries < 8; ++tries) {
                    glm::vec3 v(rnd.Range(-1.0f, 1.0f), rnd.Range(-1.0f, 1.0f), rnd.Range(-1.0f, 1.0f));
                    if (glm::length(v) > 1e-3f) return glm::normalize(v);
                }
                return glm::vec3(1.0f, 0.0f, 0.0f);
            };
            state->offsets.assign(static_cast<std::size_t>(keys) + 1, glm::vec3(0.0f));
            glm::vec3 previous = randomUnit();
            for (int k = 1; k < keys; ++k) {
                // Each swing heads roughly opposite the last one; `randomness` widens the cone.
                glm::vec3 dir = glm::mix(-previous, randomUnit(), spread);
                dir = glm::length(dir) > 1e-4f ? glm::normalize(dir) : randomUnit();
                previous = dir;
                const float fade = fadeOut ? 1.0f - static_cast<float>(k) / static_cast<float>(keys) : 1.0f;
                state->offsets[static_cast<std::size_t>(k)] = dir * strength * fade;
            }
        },
        [state, setter, keys, snapping](double e) {
            if (!setter || state->offsets.empty()) return;
            const double p = std::clamp(e, 0.0, 1.0);
            if (p >= 1.0) {
                setter(state->start);
                return;
            }
            const double x = p * keys;
            const auto k = static_cast<std::size_t>(std::floor(x));
            const float u = static_cast<float>(x - std::floor(x));
            glm::vec3 offset = glm::mix(state->offsets[k], state->offsets[std::min(k + 1, state->offsets.size() - 1)], u);
            glm::vec3 pos = state->start + offset;
            if (snapping) pos = glm::round(pos);
            setter(pos);
        });
    node->ease.ease = Ease::Linear;
    return Adopt(std::move(node), seconds);
}

// ---- the per-application manager ----

TweenManager& TweenManager::Current() {
    using platform::engine::Application;
    Application* app = Application::TryCurrent();
    if (!app) {
        static TweenManager fallback;
        return fallback;
    }
    if (auto* existing = app->GetService<TweenManager>()) return *existing;
    auto manager = std::make_shared<TweenManager>();
    TweenManager* raw = manager.get();
    app->SetService<TweenManager>(manager);
    app->AddHook(platform::engine::FramePhase::Tween, [raw, app] {
        auto& time = app->GetTime();
        raw->Update(time.deltaTime(), time.unscaledDeltaTime());
    });
    return *raw;
}

} // namespace platform::tween
