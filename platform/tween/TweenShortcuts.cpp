/*
 * Builds tweens that move, turn and scale a transform, mostly by handing the current manager a
 * getter, a setter and an end, or a small state struct with a start and a step callback. Every
 * function passes its tween through Bind, directly or by way of another overload, which ties it to
 * the transform's lifetime. The callbacks hold a plain pointer to the transform, so the liveness
 * test that Bind installs must stay in place for as long as they can run. Starting values are read
 * when the tween first plays rather than when it is made, so a tween waiting behind another begins
 * from wherever that one left the transform.
 */
#include "platform/tween/TweenShortcuts.h"

#include <memory>

#include "platform/engine/Handle.h"
#include "platform/engine/MathUtil.h"
#include "platform/engine/Transform.h"

namespace platform::tween {

using platform::engine::Handle;
using platform::engine::MathUtil;
using platform::engine::Transform;

namespace {

// Takes the handle while the reference is still valid, then sets the target, which is the address
// that lookups by target compare.
Tween Bind(Tween tween, Transform& t) {
    Handle<Transform> handle = Handle<Transform>::From(&t);
    tween.SetTarget(&t);
    // Render asks this before ReadStart and before every Apply, so neither the getter nor the
    // setter touches the pointer once the handle gives null. A false answer marks the node ended
    // without marking it completed. A tween without a node is passed on unchanged.
    if (tween.NodePtr()) tween.NodePtr()->alive = [handle] { return handle.get() != nullptr; };
    return tween;
}

} // namespace

// Reads and writes world position, so the end stays at the same world point even if a parent moves
// meanwhile; DoLocalMove travels along with the parent instead.
Tween DoMove(Transform& t, const glm::vec3& worldEnd, float duration) {
    Transform* p = &t;
    return Bind(TweenManager::Current().To<glm::vec3>([p] { return p->position(); },
                                                      [p](glm::vec3 v) { p->SetPosition(v); }, worldEnd, duration),
                t);
}

Tween DoLocalMove(Transform& t, const glm::vec3& localEnd, float duration) {
    Transform* p = &t;
    return Bind(TweenManager::Current().To<glm::vec3>([p] { return p->localPosition(); },
                                                      [p](glm::vec3 v) { p->SetLocalPosition(v); }, localEnd, duration),
                t);
}

Tween DoScale(Transform& t, const glm::vec3& end, float duration) {
    Transform* p = &t;
    return Bind(TweenManager::Current().To<glm::vec3>([p] { return p->localScale(); },
                                                      [p](glm::vec3 v) { p->SetLocalScale(v); }, end, duration),
                t);
}

// The number is an end value, not a factor: 2 takes a scale of (1, 3, 1) to (2, 2, 2), losing its
// proportions.
Tween DoScale(Transform& t, float uniformEnd, float duration) { return DoScale(t, glm::vec3(uniformEnd), duration); }

Tween DoScaleY(Transform& t, float end, float duration) {
    Transform* p = &t;
    return Bind(TweenManager::Current().To<float>([p] { return p->localScale().y; },
                                                  [p](float y) {
                                                      // Reads the whole scale again on each step, so
                                                      // changes made to x and z while the tween runs are
                                                      // kept and only y is replaced.
                                                      glm::vec3 s = p->localScale();
                                                      s.y = y;
                                                      p->SetLocalScale(s);
                                                  },
                                                  end, duration),
                t);
}

// The end is normalized here because Interpolate returns it untouched at an eased value of 1,
// which would otherwise put a non-unit quaternion on the transform.
Tween DoRotate(Transform& t, const glm::quat& end, float duration) {
    Transform* p = &t;
    return Bind(TweenManager::Current().To<glm::quat>([p] { return p->rotation(); },
                                                      [p](glm::quat q) { p->SetRotation(q); }, glm::normalize(end),
                                                      duration),
                t);
}

// The angles become a single orientation before the tween is made, so whole turns are lost: from
// no rotation, 270 about one axis arrives as 90 the other way, and 360 does not turn at all.
Tween DoRotate(Transform& t, const glm::vec3& degrees, float duration) {
    return DoRotate(t, MathUtil::Euler(degrees), duration);
}

Tween DoLocalRotate(Transform& t, const glm::quat& end, float duration) {
    Transform* p = &t;
    return Bind(TweenManager::Current().To<glm::quat>([p] { return p->localRotation(); },
                                                      [p](glm::quat q) { p->SetLocalRotation(q); },
                                                      glm::normalize(end), duration),
                t);
}

namespace {

// `start` stays last because the brace initializer fills only the first two members; the start
// callback sets it.
struct RotateByState {
    Transform* transform;
    glm::vec3 degrees;
    glm::quat start{1, 0, 0, 0};
};

// `from` and `to` are both worked out by the start callback and hold identity until then.
struct LookAtState {
    Transform* transform;
    glm::vec3 point;
    glm::vec3 up;
    glm::quat from{1, 0, 0, 0};
    glm::quat to{1, 0, 0, 0};
};

} // namespace

Tween DoRotateBy(Transform& t, const glm::vec3& degrees, float duration) {
    return Bind(TweenManager::Current().ToFunctionOn(
                    RotateByState{&t, degrees}, [](RotateByState& s) { s.start = s.transform->localRotation(); },
                    [](RotateByState& s, double e) {
                        // Angles interpolate, so a 360 turn spins rather than standing still.
                        const glm::vec3 part = s.degrees * static_cast<float>(e);
                        // Multiplying on the right turns about the start's own axes. Each step is
                        // built from `start`, not from the previous step, so rounding does not
                        // pile up: with 360 about y, an eased 0.25 gives 90 degrees from the
                        // start.
                        s.transform->SetLocalRotation(glm::normalize(s.start * MathUtil::Euler(part)));
                    },
                    duration),
                t);
}

Tween DoLookAt(Transform& t, const glm::vec3& worldPoint, float duration, const glm::vec3& up) {
    return Bind(TweenManager::Current().ToFunctionOn(
                    LookAtState{&t, worldPoint, up},
                    [](LookAtState& s) {
                        s.from = s.transform->rotation();
                        // The direction is measured once, from where the transform stands at the
                        // start, so moving it during the tween does not re-aim it.
                        const glm::vec3 dir = s.point - s.transform->position();
                        // A point practically on top of the transform has no direction to
                        // normalize; the tween then holds its starting rotation for the full
                        // duration.
                        s.to = glm::length(dir) > 1e-6f ? MathUtil::LookRotation(glm::normalize(dir), s.up) : s.from;
                    },
                    [](LookAtState& s, double e) { s.transform->SetRotation(detail::Interpolate(s.from, s.to, e)); },
                    duration),
                t);
}

Tween DoPunchScale(Transform& t, const glm::vec3& amount, float duration, int vibrato, float elasticity) {
    Transform* p = &t;
    return Bind(TweenManager::Current().Punch([p] { return p->localScale(); },
                                              [p](glm::vec3 v) { p->SetLocalScale(v); }, amount, duration, vibrato,
                                              elasticity),
                t);
}

Tween DoPunchPosition(Transform& t, const glm::vec3& amount, float duration, int vibrato, float elasticity) {
    Transform* p = &t;
    return Bind(TweenManager::Current().Punch([p] { return p->localPosition(); },
                                              [p](glm::vec3 v) { p->SetLocalPosition(v); }, amount, duration,
                                              vibrato, elasticity),
                t);
}

Tween DoShakePosition(Transform& t, float duration, const glm::vec3& strength, int vibrato, float randomness,
                      bool snapping, bool fadeOut) {
    Transform* p = &t;
    return Bind(TweenManager::Current().Shake([p] { return p->localPosition(); },
                                              [p](glm::vec3 v) { p->SetLocalPosition(v); }, duration, strength,
                                              vibrato, randomness, snapping, fadeOut),
                t);
}

Tween DoShakePosition(Transform& t, float duration, float strength, int vibrato, float randomness, bool snapping,
                      bool fadeOut) {
    // One strength serves all three axes: 0.5 becomes (0.5, 0.5, 0.5).
    return DoShakePosition(t, duration, glm::vec3(strength), vibrato, randomness, snapping, fadeOut);
}

Tween DoPath(Transform& t, const std::vector<glm::vec3>& points, float duration, PathMode mode, float lookAhead,
             int resolution) {
    Transform* p = &t;
    PathOptions options;
    options.mode = mode;
    options.lookAhead = lookAhead;
    options.resolution = resolution;
    // With a look-ahead of zero or less no rotation callback is supplied here, leaving the
    // transform's rotation free for another tween to drive.
    if (lookAhead > 0.0f) options.setRotation = [p](const glm::quat& q) { p->SetRotation(q); };
    return Bind(TweenManager::Current().Path([p] { return p->position(); },
                                             [p](glm::vec3 v) { p->SetPosition(v); }, points, duration,
                                             options),
                t);
}

} // namespace platform::tween
