/*
 * Keeps the registered colliders and bodies, answers ray, sphere and sweep queries, and steps the
 * bodies. Queries run through ForEachCollider, which passes over destroyed or non-queryable
 * colliders and drops dead handles afterwards. Registering a body also hooks Step into the
 * application's fixed step, where each active body moves itself through StepBody and gets this
 * object to query.
 */
#include "platform/engine/Physics.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include <fmt/format.h>

#include "platform/engine/Application.h"
#include "platform/engine/Collider.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Rigidbody.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"

namespace platform::engine {

namespace {

const glm::vec3 kDefaultGravity(0.0f, -9.81f, 0.0f);
constexpr float kSweepBackoff = 2e-4f;

// The range test comes first because shifting a 32-bit value by a negative count or by 32 and more
// is undefined. Mask 5 accepts layer 2 (5 >> 2 is 1) and refuses layer 1 (5 >> 1 is 2, whose low
// bit is clear).
bool OnLayer(const Collider& c, int layerMask)
{
    const int layer = c.gameObject()->layer();
    return layer >= 0 && layer < 32 && ((static_cast<uint32_t>(layerMask) >> layer) & 1u) != 0;
}

// Takes an array of exactly three numbers or an object with numeric x, y and z; `out` is written
// only when the result is true.
bool ReadVector(const nlohmann::json& j, glm::vec3& out)
{
    if (j.is_array() && j.size() == 3 && j[0].is_number() && j[1].is_number() && j[2].is_number()) {
        out = glm::vec3(j[0].get<float>(), j[1].get<float>(), j[2].get<float>());
        return true;
    }
    if (j.is_object() && j.contains("x") && j.contains("y") && j.contains("z") && j["x"].is_number() &&
        j["y"].is_number() && j["z"].is_number()) {
        out = glm::vec3(j["x"].get<float>(), j["y"].get<float>(), j["z"].get<float>());
        return true;
    }
    return false;
}

} // namespace

Physics::Physics() = default;
Physics::~Physics() = default;

Physics& Physics::Current()
{
    return Application::Current().GetPhysics();
}

// The settings are read only while _gravity is empty; the result, default included, is then kept,
// so later calls neither parse nor log again.
glm::vec3 Physics::gravity() const
{
    if (!_gravity) {
        glm::vec3 g = kDefaultGravity;
        if (Application* app = Application::TryCurrent()) {
            const nlohmann::json& settings = app->Settings();
            if (auto it = settings.find("gravity"); it != settings.end()) {
                if (!ReadVector(*it, g)) {
                    Log::Error("application.json: 'gravity' must be [x, y, z]; using (0, -9.81, 0)");
                    g = kDefaultGravity;
                }
            }
        }
        _gravity = g;
    }
    return *_gravity;
}

template <class Fn>
void Physics::ForEachCollider(Fn&& fn) const
{
    bool dead = false;
    for (const auto& h : _colliders) {
        Collider* c = h.get();
        if (!c) {
            dead = true;
            continue;
        }
        if (c->IsQueryable())
            fn(*c);
    }
    // Dead handles go only after the loop, since erasing inside it would invalidate the iterators
    // it runs on. This happens in const queries too.
    if (dead)
        std::erase_if(_colliders, [](const Handle<Collider>& h) { return h.get() == nullptr; });
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, int layerMask,
                                            QueryTriggerInteraction triggers) const
{
    std::vector<RaycastHit> hits;
    // NaN needs its own test because it compares false with everything; infinity passes and means
    // no limit.
    if (std::isnan(maxDistance) || maxDistance < 0.0f)
        return hits;
    ForEachCollider([&](Collider& c) {
        if (!OnLayer(c, layerMask) || (triggers == QueryTriggerInteraction::Ignore && c.isTrigger()))
            return;
        if (auto h = c.Raycast(ray, maxDistance)) {
            RaycastHit hit;
            hit.collider = &c;
            hit.point = h->point;
            hit.normal = h->normal;
            hit.distance = h->distance;
            hits.push_back(hit);
        }
    });
    // Colliders are visited in creation order, so a stable sort keeps that order for ties.
    std::stable_sort(hits.begin(), hits.end(),
                     [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
    return hits;
}

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask,
                      QueryTriggerInteraction triggers) const
{
    // The nearest hit is the first of the sorted list. On a miss `hit` keeps what the caller had
    // in it.
    auto hits = RaycastAll(ray, maxDistance, layerMask, triggers);
    if (hits.empty())
        return false;
    hit = hits.front();
    return true;
}

bool Physics::Raycast(const Ray& ray, float maxDistance, int layerMask) const
{
    RaycastHit hit;
    return Raycast(ray, hit, maxDistance, layerMask);
}

std::vector<Collider*> Physics::OverlapSphere(const glm::vec3& center, float radius, int layerMask,
                                              QueryTriggerInteraction triggers) const
{
    // Results come in creation order, not by distance from the center.
    std::vector<Collider*> out;
    const Sphere sphere{center, radius};
    ForEachCollider([&](Collider& c) {
        if (!OnLayer(c, layerMask) || (triggers == QueryTriggerInteraction::Ignore && c.isTrigger()))
            return;
        if (c.Overlaps(sphere))
            out.push_back(&c);
    });
    return out;
}

// Finds the first solid collider on the way from `from` along `delta`, leaving out triggers and
// the body's own colliders. The distance is measured from `from`, not from the shifted ray start.
std::optional<RaycastHit> Physics::SweepPoint(const glm::vec3& from, const glm::vec3& delta,
                                              const Rigidbody* self) const
{
    const float length = glm::length(delta);
    // Written as a negation so that a NaN length is refused along with zero, before the division
    // below.
    if (!(length > 0.0f))
        return std::nullopt;
    // The ray starts a little behind the point, so a point resting on a surface (or one that
    // rounding put exactly on it) is still stopped by it instead of counting as inside.
    const glm::vec3 dir = delta / length;
    const Ray ray(from - dir * kSweepBackoff, dir);
    const Transform* own = self ? self->transform() : nullptr;
    std::optional<RaycastHit> best;
    ForEachCollider([&](Collider& c) {
        if (c.isTrigger())
            return;
        // Colliders on the body's own transform or below it are skipped; otherwise the body would
        // be stopped by itself.
        if (own) {
            const Transform* t = c.transform();
            if (t == own || t->IsChildOf(*own))
                return;
        }
        if (auto h = c.Raycast(ray, length + kSweepBackoff)) {
            // Takes the backoff out again: a surface 0.5 ahead is met at 0.5002 and reported as
            // 0.5. A hit inside the backoff stretch would come out negative and is raised to 0.
            const float distance = std::max(0.0f, h->distance - kSweepBackoff);
            // The strict comparison leaves a tie with the collider created first, as in
            // RaycastAll.
            if (!best || distance < best->distance) {
                RaycastHit hit;
                hit.collider = &c;
                hit.point = h->point;
                hit.normal = h->normal;
                hit.distance = distance;
                best = hit;
            }
        }
    });
    return best;
}

void Physics::Step(float dt)
{
    if (!(dt > 0.0f) || !std::isfinite(dt))
        return;
    ++_steps;
    bool dead = false;
    // The count is fixed up front and bodies are reached by index, because StepBody may register a
    // body and make the vector reallocate. Such a newcomer waits for the next step.
    const size_t n = _bodies.size();
    for (size_t i = 0; i < n; ++i) {
        Rigidbody* b = _bodies[i].get();
        if (!b) {
            dead = true;
            continue;
        }
        if (!b->isActiveAndEnabled())
            continue;
        // Caught per body, so one failure is logged and the remaining bodies still step.
        try {
            b->StepBody(*this, dt);
        } catch (const std::exception& e) {
            Log::Error(fmt::format("Rigidbody on '{}' failed in the physics step: {}", b->Path(), e.what()));
        }
    }
    if (dead)
        std::erase_if(_bodies, [](const Handle<Rigidbody>& h) { return h.get() == nullptr; });
}

void Physics::Register(Collider* collider)
{
    if (!collider)
        return;
    // Keep creation order even when colliders wake out of order (inactive branches wake later).
    const uint64_t index = collider->creationIndex();
    // Inserts before the first live collider with a higher index: with 1, 4 and 7 present, 5 goes
    // before 7. If none is higher, it goes to the end. RaycastAll relies on this order for ties.
    auto pos = std::find_if(_colliders.begin(), _colliders.end(), [&](const Handle<Collider>& h) {
        const Collider* c = h.get();
        return c && c->creationIndex() > index;
    });
    _colliders.insert(pos, Handle<Collider>::From(collider));
}

void Physics::Register(Rigidbody* body)
{
    if (!body)
        return;
    _bodies.push_back(Handle<Rigidbody>::From(body));
    EnsureHooked();
}

// Counts only the colliders that queries can see, not everything registered.
int Physics::colliderCount() const
{
    int n = 0;
    ForEachCollider([&](Collider&) { ++n; });
    return n;
}

// Runs at each body registration until it succeeds. A Physics that is not the current
// application's own is never hooked here.
void Physics::EnsureHooked()
{
    if (_hooked)
        return;
    Application* app = Application::TryCurrent();
    if (!app || &app->GetPhysics() != this)
        return;
    // Set once, so that further bodies do not add a second hook and step the simulation twice per
    // fixed step.
    _hooked = true;
    // The delta is read at every call, so a changed fixed step takes effect at once. The hook
    // holds raw pointers and must not run after this object or the application is gone.
    app->AddHook(FramePhase::FixedStep, [this, app] { Step(app->GetTime().fixedDeltaTime()); });
}

} // namespace platform::engine
