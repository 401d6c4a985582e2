/*
 * Converts points between world, viewport and screen space, builds rays from them, and keeps the
 * list of an application's cameras. Awake adds a camera to a list held as an application service,
 * and main and allCameras read that list back through Live. Viewport space is the middle step:
 * screen conversions need the target size and the viewport rectangle, world conversions need the
 * transform, the aspect and the lens settings. Both sides measure the target through TargetSize,
 * so they agree on which surface is in use.
 */
#include "platform/engine/Camera.h"
#include "platform/engine/Screen.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include <glm/gtc/quaternion.hpp>

#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/engine/RenderTexture.h"
#include "platform/engine/Transform.h"

namespace platform::engine {

namespace {

// The cameras of one application, in wake order.
struct CameraList {
    std::vector<Handle<Camera>> cameras;

    // Collects the cameras that are enabled on active objects. A disabled camera is skipped but
    // keeps its entry, so enabling it again does not change its place in wake order.
    std::vector<Camera*> Live()
    {
        std::vector<Camera*> out;
        bool dead = false;
        for (auto& h : cameras) {
            Camera* c = h.get();
            if (!c)
                dead = true;
            else if (c->isActiveAndEnabled())
                out.push_back(c);
        }
        // Dead handles are erased after the loop, because erasing inside it would invalidate the
        // iteration.
        if (dead)
            std::erase_if(cameras, [](const Handle<Camera>& h) { return h.get() == nullptr; });
        return out;
    }
};

// Lookups pass false for `create`, so asking for cameras before one has woken yields null and
// installs no empty service.
CameraList* ListOf(Application* app, bool create)
{
    if (!app)
        return nullptr;
    if (CameraList* list = app->GetService<CameraList>())
        return list;
    if (!create)
        return nullptr;
    app->SetService<CameraList>(std::make_shared<CameraList>());
    return app->GetService<CameraList>();
}

// Depth used instead of 0 so a point in the camera's own plane still projects somewhere.
constexpr float kMinDepth = 1e-6f;

} // namespace

// _registered is left out on purpose: the copy starts unregistered, so its own Awake lists it.
// Copying a true flag would make Awake return early and leave the copy out of main and allCameras.
// The render texture is shared with the source, not duplicated.
Camera::Camera(const Camera& other)
    : Component(other),
      _orthographic(other._orthographic),
      _fieldOfView(other._fieldOfView),
      _orthographicSize(other._orthographicSize),
      _nearClipPlane(other._nearClipPlane),
      _farClipPlane(other._farClipPlane),
      _rect(other._rect),
      _isMain(other._isMain),
      _depth(other._depth),
      _cullingMask(other._cullingMask),
      _targetTexture(other._targetTexture),
      _targetSize(other._targetSize),
      _aspect(other._aspect)
{
}

void Camera::Awake()
{
    if (_registered)
        return;
    if (CameraList* list = ListOf(Application::TryCurrent(), true)) {
        list->cameras.push_back(Handle<Camera>::From(this));
        // Set only after the camera is listed, so an Awake with no current application leaves a
        // later one free to register.
        _registered = true;
    }
}

Camera* Camera::main()
{
    CameraList* list = ListOf(Application::TryCurrent(), false);
    if (!list)
        return nullptr;
    for (Camera* c : list->Live())
        if (c->_isMain)
            return c;
    return nullptr;
}

std::vector<Camera*> Camera::allCameras()
{
    CameraList* list = ListOf(Application::TryCurrent(), false);
    return list ? list->Live() : std::vector<Camera*>{};
}

void Camera::SetTargetTexture(int width, int height)
{
    // Negative sizes become 0. While a render texture is set, its own size takes precedence over
    // this one.
    _targetSize = glm::ivec2(std::max(0, width), std::max(0, height));
}

std::optional<glm::ivec2> Camera::targetTextureSize() const
{
    if (_targetTexture)
        return glm::ivec2(_targetTexture->width(), _targetTexture->height());
    return _targetSize;
}

// Picks the first size available: render texture, recorded size, screen, then a fixed portrait
// size when no application is current.
glm::vec2 Camera::TargetSize() const
{
    if (auto size = targetTextureSize())
        return glm::vec2(*size);
    if (Application::TryCurrent())
        return glm::vec2(static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
    return glm::vec2(1080.0f, 1920.0f);
}

int Camera::pixelWidth() const
{
    // Rounds to the nearest pixel: a width of 0.333 on a 1080 pixel target is 359.64, giving 360.
    return static_cast<int>(std::lround(TargetSize().x * _rect.width));
}

int Camera::pixelHeight() const
{
    return static_cast<int>(std::lround(TargetSize().y * _rect.height));
}

float Camera::aspect() const
{
    if (_aspect)
        return *_aspect;
    // Uses the unrounded rectangle: a full 1080 by 1920 target gives 0.5625. A rectangle without
    // height gives 1, avoiding a division by zero.
    const glm::vec2 size = TargetSize();
    const float w = size.x * _rect.width;
    const float h = size.y * _rect.height;
    return h > 0.0f ? w / h : 1.0f;
}

glm::vec3 Camera::Position() const
{
    return transform() ? transform()->position() : glm::vec3(0.0f);
}

glm::quat Camera::Rotation() const
{
    return transform() ? transform()->rotation() : glm::quat(1, 0, 0, 0);
}

glm::vec3 Camera::WorldToViewportPoint(const glm::vec3& world) const
{
    // Undoes the camera's translation, then its rotation, which leaves z as the depth along
    // forward.
    const glm::vec3 local = glm::inverse(Rotation()) * (world - Position());
    const float a = aspect();
    if (_orthographic) {
        const float halfH = _orthographicSize;
        const float halfW = halfH * a;
        return glm::vec3(0.5f + local.x / (2.0f * halfW), 0.5f + local.y / (2.0f * halfH), local.z);
    }
    // Half the view's height at depth 1. At 60 degrees it is about 0.577, so at depth 10 a point
    // 5.77 above the axis lands at viewport y 1.
    const float t = std::tan(glm::radians(_fieldOfView) * 0.5f);
    float depth = local.z;
    // Only the divisor is kept away from zero, with its sign; the returned z stays the true depth.
    if (std::abs(depth) < kMinDepth)
        depth = depth < 0.0f ? -kMinDepth : kMinDepth;
    return glm::vec3(0.5f + local.x / (2.0f * depth * t * a), 0.5f + local.y / (2.0f * depth * t), local.z);
}

// Inverse of WorldToViewportPoint, with v.z as the depth. In perspective the offsets scale with
// that depth, so a depth of 0 gives the camera's position whatever x and y are.
glm::vec3 Camera::ViewportToWorldPoint(const glm::vec3& v) const
{
    const float a = aspect();
    glm::vec3 local;
    if (_orthographic) {
        const float halfH = _orthographicSize;
        const float halfW = halfH * a;
        local = glm::vec3((v.x - 0.5f) * 2.0f * halfW, (v.y - 0.5f) * 2.0f * halfH, v.z);
    } else {
        const float t = std::tan(glm::radians(_fieldOfView) * 0.5f);
        local = glm::vec3((v.x - 0.5f) * 2.0f * v.z * t * a, (v.y - 0.5f) * 2.0f * v.z * t, v.z);
    }
    return Position() + Rotation() * local;
}

// Measures from the rectangle's corner, not the target's. With x and width both 0.5 on a 1080
// pixel target, screen x 810 becomes (810 - 540) / 540 = 0.5. An empty rectangle maps to 0.
glm::vec3 Camera::ScreenToViewportPoint(const glm::vec3& s) const
{
    const glm::vec2 size = TargetSize();
    const float w = size.x * _rect.width;
    const float h = size.y * _rect.height;
    const float x0 = size.x * _rect.x;
    const float y0 = size.y * _rect.y;
    return glm::vec3(w > 0.0f ? (s.x - x0) / w : 0.0f, h > 0.0f ? (s.y - y0) / h : 0.0f, s.z);
}

glm::vec3 Camera::ViewportToScreenPoint(const glm::vec3& v) const
{
    const glm::vec2 size = TargetSize();
    return glm::vec3(size.x * (_rect.x + v.x * _rect.width), size.y * (_rect.y + v.y * _rect.height), v.z);
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& world) const
{
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}

glm::vec3 Camera::ScreenToWorldPoint(const glm::vec3& screen) const
{
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

// The z of `v` is ignored. The perspective direction is the view-space point at depth 1, turned
// into world space.
Ray Camera::ViewportPointToRay(const glm::vec3& v) const
{
    const glm::quat r = Rotation();
    if (_orthographic) {
        const glm::vec3 origin = ViewportToWorldPoint(glm::vec3(v.x, v.y, _nearClipPlane));
        return Ray(origin, r * glm::vec3(0, 0, 1));
    }
    const float t = std::tan(glm::radians(_fieldOfView) * 0.5f);
    const glm::vec3 dir((v.x - 0.5f) * 2.0f * t * aspect(), (v.y - 0.5f) * 2.0f * t, 1.0f);
    return Ray(Position(), r * dir);
}

Ray Camera::ScreenPointToRay(const glm::vec3& screen) const
{
    return ViewportPointToRay(ScreenToViewportPoint(screen));
}

} // namespace platform::engine
