/*
 * Runs ray, overlap and rigidbody checks against a small world built afresh in each test. A test
 * first makes its SimApp, then creates objects, which take no application argument, and then
 * queries that app's Physics or advances it with Step. Box faces lie half a size from the centre,
 * and the expected distances come from that. The bodies made here carry no collider unless a test
 * adds one, so they meet walls and floors as points.
 */
#include <cmath>
#include <vector>

#include <gtest/gtest.h>
#include <glm/glm.hpp>

#include "platform/engine/Collider.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MathUtil.h"
#include "platform/engine/Physics.h"
#include "platform/engine/Rigidbody.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "sim_TestApp.h"

using namespace platform::engine;

namespace {

// The default size of 1 puts each face half a unit from the position. The returned pointer is
// borrowed: the tests use it for comparison and setup and don't delete it.
BoxCollider* MakeBox(const char* name, const glm::vec3& position, const glm::vec3& size = glm::vec3(1.0f),
                     int layer = 0)
{
    GameObject* go = GameObject::Create(name);
    go->GetTransform().SetPosition(position);
    go->SetLayer(layer);
    BoxCollider* box = go->AddComponent<BoxCollider>();
    box->SetSize(size);
    return box;
}

const Ray kAlongZ(glm::vec3(0, 0, 0), glm::vec3(0, 0, 1));

TEST(SimPhysics, RaycastAllAnswersTheMaskedLayersByDistance)
{
    simtest::SimApp app;
    // Creation order differs from distance order on purpose, so an unsorted answer would fail. The
    // near box's face is at 5 - 0.5 = 4.5.
    BoxCollider* far = MakeBox("Far", {0, 0, 9}, glm::vec3(1.0f), 0);
    BoxCollider* other = MakeBox("OtherLayer", {0, 0, 3}, glm::vec3(1.0f), 1);
    BoxCollider* near = MakeBox("Near", {0, 0, 5}, glm::vec3(1.0f), 0);

    const auto hits = app->GetPhysics().RaycastAll(kAlongZ, Physics::Infinity, 1 << 0);
    ASSERT_EQ(2u, hits.size());
    EXPECT_EQ(near, hits[0].collider);
    EXPECT_EQ(far, hits[1].collider);
    EXPECT_FLOAT_EQ(4.5f, hits[0].distance);
    EXPECT_FLOAT_EQ(4.5f, hits[0].point.z);
    EXPECT_EQ(glm::vec3(0, 0, -1), hits[0].normal);

    // With no mask given, the layer 1 box is included, and it comes first with its face at 2.5.
    const auto all = app->GetPhysics().RaycastAll(kAlongZ);
    ASSERT_EQ(3u, all.size());
    EXPECT_EQ(other, all[0].collider);
}

TEST(SimPhysics, RaysHaveNoLengthLimitUnlessGiven)
{
    simtest::SimApp app;
    MakeBox("VeryFar", {0, 0, 100000});
    EXPECT_EQ(1u, app->GetPhysics().RaycastAll(kAlongZ).size());
    EXPECT_TRUE(app->GetPhysics().RaycastAll(kAlongZ, 100.0f).empty());
}

TEST(SimPhysics, IgnoresTheBoxAroundTheOriginAndDisabledOrInactiveColliders)
{
    simtest::SimApp app;
    // This box spans -2 to 2 on z, so the ray starts inside it and must not report it.
    MakeBox("Around", {0, 0, 0}, glm::vec3(4.0f));
    BoxCollider* disabled = MakeBox("Disabled", {0, 0, 5});
    disabled->SetEnabled(false);
    BoxCollider* hidden = MakeBox("Hidden", {0, 0, 6});
    hidden->gameObject()->SetActive(false);
    // Triggers are hit by default and drop out only when the query asks to ignore them.
    BoxCollider* trigger = MakeBox("Trigger", {0, 0, 7});
    trigger->SetIsTrigger(true);

    const auto hits = app->GetPhysics().RaycastAll(kAlongZ);
    ASSERT_EQ(1u, hits.size());
    EXPECT_EQ(trigger, hits[0].collider);
    EXPECT_TRUE(app->GetPhysics().RaycastAll(kAlongZ, Physics::Infinity, Physics::AllLayers,
                                             QueryTriggerInteraction::Ignore)
                    .empty());
}

TEST(SimPhysics, EqualDistancesComeInCreationOrder)
{
    simtest::SimApp app;
    BoxCollider* first = MakeBox("First", {0, 0, 5});
    SphereCollider* second = GameObject::Create("Second")->AddComponent<SphereCollider>();
    second->transform()->SetPosition({0, 0, 5});
    // The sphere's surface is at 5 - 0.5 = 4.5, an exact tie with the box face, so only the
    // creation order can decide.
    second->SetRadius(0.5f);
    const auto hits = app->GetPhysics().RaycastAll(kAlongZ);
    ASSERT_EQ(2u, hits.size());
    EXPECT_EQ(first, hits[0].collider);
    EXPECT_EQ(second, hits[1].collider);
}

TEST(SimPhysics, CollidersFollowTheirTransform)
{
    simtest::SimApp app;
    BoxCollider* box = MakeBox("Scaled", {0, 0, 10});
    box->SetCenter({0, 0, 1});
    box->transform()->SetLocalScale({1, 1, 2});
    // The centre offset is scaled along with the box: 10 + 1 * 2 = 12. The half size becomes 0.5 *
    // 2 = 1, so the near face is at 11.
    const Bounds b = box->bounds();
    EXPECT_FLOAT_EQ(12.0f, b.center.z);
    EXPECT_FLOAT_EQ(1.0f, b.extents.z);
    RaycastHit hit;
    ASSERT_TRUE(app->GetPhysics().Raycast(kAlongZ, hit));
    EXPECT_FLOAT_EQ(11.0f, hit.distance);

    box->SetCenter({0, 0, 0});
    box->transform()->SetRotation(MathUtil::Euler(0, 90, 0));
    // Turned a quarter: the long side now lies across the ray.
    ASSERT_TRUE(app->GetPhysics().Raycast(kAlongZ, hit));
    EXPECT_NEAR(9.5f, hit.distance, 1e-4f);
}

TEST(SimPhysics, OverlapSphereAnswersInCreationOrder)
{
    simtest::SimApp app;
    BoxCollider* a = MakeBox("A", {2, 0, 0});
    MakeBox("FarAway", {20, 0, 0});
    SphereCollider* s = GameObject::Create("S")->AddComponent<SphereCollider>();
    s->transform()->SetPosition({-1.5f, 0, 0});
    BoxCollider* c = MakeBox("C", {0, 1, 0});
    // C is only 0.5 from the origin while A is 1.5 away, yet C comes last, so the result is not
    // sorted by distance.
    const auto found = app->GetPhysics().OverlapSphere(glm::vec3(0.0f), 1.6f);
    ASSERT_EQ(3u, found.size());
    EXPECT_EQ(a, found[0]);
    EXPECT_EQ(s, found[1]);
    EXPECT_EQ(c, found[2]);
}

TEST(SimPhysics, RayAgainstPlane)
{
    // The plane passes through y = 2 facing up. A ray from y = 10 drops 8 along a 45 degree slope,
    // so the distance travelled is 8 * sqrt(2), measured along the normalized direction.
    const Plane ground(glm::vec3(0, 1, 0), glm::vec3(0, 2, 0));
    float enter = 0.0f;
    EXPECT_TRUE(ground.Raycast(Ray({0, 10, 0}, {0, -1, 1}), enter));
    EXPECT_NEAR(8.0f * std::sqrt(2.0f), enter, 1e-4f);
    // Pointing away from the plane fails but still writes a negative distance; the parallel ray
    // below fails as well.
    EXPECT_FALSE(ground.Raycast(Ray({0, 10, 0}, {0, 1, 0}), enter));
    EXPECT_LT(enter, 0.0f);
    EXPECT_FALSE(ground.Raycast(Ray({0, 10, 0}, {1, 0, 0}), enter));
}

Rigidbody* MakeBody(const glm::vec3& position, const glm::vec3& velocity, bool gravity)
{
    GameObject* go = GameObject::Create("Body");
    go->GetTransform().SetPosition(position);
    Rigidbody* body = go->AddComponent<Rigidbody>();
    body->SetVelocity(velocity);
    body->SetUseGravity(gravity);
    return body;
}

TEST(SimPhysics, VelocityOneOverFiftyStepsMovesOne)
{
    simtest::SimApp app;
    Rigidbody* body = MakeBody({0, 0, 0}, {1, 0, 0}, false);
    // The count is taken as a difference, so steps made before this point don't matter.
    const int64_t before = app->GetPhysics().stepCount();
    for (int i = 0; i < 50; ++i)
        app->Step(0.02f);
    EXPECT_EQ(50, app->GetPhysics().stepCount() - before);
    EXPECT_NEAR(1.0f, body->position().x, 1e-4f);
}

TEST(SimPhysics, GravityComesFromApplicationSettingsAndIsAddedBeforeTheMove)
{
    simtest::SimApp app;
    EXPECT_EQ(glm::vec3(0, -2.5f, 0), app->GetPhysics().gravity());
    Rigidbody* body = MakeBody({0, 10, 0}, {0, 0, 0}, true);
    app->Step(0.02f);
    // Gravity gives -2.5 * 0.02 = -0.05 first, and the move then uses that new velocity: 10 - 0.05
    // * 0.02 = 9.999. Moving first would leave the body at 10.
    EXPECT_NEAR(-0.05f, body->velocity().y, 1e-6f);
    EXPECT_NEAR(10.0f - 0.05f * 0.02f, body->position().y, 1e-5f);
}

TEST(SimPhysics, DefaultGravityWithoutSettings)
{
    platform::engine::ApplicationOptions o = simtest::SimOptions();
    o.contentRoot = std::string(FIRE_TEST_DIR) + "/platform/fixtures/sim/resources";
    simtest::SimApp app(o);
    EXPECT_EQ(glm::vec3(0, -9.81f, 0), app->GetPhysics().gravity());
}

TEST(SimPhysics, BodySlidesAlongAWall)
{
    simtest::SimApp app;
    // The wall's near face is at x = 1. It reaches from -25 to 25 on z, so the body, which covers
    // 2 units there in 100 steps, can't slide past its end.
    MakeBox("Wall", {1.5f, 0, 0}, {1, 10, 50});
    Rigidbody* body = MakeBody({0, 0, 0}, {1, 0, 1}, false);
    for (int i = 0; i < 100; ++i)
        app->Step(0.02f);
    const glm::vec3 p = body->position();
    EXPECT_LT(p.x, 1.0f);
    EXPECT_GT(p.x, 0.999f);
    EXPECT_NEAR(2.0f, p.z, 1e-3f);
    // Only the blocked component of the velocity is removed.
    EXPECT_EQ(0.0f, body->velocity().x);
    EXPECT_EQ(1.0f, body->velocity().z);
}

TEST(SimPhysics, BodyRestsOnTheFloorUnderGravity)
{
    simtest::SimApp app;
    // The floor's top is at -0.5 + 0.5 = 0. The fall of 0.5 takes about 0.63 seconds, so most of
    // the 4 simulated seconds test that the body stays at rest while gravity keeps pulling.
    MakeBox("Floor", {0, -0.5f, 0}, {10, 1, 10});
    Rigidbody* body = MakeBody({0, 0.5f, 0}, {0, 0, 0}, true);
    for (int i = 0; i < 200; ++i)
        app->Step(0.02f);
    EXPECT_NEAR(0.0f, body->position().y, 1e-3f);
    EXPECT_GE(body->position().y, 0.0f);
}

TEST(SimPhysics, TriggersAndTheBodysOwnCollidersDoNotStopIt)
{
    simtest::SimApp app;
    BoxCollider* gate = MakeBox("Gate", {1, 0, 0});
    gate->SetIsTrigger(true);
    Rigidbody* body = MakeBody({0, 0, 0}, {2, 0, 0}, false);
    body->gameObject()->AddComponent<SphereCollider>();
    for (int i = 0; i < 100; ++i)
        app->Step(0.02f);
    // Full speed throughout gives 2 * 100 * 0.02 = 4, past the gate that spans 0.5 to 1.5.
    EXPECT_NEAR(4.0f, body->position().x, 1e-3f);
}

TEST(SimPhysics, MovePositionWaitsForTheNextStep)
{
    simtest::SimApp app;
    Rigidbody* body = MakeBody({0, 0, 0}, {0, 0, 0}, false);
    body->MovePosition({3, 0, 0});
    EXPECT_EQ(0.0f, body->position().x);
    app->Step(0.02f);
    EXPECT_EQ(3.0f, body->position().x);
}

// Turns its body at a constant angular speed with the body's rotation move, each fixed step.
class Spinner : public Component {
public:
    // Degrees per second, since the product with the step time goes to Euler.
    float speed = 90.0f;
    glm::vec3 axis{0, 1, 0};
    void FixedUpdate() override
    {
        Rigidbody* body = GetComponent<Rigidbody>();
        const float dt = platform::engine::Time::Current().fixedDeltaTime();
        // Multiplying on the right turns about the body's own axes. At speed 90 and a step of 0.02
        // the turn is 1.8 degrees. A Rigidbody has to be on the same object.
        body->MoveRotation(body->rotation() * MathUtil::Euler(axis * speed * dt));
    }
};

TEST(SimPhysics, MoveRotationAtNinetyDegreesPerSecondTurnsOnePointEightPerStep)
{
    simtest::SimApp app;
    Rigidbody* body = MakeBody({0, 0, 0}, {0, 0, 0}, false);
    body->SetIsKinematic(true);
    Spinner* spinner = body->gameObject()->AddComponent<Spinner>();
    // Speed 0 lets the start-up step pass without turning, so the measurement begins from a known
    // rotation.
    spinner->speed = 0.0f;
    app->Step(0.02f); // the spinner starts
    spinner->speed = 90.0f;
    const glm::quat start = body->rotation();
    app->Step(0.02f);
    EXPECT_NEAR(1.8f, MathUtil::Angle(start, body->rotation()), 1e-3f);
    // Counting from 1 adds 49 steps to the one already made: 50 * 1.8 = 90 degrees, which brings
    // forward onto +x.
    for (int i = 1; i < 50; ++i)
        app->Step(0.02f);
    EXPECT_NEAR(90.0f, MathUtil::Angle(start, body->rotation()), 1e-2f);
    EXPECT_NEAR(1.0f, (body->rotation() * glm::vec3(0, 0, 1)).x, 1e-3f);
}

} // namespace
