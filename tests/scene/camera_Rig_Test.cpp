/*
 * Tests the world camera from finger gestures down to the final camera position, then the service
 * laid over it. Gestures change the state of the input component, the physics tick turns that
 * state or a followed object into the velocity of the focus body, and the ordinary tick smooths
 * the camera toward the focus. The rig's own update hooks are off, so time moves only where a test
 * steps or ticks it. The service tests reuse the same rig and add limits, zoom tweens and locking.
 */
#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include <gtest/gtest.h>
#include <glm/geometric.hpp>

#include "platform/di/Container.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Rigidbody.h"
#include "platform/engine/Transform.h"
#include "platform/gestures/Gestures.h"
#include "platform/gestures/InterfacePointer.h"
#include "scene/camera/CameraController.h"
#include "scene/camera/CameraFocusPoint.h"
#include "scene/camera/CameraGameInstaller.h"
#include "scene/camera/CameraGestureInput.h"
#include "scene/camera/CameraService.h"
#include "scene_Support.h"

namespace {

using platform::engine::GameObject;
using platform::gestures::Gestures;
using platform::gestures::PinchInfo;
using platform::gestures::SwipeInfo;
using scene::CameraGestureInput;

// A rig at the defaults: a perspective camera 10 units from the origin, pitched 45 degrees down,
// looking at its focus point on the ground; the rig's own hooks off, driven by the test.
class CameraRig : public scenetest::SceneApp {
protected:
    GameObject* rig = nullptr;
    GameObject* focusObject = nullptr;
    GameObject* cameraObject = nullptr;
    scene::CameraController* controller = nullptr;
    CameraGestureInput* input = nullptr;
    scene::CameraFocusPoint* focus = nullptr;
    platform::engine::Rigidbody* body = nullptr;
    platform::engine::Camera* camera = nullptr;

    void SetUp() override
    {
        SceneApp::SetUp();
        rig = GameObject::Create("Rig");
        cameraObject = GameObject::Create("WorldCamera", rig->transform());
        // As far up as back, 10/√2 or about 7.07 each, which makes the distance to the origin 10
        // and puts the origin in the centre of a view pitched 45 degrees down.
        cameraObject->transform()->SetPosition(glm::vec3(0.0f, 10.0f / std::sqrt(2.0f), -10.0f / std::sqrt(2.0f)));
        cameraObject->transform()->SetEulerAngles(glm::vec3(45.0f, 0.0f, 0.0f));
        camera = cameraObject->AddComponent<platform::engine::Camera>();
        focusObject = GameObject::Create("FocusPoint", rig->transform());
        body = focusObject->AddComponent<platform::engine::Rigidbody>();
        body->SetUseGravity(false);
        focus = focusObject->AddComponent<scene::CameraFocusPoint>();
        // The gain of the chase: the focus body moves at this factor times its distance from the
        // followed object, per second.
        focus->_followSpeed = 2.0f;
        controller = rig->AddComponent<scene::CameraController>();
        // With the hooks left on, a stepped frame could tick the controller a second time and
        // spoil the exact numbers below.
        controller->initializeOnStart = controller->tickOnUpdate = controller->tickOnFixedUpdate = false;
        controller->worldCamera = camera;
        input = rig->AddComponent<CameraGestureInput>();
        input->cameraController = controller;
        // Comes last, when the camera, the focus point and the input are all in place.
        controller->Initialize();
    }
    // Measures from the camera to the point where its view meets the ground plane, so it follows
    // the zoom whatever the camera's position.
    float DistanceToCentre() const
    {
        const auto centre = controller->CalculateFocusPointInPlane();
        return glm::distance(cameraObject->transform()->position(), centre.point);
    }
    // One finger, with no interface hit in the way: the conditions under which the input enters
    // its swipe state.
    void StartValidSwipe()
    {
        Gestures::Current().RaiseSwipeStart(SwipeInfo{{100, 100}, {100, 100}, 1});
    }
};

TEST_F(CameraRig, PerspectiveZoomClampsAndSetsTheDistanceToTheCentrePoint)
{
    struct Case {
        float factor, stored, distance;
    };
    // The factor is clamped to 0..1 and then mapped linearly onto a distance from 5 to 10: 1.7 is
    // stored as 1 and gives 10, -1 is stored as 0 and gives 5, and 0.5 gives 7.5.
    for (const Case& c : {Case{1.7f, 1.0f, 10.0f}, Case{-1.0f, 0.0f, 5.0f}, Case{0.5f, 0.5f, 7.5f}}) {
        controller->SetZoomFactor(c.factor);
        EXPECT_FLOAT_EQ(controller->ZoomFactor(), c.stored) << c.factor;
        EXPECT_NEAR(DistanceToCentre(), c.distance, 1e-3f) << c.factor;
    }
}

TEST_F(CameraRig, OrthographicZoomSetsTheSize)
{
    camera->SetOrthographic(true);
    controller->SetZoomFactor(0.5f);
    // The same 5 to 10 range is used as the view size, since distance does not change the scale of
    // an orthographic picture.
    EXPECT_FLOAT_EQ(camera->orthographicSize(), 7.5f);
}

TEST_F(CameraRig, OneTickSmoothsCriticallyDampedTowardTheFocus)
{
    // The focus 10 units behind the view's centre: the camera's target lies 10 units back along z.
    body->SetPosition(glm::vec3(0.0f, 0.0f, -10.0f));
    const glm::vec3 start = cameraObject->transform()->position();
    app->Step(1.0f / 60.0f);
    controller->Tick(1.0f / 60.0f);
    const glm::vec3 target = start + glm::vec3(0.0f, 0.0f, -10.0f);
    // Starting from rest, a single tick covers only about 0.19 of the 10 units but already builds
    // up a speed toward the target. The velocity is kept between ticks, so the next one continues
    // from it.
    EXPECT_NEAR(glm::distance(cameraObject->transform()->position(), target), 9.81373f, 1e-4f);
    EXPECT_NEAR(controller->CurrentVelocity().z, -11.7647f, 1e-3f);
}

TEST_F(CameraRig, ASmoothingThatWouldOvershootLandsOnTheTargetAndStops)
{
    body->SetPosition(glm::vec3(0.0f, 0.0f, -0.1f));
    const glm::vec3 target = cameraObject->transform()->position() + glm::vec3(0.0f, 0.0f, -0.1f);
    // At 20 units per second one tick would carry the camera 0.33 units, more than three times the
    // 0.1 that is left. The result must be cut off at the target and the speed dropped, or the
    // camera would swing past and come back.
    controller->SetCurrentVelocity(glm::vec3(0.0f, 0.0f, -20.0f));
    app->Step(1.0f / 60.0f);
    controller->Tick(1.0f / 60.0f);
    EXPECT_NEAR(glm::distance(cameraObject->transform()->position(), target), 0.0f, 1e-5f);
    EXPECT_EQ(controller->CurrentVelocity(), glm::vec3(0.0f));
}

TEST_F(CameraRig, FollowingAnObjectChasesItWithTheGain)
{
    GameObject* target = GameObject::Create("Target");
    target->transform()->SetPosition(glm::vec3(4.0f, 0.0f, 0.0f));
    focus->FollowObject(target);
    controller->TickPhysics(0.02f);
    // Distance 4 times the follow speed of 2 gives 8, directed along x toward the target.
    EXPECT_NEAR(glm::length(body->velocity()), 8.0f, 1e-5f);
    EXPECT_NEAR(body->velocity().x, 8.0f, 1e-5f);

    // A followed object that was destroyed counts as none.
    body->SetVelocity(glm::vec3(1.0f, 0.0f, 0.0f));
    // The step after this lets the destruction take effect. From then on the tick must leave the
    // velocity alone, neither chasing the old position nor braking.
    platform::engine::Destroy(target);
    Step();
    controller->TickPhysics(0.02f);
    EXPECT_EQ(focus->FollowingObject(), nullptr);
    EXPECT_EQ(body->velocity(), glm::vec3(1.0f, 0.0f, 0.0f));
}

TEST_F(CameraRig, FocusOnPointPutsTheCameraOverThePointAtOnce)
{
    body->SetVelocity(glm::vec3(3.0f, 0.0f, 0.0f));
    // Checked without a tick afterwards, so the jump bypasses the smoothing. The velocity set
    // before must be cleared, or the focus would drift away from the point it was just given.
    controller->FocusOnPoint(glm::vec3(20.0f, 0.0f, 7.0f));
    const auto centre = controller->CalculateFocusPointInPlane();
    // The point is meaningful only if the view meets the plane, so this has to hold before it is
    // compared.
    ASSERT_TRUE(centre.found);
    EXPECT_NEAR(glm::distance(centre.point, glm::vec3(20.0f, 0.0f, 7.0f)), 0.0f, 1e-4f);
    EXPECT_EQ(body->velocity(), glm::vec3(0.0f));
}

TEST_F(CameraRig, ASwipeOverTheInterfaceOrWithTwoFingersMovesNothing)
{
    auto& pointer = platform::gestures::InterfacePointer::Current();
    // Reports one hit for any position, which makes every touch count as lying over the interface.
    pointer.raycast = [](glm::vec2, std::vector<platform::ui::RaycastResult>& results) {
        results.push_back(platform::ui::RaycastResult{});
    };
    StartValidSwipe();
    Gestures::Current().RaiseSwipe(SwipeInfo{{100, 100}, {300, 300}, 1});
    controller->TickPhysics(0.02f);
    EXPECT_EQ(input->CurrentState(), CameraGestureInput::eState::NONE);
    EXPECT_EQ(body->velocity(), glm::vec3(0.0f));

    // Takes the override away, so the next swipe may start; the pointer object is shared and not
    // owned by this test.
    pointer.raycast = nullptr;
    StartValidSwipe();
    // Read after the swipe has started, so that the comparison below sees only what the move
    // itself changes.
    const glm::vec3 target = input->TargetPosition();
    // The last value is the number of fingers. The swipe is already under way, so it is this move
    // that gets ignored, not the start.
    Gestures::Current().RaiseSwipe(SwipeInfo{{100, 100}, {300, 300}, 2});
    EXPECT_EQ(input->TargetPosition(), target);
    controller->TickPhysics(0.02f);
    EXPECT_EQ(body->velocity(), glm::vec3(0.0f));

    // One finger moves the ground under it.
    Gestures::Current().RaiseSwipe(SwipeInfo{{100, 100}, {300, 300}, 1});
    EXPECT_NE(input->TargetPosition(), target);
}

TEST_F(CameraRig, AReleasedSwipeGlidesOnAndStopsExactlyBelowTheThreshold)
{
    StartValidSwipe();
    Gestures::Current().RaiseSwipeEnd(SwipeInfo{});
    ASSERT_EQ(input->CurrentState(), CameraGestureInput::eState::SWIPE_INERTIA);
    // Set after the release, so that the glide begins from a known speed of 1.
    body->SetVelocity(glm::vec3(1.0f, 0.0f, 0.0f));
    // Each physics tick keeps 0.9 of the speed. After 43 ticks about 0.0108 is left and the glide
    // goes on; the 44th brings it to about 0.0097, below the threshold.
    for (int step = 1; step <= 43; ++step) input->OnPhysicsTicked(0.02f);
    EXPECT_NEAR(body->velocity().x, std::pow(0.9f, 43.0f), 1e-5f);
    EXPECT_EQ(input->CurrentState(), CameraGestureInput::eState::SWIPE_INERTIA);
    input->OnPhysicsTicked(0.02f);
    // Exactly zero, not merely small: multiplying by 0.9 alone would never bring the body to rest.
    EXPECT_EQ(body->velocity(), glm::vec3(0.0f));
    EXPECT_EQ(input->CurrentState(), CameraGestureInput::eState::NONE);
    EXPECT_FALSE(input->IsMoving());
}

TEST_F(CameraRig, APinchDuringTheGlideStopsItAtOnce)
{
    StartValidSwipe();
    Gestures::Current().RaiseSwipeEnd(SwipeInfo{});
    body->SetVelocity(glm::vec3(1.0f, 0.0f, 0.0f));
    Gestures::Current().RaisePinch(PinchInfo{});
    // No physics tick has run since the pinch, so the gesture handler itself stops the body.
    EXPECT_EQ(body->velocity(), glm::vec3(0.0f));
    EXPECT_EQ(input->CurrentState(), CameraGestureInput::eState::PINCH);
}

TEST_F(CameraRig, PinchInMovesAwayAndPinchOutComesCloser)
{
    struct Case {
        bool in;
        float expected;
    };
    for (const Case& c : {Case{true, 1.0f}, Case{false, 0.0f}}) {
        // Starting from the middle leaves room in both directions, and the pinch is large enough
        // to reach the limit either way. Pinching in ends at 1, the far distance, and pinching out
        // at 0, the near one.
        controller->SetZoomFactor(0.5f);
        app->Step(0.1f);
        Gestures::Current().RaisePinch(PinchInfo{});
        const PinchInfo pinch{{0, 0}, 0, 100};
        if (c.in) Gestures::Current().RaisePinchIn(pinch);
        else Gestures::Current().RaisePinchOut(pinch);
        // Ending the pinch returns the input to NONE, so the second case begins from the same
        // state as the first.
        Gestures::Current().RaisePinchEnd(PinchInfo{});
        EXPECT_FLOAT_EQ(controller->ZoomFactor(), c.expected) << (c.in ? "in" : "out");
        EXPECT_EQ(input->CurrentState(), CameraGestureInput::eState::NONE);
    }
}

TEST_F(CameraRig, ADisabledInputKeepsItsSwipeStateAndIgnoresGestures)
{
    StartValidSwipe();
    // Disabling does not reset the state; it stays at SWIPE and the later pinch cannot change it.
    input->Disable();
    EXPECT_EQ(input->CurrentState(), CameraGestureInput::eState::SWIPE);
    Gestures::Current().RaisePinch(PinchInfo{});
    EXPECT_EQ(input->CurrentState(), CameraGestureInput::eState::SWIPE);
    // The physics step does not reach a disabled input.
    controller->TickPhysics(0.02f);
    EXPECT_EQ(body->velocity(), glm::vec3(0.0f));
}

// The service over the same rig, with three limits children.
class CameraServiceTest : public CameraRig {
protected:
    std::shared_ptr<scene::CameraService> service;
    GameObject* limits = nullptr;
    // The rig must exist first, because the service is given its controller and camera. The limits
    // object gets its children before it is injected.
    void SetUp() override
    {
        CameraRig::SetUp();
        limits = GameObject::Create("CameraLimits");
        // The order matters, as the limits are chosen by child index: district 1 uses the first
        // child.
        for (const char* name : {"Limits_01", "Limits_02", "Limits_03"}) GameObject::Create(name, limits->transform());
        service = std::make_shared<scene::CameraService>(controller, camera, nullptr);
        auto container = platform::di::Container::Create();
        container->Bind<GameObject>().FromInstance(limits);
        service->Inject(*container);
    }
    // Takes one sample after each frame, so element i belongs to the time (i + 1) / 60. At 1.2 s
    // there are 72 samples, enough to run past a one-second tween and see its final value.
    std::vector<float> ZoomOver(float seconds)
    {
        std::vector<float> values;
        for (int i = 0; i < static_cast<int>(seconds * 60.0f); ++i) {
            Step();
            values.push_back(service->ZoomFactor());
        }
        return values;
    }
};

TEST_F(CameraServiceTest, ZoomToEasesOutBackAndClampsTheOvershoot)
{
    service->SetZoomFactor(0.0f);
    service->ZoomTo(1.5f, 1.0f);
    auto values = ZoomOver(1.2f);
    // The goal of 1.5 lies outside the range and the easing overshoots on top of that, yet no
    // frame may show more than 1.
    EXPECT_LE(*std::max_element(values.begin(), values.end()), 1.0f);
    EXPECT_FLOAT_EQ(values.back(), 1.0f);

    service->SetZoomFactor(0.0f);
    service->ZoomTo(0.5f, 1.0f);
    values = ZoomOver(1.2f);
    const auto peak = std::max_element(values.begin(), values.end());
    // The back easing overshoots by a tenth of the way: from 0 to 0.5 it peaks near 0.55, at about
    // 0.58 of the duration, and then settles on 0.5.
    EXPECT_NEAR(*peak, 0.55f, 2e-3f);
    EXPECT_NEAR((peak - values.begin() + 1) / 60.0f, 0.58f, 0.03f);
    EXPECT_FLOAT_EQ(values.back(), 0.5f);

    // Two tweens: the later one's value stands.
    service->SetZoomFactor(0.0f);
    service->ZoomTo(0.2f, 1.0f);
    service->ZoomTo(0.8f, 1.0f);
    values = ZoomOver(1.2f);
    EXPECT_FLOAT_EQ(values.back(), 0.8f);
    // Element 30 lies about halfway through. The tween toward 0.2 peaks near 0.22, so a value
    // above 0.5 can only come from the one toward 0.8.
    EXPECT_GT(values[30], 0.5f);
}

TEST(CameraServiceWithoutRig, ZoomToWithoutAControllerLogsAndTweensNothing)
{
    // Locals are destroyed in reverse order, so the application goes before the log capture and
    // the folder it was set up with.
    scenetest::TempFolder data;
    platform::engine::LogCapture log;
    platform::engine::Application app(scenetest::QuietOptions(data));
    scene::CameraService service(nullptr, nullptr, nullptr);
    service.ZoomTo(0.5f, 1.0f);
    EXPECT_TRUE(log.Contains("WorldCameraZoom is null."));
    // Without a controller the service reports 0 instead of reading through the null pointer.
    EXPECT_FLOAT_EQ(service.ZoomFactor(), 0.0f);
}

TEST_F(CameraServiceTest, RefreshLimitsKeepsExactlyOneChildActive)
{
    struct Case {
        int district, active;
    };
    // The child index is the district minus one, held within the children that exist: 5 ends at
    // the last one, 2, and 0 at the first. The order jumps about, so each call must also switch
    // off the child chosen before.
    for (const Case& c : {Case{1, 0}, Case{5, 2}, Case{0, 0}, Case{2, 1}}) {
        service->RefreshLimits(c.district);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(limits->transform()->GetChild(i)->gameObject()->activeSelf(), i == c.active)
                << "district " << c.district << " child " << i;
    }
}

TEST_F(CameraServiceTest, LockAndUnlock)
{
    GameObject* element = GameObject::Create("Element");
    service->LockOnElement(element);
    // Locking on an element turns the gestures off, so that a swipe cannot pull the camera away
    // from what it follows.
    EXPECT_FALSE(input->IsEnabled());
    EXPECT_EQ(service->ElementLockedOn(), element);
    // A lock keeps what is followed.
    service->Lock();
    EXPECT_EQ(focus->FollowingObject(), element);
    // Undoes both parts of the lock: the input comes back on and the followed object is forgotten.
    service->Unlock();
    EXPECT_TRUE(input->IsEnabled());
    EXPECT_EQ(focus->FollowingObject(), nullptr);
    EXPECT_EQ(service->ElementLockedOn(), nullptr);
    // Locking on nothing follows nothing, keeps the velocity and leaves the input off.
    body->SetVelocity(glm::vec3(2.0f, 0.0f, 0.0f));
    // Null still counts as a lock, so the input must be turned on again with Unlock.
    service->LockOnElement(nullptr);
    EXPECT_FALSE(input->IsEnabled());
    EXPECT_EQ(body->velocity(), glm::vec3(2.0f, 0.0f, 0.0f));
}

TEST_F(CameraServiceTest, TheCameraInstallerBindsTheServiceOverTheRigWithItsLimits)
{
    auto* installer = GameObject::Create("GameContext")->AddComponent<scene::CameraGameInstaller>();
    // The references are filled in before Install, which reads them to build the service. The
    // limits are passed as a handle, not as a pointer.
    installer->worldCameraController = controller;
    installer->worldCamera = camera;
    installer->limitsContainer = limits->handle();
    auto container = platform::di::Container::Create();
    container->Install(*installer);
    // Resolved by its interface, then cast to the concrete class to reach the controller and the
    // camera it was built with.
    auto bound = std::dynamic_pointer_cast<scene::CameraService>(container->Resolve<scene::ICameraService>());
    ASSERT_NE(bound, nullptr);
    EXPECT_EQ(bound->Controller(), controller);
    EXPECT_EQ(bound->WorldCamera(), camera);
    // District 3 activates child index 2, which shows that the limits object reached the service
    // through the installer's binding.
    bound->RefreshLimits(3);
    EXPECT_TRUE(limits->transform()->GetChild(2)->gameObject()->activeSelf());
    // The rig's controller and the limits answer the camera service alone.
    EXPECT_EQ(container->TryResolve<scene::CameraController>(), nullptr);
}

} // namespace
