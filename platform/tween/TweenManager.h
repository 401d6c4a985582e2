#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <type_traits>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/tween/Sequence.h"
#include "platform/tween/SteadyOp.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenNode.h"

namespace platform::tween {

enum class PathMode { Full3D, TopDown2D };

struct PathOptions {
    PathMode mode = PathMode::Full3D;
    // Fraction of the path length to look ahead of the position; 0 turns nothing.
    float lookAhead = 0.0f;
    // Accepted for curved paths; linear legs do not use it.
    int resolution = 10;
    std::function<void(const glm::quat&)> setRotation;
};

// Owns every tween of one application and advances them once per frame: tweens that have not
// played yet start (their steps at time 0 run, start values are read) without advancing; the
// others advance by the frame's scaled delta, or the unscaled one where asked. Top-level tweens
// advance in creation order, so of two writing one value the later one's write stands; one
// created during an update first plays in the next.
class TweenManager {
public:
    TweenManager();
    ~TweenManager();
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    // The manager of the running application (made on first use and advanced in its tween
    // phase); without an application a process-wide manager that only manual Update drives.
    static TweenManager& Current();

    void Update(float scaledDelta, float unscaledDelta);

    // A tween of a value from its current value (read when the tween starts) to `end`.
    // Supported: float, double, int (rounded to nearest), glm::vec2, glm::vec3, glm::vec4
    // (colours) and glm::quat (the shortest way).
    template <class T>
    Tween To(std::function<T()> getter, std::function<void(T)> setter, T end, float duration)
    {
        auto node = detail::MakeNode<detail::ValueNode<T>>(this, std::move(getter), std::move(setter), end);
        return Adopt(std::move(node), duration);
    }
    // The same from callables of any kind (lambdas, function pointers). Knowing the setter's
    // own type lets a steady update call it directly.
    template <class T, class G, class S>
        requires(!std::is_same_v<std::remove_cvref_t<S>, std::function<void(T)>> &&
                 std::is_constructible_v<std::function<void(T)>, S> && std::is_constructible_v<std::function<T()>, G>)
    Tween To(G getter, S setter, T end, float duration)
    {
        auto node = detail::MakeNode<detail::ValueNode<T>>(this, std::function<T()>(std::move(getter)),
                                                           std::function<void(T)>(std::move(setter)), end);
        if constexpr (!std::is_same_v<S, std::nullptr_t>) node->template UseSetterType<S>();
        return Adopt(std::move(node), duration);
    }
    Tween ToColour(std::function<glm::vec4()> getter, std::function<void(glm::vec4)> setter, glm::vec4 end,
                   float duration)
    {
        return To<glm::vec4>(std::move(getter), std::move(setter), end, duration);
    }
    // A tween whose start is read by `readStart` and whose steps receive the eased progress.
    Tween ToFunction(std::function<void()> readStart, std::function<void(double eased)> apply, float duration);
    // The same over a state of its own, which `readStart(state)` and `apply(state, eased)` read and
    // write: the state lives with the node in one kept block, where callbacks capturing it would each
    // go to the heap.
    template <class S, class R, class A>
    Tween ToFunctionOn(S state, R readStart, A apply, float duration)
    {
        using Whole = detail::StatefulFunctionTween<S, R, A>;
        auto whole = std::allocate_shared<Whole>(detail::NodeAllocator<Whole>{}, this, std::move(state),
                                                 std::move(readStart), std::move(apply));
        // The node shares the block's count, so it lives exactly as long as its state.
        std::shared_ptr<detail::Node> node(whole, &whole->node);
        return Adopt(std::move(node), duration);
    }

    // Linear legs from the current position through `points` at constant speed, the ease over
    // the whole path. A leg of zero length is skipped; no points completes on the first update.
    Tween Path(std::function<glm::vec3()> getPosition, std::function<void(glm::vec3)> setPosition,
               const std::vector<glm::vec3>& points, float duration, PathOptions options = {});
    // A damped oscillation around the start that ends exactly on it and never passes `amount`.
    Tween Punch(std::function<glm::vec3()> getter, std::function<void(glm::vec3)> setter, glm::vec3 amount,
                float duration, int vibrato = 10, float elasticity = 1.0f);
    // Random offsets around the start (from the engine's seeded generator) that end on it and
    // never pass `strength`.
    Tween Shake(std::function<glm::vec3()> getter, std::function<void(glm::vec3)> setter, float duration,
                glm::vec3 strength, int vibrato = 10, float randomness = 90.0f, bool snapping = false,
                bool fadeOut = true);

    Sequence NewSequence();

    // By id or target: top-level tweens and sequences only. They return how many matched.
    int Kill(std::string_view id, bool complete = false);
    int Kill(const void* target, bool complete = false);
    int Complete(std::string_view id);
    int Complete(const void* target);
    bool IsTweening(std::string_view id) const;
    bool IsTweening(const void* target) const;
    // Text literals are ids, not targets.
    int Kill(const char* id, bool complete = false) { return Kill(std::string_view(id), complete); }
    int Complete(const char* id) { return Complete(std::string_view(id)); }
    bool IsTweening(const char* id) const { return IsTweening(std::string_view(id)); }
    int Kill(const std::string& id, bool complete = false) { return Kill(std::string_view(id), complete); }
    int Complete(const std::string& id) { return Complete(std::string_view(id)); }
    bool IsTweening(const std::string& id) const { return IsTweening(std::string_view(id)); }
    int KillAll(bool complete = false);
    // Top-level tweens and sequences not yet ended.
    std::size_t ActiveCount() const;

    // Used by the handles.
    void CompleteNode(detail::Node& node);
    void KillNode(detail::Node& node, bool complete);
    // Takes a not-yet-played top-level tween out of the update list (it is being nested).
    bool Detach(detail::Node& node);
    // A handle is about to change or end one of this manager's tweens: the steady frame hands
    // every clock back to its tween and is made again once things are quiet.
    void NodeChanged();
    // Brings `node`'s clock up to date for a query.
    void SyncClock(const detail::Node& node);
    // The root a steady update is stepping right now (a completion it asks for waits for it).
    bool IsSteadyRoot(const detail::Node& node) const { return steadyState_.root == &node; }

private:
    Tween Adopt(std::shared_ptr<detail::Node> node, float duration);
    void AdvanceRoot(detail::Node& root, float delta);
    void RunGuarded(detail::Node& root, const std::function<void()>& work);
    template <class Pred>
    int ForMatching(Pred pred, bool kill, bool complete);

    // The steady frame: one entry per root (sequences followed by their started children) in
    // update order; see SteadyOp.
    void BuildSteady();
    static std::size_t SteadyEntries(const detail::Node& root);
    void DropSteady();
    static void WriteBack(detail::SteadyOp& op);
    // Runs the steady frame; returns the index of the first root it did not update (the
    // general loop goes on from there).
    std::size_t RunSteady(float scaled, float unscaled, bool& compact, bool& eventful);
    std::size_t RunSteadySequence(std::size_t k, float scaled, float unscaled, bool& compact, bool& eventful);
    std::size_t LeaveSteadySequence(std::size_t k, float scaled, float unscaled, bool& compact, bool& eventful);
    std::size_t FinishSteadySequence(std::size_t k, std::size_t j, bool failed, double et, bool& compact,
                                     bool& eventful);
    // One root's update outside the steady frame.
    void StepRoot(detail::Node& r, float scaled, float unscaled, bool& compact, bool& eventful);
    void AfterThrow(detail::Node& r);

    std::vector<std::shared_ptr<detail::Node>> roots_;
    std::vector<std::shared_ptr<detail::Node>> pending_;
    bool updating_ = false;
    std::vector<detail::SteadyOp> steady_;
    std::size_t steadyNeed_ = 0; // entries the steady frame may need
    detail::SteadyState steadyState_; // live: the steady frame stands
    std::uint64_t steadyEpoch_ = 0;  // shape epoch the steady frame was made at
    std::uint64_t lastEndEpoch_ = 0; // shape epoch at the end of the last update
    bool lastQuiet_ = false;         // the last update changed nothing but clocks and values
};

} // namespace platform::tween
