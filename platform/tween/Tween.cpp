/*
 * Implements the Tween and Sequence handles, thin wrappers around a shared node; copies of a
 * handle act on the same tween. On an empty handle Tween setters do nothing and getters return
 * neutral values, while Sequence building calls log an error. Setters that affect a running step
 * notify the manager before they write, and killing or completing is left to the manager. A
 * sequence is built by placing items at times on its node, which is allowed only until it starts.
 */
#include "platform/tween/Tween.h"

#include <cmath>

#include <fmt/format.h>

#include "platform/engine/Log.h"
#include "platform/tween/TweenManager.h"

namespace platform::tween {

namespace {

double SanitizeTime(float seconds, const char* what) {
    // NaN needs its own test because it is not less than 0. An infinite time passes through
    // unchanged.
    if (std::isnan(seconds) || seconds < 0.0f) {
        platform::engine::Log::Warning(fmt::format("Tween {} {} is not a valid time; 0 is used.", what, seconds));
        return 0.0;
    }
    return seconds;
}

// Settings and control that a steady update copies or depends on go through this first.
void Changing(const std::shared_ptr<detail::Node>& node) {
    // Call this before writing to the node: while a steady frame is live, its entry holds the
    // tween's clock and copies of its settings, and the node may lag behind. An empty handle or a
    // node without a manager needs no notice.
    if (node && node->manager) node->manager->NodeChanged();
}

} // namespace

Tween& Tween::SetEase(Ease ease) {
    Changing(node_);
    if (node_) {
        node_->ease.ease = ease;
        // Flash reads overshoot as a number of half-waves. The untouched default would round to 2
        // and bring the tween back to its start, so it becomes 1; a value set earlier is kept.
        if (ease == Ease::Flash && node_->ease.overshoot == kDefaultOvershoot) node_->ease.overshoot = 1.0f;
    }
    return *this;
}

Tween& Tween::SetEase(Ease ease, float overshoot, float period) {
    Changing(node_);
    if (node_) {
        node_->ease.ease = ease;
        node_->ease.overshoot = overshoot;
        node_->ease.period = period;
    }
    return *this;
}

Tween& Tween::SetEase(AnimationCurve curve) {
    Changing(node_);
    if (node_) {
        node_->ease.ease = Ease::Curve;
        node_->ease.curve = std::make_shared<const AnimationCurve>(std::move(curve));
    }
    return *this;
}

Tween& Tween::SetEase(const EaseSettings& settings) {
    Changing(node_);
    // Replaces the whole record, including the curve, and applies no Flash adjustment to the
    // overshoot.
    if (node_) node_->ease = settings;
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    Changing(node_);
    if (node_) {
        node_->delay = SanitizeTime(seconds, "delay");
        // Delay and loop count alter the tween's timing, so these two setters also advance the
        // counter shared by all nodes.
        ++detail::Node::shapeEpoch;
    }
    return *this;
}

Tween& Tween::SetLoops(int loops) {
    Changing(node_);
    if (node_) {
        // Any negative count means endless and is stored as -1, the form that later checks for
        // loops < 0 rely on; 0 becomes a single play.
        node_->loops = loops < 0 ? -1 : (loops == 0 ? 1 : loops);
        ++detail::Node::shapeEpoch;
    }
    return *this;
}

Tween& Tween::SetId(std::string id) {
    // No notice to the manager is needed, as a steady entry holds no copy of the id.
    if (node_) node_->id = std::move(id);
    return *this;
}

Tween& Tween::SetTarget(const void* target) {
    if (node_) node_->target = target;
    return *this;
}

Tween& Tween::SetUnscaled(bool unscaled) {
    Changing(node_);
    if (node_) node_->unscaled = unscaled;
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
    // Completion callbacks add up and empty ones are dropped, whereas the update, start and
    // waypoint callbacks replace the previous one.
    if (node_ && callback) node_->onComplete.push_back(std::move(callback));
    return *this;
}

Tween& Tween::OnUpdate(std::function<void()> callback) {
    // A steady entry records whether an update callback exists, so a change here has to be
    // announced.
    Changing(node_);
    if (node_) node_->onUpdate = std::move(callback);
    return *this;
}

Tween& Tween::OnStart(std::function<void()> callback) {
    if (node_) node_->onStart = std::move(callback);
    return *this;
}

Tween& Tween::OnWaypoint(std::function<void(int)> callback) {
    if (node_) node_->onWaypoint = std::move(callback);
    return *this;
}

void Tween::Pause() {
    Changing(node_);
    if (!IsActive()) return;
    // The paused flag is read from the root, so setting it on a nested node would have no effect
    // on IsPlaying.
    if (node_->parent) {
        platform::engine::Log::Warning("A nested tween cannot be paused on its own; pause its sequence.");
        return;
    }
    node_->paused = true;
}

void Tween::Play() {
    Changing(node_);
    if (!IsActive() || node_->parent) return;
    node_->paused = false;
}

void Tween::Kill(bool complete) {
    if (!IsActive() || !node_->manager) return;
    node_->manager->KillNode(*node_, complete);
}

void Tween::Complete() {
    if (!IsActive() || !node_->manager) return;
    node_->manager->CompleteNode(*node_);
}

bool Tween::IsActive() const { return node_ && node_->life != detail::Life::Ended; }

// Asks the root, so a tween inside a paused sequence does not count as playing.
bool Tween::IsPlaying() const { return IsActive() && !node_->Root().paused; }

bool Tween::IsComplete() const { return node_ && node_->completed; }

float Tween::Duration(bool includeLoops) const {
    if (!node_) return 0.0f;
    return static_cast<float>(includeLoops ? node_->FullDuration() : node_->CycleDuration());
}

float Tween::Elapsed(bool includeLoops) const {
    if (!node_) return 0.0f;
    // The clock may be held by the steady frame, so it is brought up to date before the node's
    // times are read.
    if (node_->manager) node_->manager->SyncClock(*node_);
    return static_cast<float>(includeLoops ? node_->localTime : node_->cycleTime);
}

int Tween::CompletedLoops() const {
    if (!node_) return 0;
    // A finished tween reports its full loop count whatever its last cycle index. An endless one
    // completed during cycle index 4 reports 5.
    if (node_->completed) return node_->loops < 0 ? node_->cycle + 1 : node_->loops;
    return node_->cycle;
}

const std::string& Tween::Id() const {
    static const std::string empty;
    return node_ ? node_->id : empty;
}

const void* Tween::Target() const { return node_ ? node_->target : nullptr; }

// ---- Sequence ----

detail::SequenceNode* Sequence::Seq() const { return static_cast<detail::SequenceNode*>(node_.get()); }

bool Sequence::CanAdd(const char* what) const {
    if (!node_) {
        platform::engine::Log::Error(fmt::format("Sequence {}: the sequence handle is empty.", what));
        return false;
    }
    // Items may be added only before the first step, so the timeline cannot change under a running
    // sequence.
    if (node_->life != detail::Life::Created || node_->began) {
        platform::engine::Log::Error(fmt::format("Sequence {}: the sequence has already started or ended; nothing was added.", what));
        return false;
    }
    return true;
}

bool Sequence::AddNode(const Tween& item, double at) {
    if (!CanAdd("append")) return false;
    const auto& child = item.NodePtr();
    if (!child) {
        platform::engine::Log::Error("Sequence append: the tween handle is empty; nothing was added.");
        return false;
    }
    if (child->began || child->life != detail::Life::Created) {
        platform::engine::Log::Error("Sequence append: the tween has already started or ended; nothing was added.");
        return false;
    }
    if (child->parent) {
        platform::engine::Log::Error("Sequence append: the tween is already nested in a sequence; nothing was added.");
        return false;
    }
    // Walks from this sequence up through its parents. If A contains B, then B.Append(A) meets A
    // on the way and is refused; otherwise the nodes would form a loop.
    for (detail::Node* n = node_.get(); n; n = n->parent) {
        if (n == child.get()) {
            platform::engine::Log::Error("Sequence append: a sequence cannot contain itself; nothing was added.");
            return false;
        }
    }
    // All refusals come before this point, so a rejected tween stays with its manager unchanged.
    if (child->manager) child->manager->Detach(*child);
    // An endless item has no end time, and the sequence's duration needs one.
    if (child->loops < 0) {
        platform::engine::Log::Warning("A nested tween cannot loop forever; it plays once.");
        child->loops = 1;
    }
    detail::SequenceNode::Item entry;
    // The delay becomes part of the position and is then zeroed so that it counts once. Appending
    // at 2 s with a delay of 0.5 stores 2.5.
    entry.position = at + child->delay;
    child->delay = 0.0;
    child->parent = node_.get();
    entry.node = child;
    // Stored without the item's delay, so a following Join starts from 2 in that example, plus its
    // own delay.
    Seq()->lastInsertPosition = at;
    Seq()->AddItem(std::move(entry));
    return true;
}

Sequence& Sequence::Append(const Tween& item) {
    // The test for an empty handle must come first because Seq() would be null; CanAdd is then
    // called just to log the error.
    if (node_) AddNode(item, Seq()->totalDuration);
    else CanAdd("append");
    return *this;
}

Sequence& Sequence::Join(const Tween& item) {
    if (node_) AddNode(item, Seq()->lastInsertPosition);
    else CanAdd("join");
    return *this;
}

Sequence& Sequence::Insert(float time, const Tween& item) {
    if (node_) AddNode(item, SanitizeTime(time, "insert time"));
    else CanAdd("insert");
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    if (!CanAdd("interval")) return *this;
    // An interval adds no item; it only moves the end. With a duration of 2, AppendInterval(1)
    // makes the next Append start at 3, while a Join straight after it starts at 2.
    Seq()->lastInsertPosition = Seq()->totalDuration;
    Seq()->totalDuration += SanitizeTime(seconds, "interval");
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    if (!CanAdd("callback")) return *this;
    detail::SequenceNode::Item entry;
    entry.callback = std::move(callback);
    entry.position = Seq()->totalDuration;
    Seq()->lastInsertPosition = entry.position;
    Seq()->AddItem(std::move(entry));
    return *this;
}

Sequence& Sequence::InsertCallback(float time, std::function<void()> callback) {
    if (!CanAdd("callback")) return *this;
    detail::SequenceNode::Item entry;
    entry.callback = std::move(callback);
    entry.position = SanitizeTime(time, "callback time");
    // The callback becomes the latest item, so a following Join or JoinCallback lines up with its
    // time and not with the end.
    Seq()->lastInsertPosition = entry.position;
    Seq()->AddItem(std::move(entry));
    return *this;
}

Sequence& Sequence::JoinCallback(std::function<void()> callback) {
    if (!CanAdd("callback")) return *this;
    detail::SequenceNode::Item entry;
    entry.callback = std::move(callback);
    // The insert position is read but not moved, so several joins in a row share one start time.
    entry.position = Seq()->lastInsertPosition;
    Seq()->AddItem(std::move(entry));
    return *this;
}

} // namespace platform::tween
