/*
 * Declares the state that gesture handlers and physics ticks share: the handlers choose a state
 * and a target, and OnPhysicsTicked reads both to set the focus body's velocity. JsonFields covers
 * the settings and the base's fields, while the running state starts from the defaults below.
 */
#pragma once

#include <array>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "platform/engine/Event.h"
#include "platform/engine/Rigidbody.h"
#include "platform/gestures/Gestures.h"
#include "platform/ui/PointerEventData.h"
#include "scene/camera/CameraInput.h"

namespace scene {

// The camera input of the city: a one-finger swipe pans the focus point and glides on with inertia
// after the finger lifts; a pinch zooms. Touches that start over the interface move nothing.
class CameraGestureInput : public CameraInput {
public:
    // A lifted finger takes SWIPE to SWIPE_INERTIA, and a slow enough glide or the end of a pinch
    // leads to NONE. In NONE and PINCH the physics tick doesn't touch the body.
    enum class eState { NONE = 0, SWIPE = 1, SWIPE_INERTIA = 2, PINCH = 3 };

    // Gain from the distance to the target to the body's speed.
    float _movementSpeed = 5.0f;
    float _zoomSpeed = 0.05f;
    // Share of the velocity lost per unit of time during the glide; higher values stop it sooner.
    float _innertiaReduction = 5.0f;
    bool _showLogs = false;

    glm::vec3 CurrentPosition() const;
    eState CurrentState() const { return _currentState; }
    bool IsSwipeValid() const { return _isSwipeValid; }
    bool IsMoving() const { return _isMoving; }
    bool IsZooming() const { return _isZooming; }
    const glm::vec3& TargetPosition() const { return _targetPosition; }

    void OnInputEnabled() override;
    void OnInputDisabled() override;
    void OnDispose() override;
    void OnInitialize() override;
    void OnTicked(float deltaTime) override;
    void OnPhysicsTicked(float fixedDeltaTime) override;

    void OnSwipeStart(const platform::gestures::SwipeInfo& swipe);
    void OnSwipe(const platform::gestures::SwipeInfo& swipe);
    void OnSwipeEnd(const platform::gestures::SwipeInfo& swipe);
    void OnPinch(const platform::gestures::PinchInfo& pinch);
    void OnPinchIn(const platform::gestures::PinchInfo& pinch);
    void OnPinchOut(const platform::gestures::PinchInfo& pinch);
    void OnPinchEnd(const platform::gestures::PinchInfo& pinch);

    void FinishIntertia();
    bool IsPointerOverUI(const glm::vec2& screenPosition);

    void OnDestroy() override;

    static void JsonFields(platform::json::FieldList<CameraGestureInput>& f)
    {
        // Brings in the cameraController handle, without which the handlers have nothing to move.
        f.template Base<CameraInput>();
        f.Field("_movementSpeed", &CameraGestureInput::_movementSpeed);
        f.Field("_zoomSpeed", &CameraGestureInput::_zoomSpeed);
        f.Field("_innertiaReduction", &CameraGestureInput::_innertiaReduction);
        f.Field("_showLogs", &CameraGestureInput::_showLogs);
    }

private:
    void Unsubscribe();
    platform::engine::Rigidbody* FocusBody() const;

    bool _isSwipeValid = false;
    // Stays true through the glide after a swipe, until FinishIntertia clears it.
    bool _isMoving = false;
    bool _isZooming = false;
    std::vector<platform::ui::RaycastResult> _raycastCache;
    eState _currentState = eState::NONE;
    glm::vec3 _targetPosition{0.0f};
    // Index 0 holds the previous position of the finger and index 1 the current one; _planePoints
    // holds the same pair cast onto the plane.
    std::array<glm::vec2, 2> _screenPoints{};
    std::array<glm::vec3, 2> _planePoints{};

    // Not owned. Non-null exactly while the handlers are attached, which is also when the ids
    // below are meaningful.
    platform::gestures::Gestures* _gestures = nullptr;
    platform::engine::Event<const platform::gestures::SwipeInfo&>::Id _swipeStartId = 0, _swipeId = 0, _swipeEndId = 0;
    platform::engine::Event<const platform::gestures::PinchInfo&>::Id _pinchInId = 0, _pinchOutId = 0, _pinchId = 0,
                                                                        _pinchEndId = 0;
};

} // namespace scene
