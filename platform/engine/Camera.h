#pragma once

#include <memory>
#include <optional>
#include <vector>

#include <glm/glm.hpp>

#include "platform/engine/Component.h"
#include "platform/engine/PhysicsTypes.h"

namespace platform::json {
template <class T>
class FieldList;
} // namespace platform::json

namespace platform::engine {

// A normalised rectangle of the screen (x, y from the bottom left; width, height).
struct ViewportRect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 1.0f;
    float height = 1.0f;

    static void JsonFields(platform::json::FieldList<ViewportRect>& f);
};

// A camera. Nothing is rendered; it converts between world, viewport and screen space and casts
// rays. Screen pixels start at the bottom left with y up; viewport (0,0)..(1,1) covers the
// camera's viewport rectangle. The z of a screen or viewport point is the depth along the
// camera's forward axis from its position. Perspective rays start at the camera; orthographic
// rays start on the near plane and run along forward.
class RenderTexture;

class Camera : public Component {
public:
    Camera() = default;
    Camera(const Camera& other);

    void Awake() override;

    // The first enabled camera (on an active object) flagged as main, in wake order; null when none.
    static Camera* main();
    // Every enabled camera on an active object, in wake order.
    static std::vector<Camera*> allCameras();

    bool orthographic() const { return _orthographic; }
    void SetOrthographic(bool ortho) { _orthographic = ortho; }
    // Vertical field of view in degrees (perspective).
    float fieldOfView() const { return _fieldOfView; }
    void SetFieldOfView(float degrees) { _fieldOfView = degrees; }
    // Half the view's height in world units (orthographic).
    float orthographicSize() const { return _orthographicSize; }
    void SetOrthographicSize(float size) { _orthographicSize = size; }
    float nearClipPlane() const { return _nearClipPlane; }
    void SetNearClipPlane(float d) { _nearClipPlane = d; }
    float farClipPlane() const { return _farClipPlane; }
    void SetFarClipPlane(float d) { _farClipPlane = d; }
    const ViewportRect& rect() const { return _rect; }
    void SetRect(const ViewportRect& r) { _rect = r; }
    bool isMain() const { return _isMain; }
    void SetMain(bool main) { _isMain = main; }
    float depth() const { return _depth; }
    void SetDepth(float d) { _depth = d; }
    int cullingMask() const { return _cullingMask; }
    void SetCullingMask(int mask) { _cullingMask = mask; }

    // The render target's size, recorded; without one the camera draws to the screen.
    void SetTargetTexture(int width, int height);
    void ClearTargetTexture()
    {
        _targetSize.reset();
        _targetTexture.reset();
    }
    // The texture's size as it is now when the camera targets a texture, else the recorded size.
    std::optional<glm::ivec2> targetTextureSize() const;

    // The render texture the camera draws into; null draws to the screen (or the recorded size).
    const std::shared_ptr<RenderTexture>& targetTexture() const { return _targetTexture; }
    void SetTargetTexture(std::shared_ptr<RenderTexture> texture) { _targetTexture = std::move(texture); }

    // Pixel size of the camera's rectangle on its target (the screen or the render target).
    int pixelWidth() const;
    int pixelHeight() const;
    // Width over height of the pixel rectangle, unless set.
    float aspect() const;
    void SetAspect(float aspect) { _aspect = aspect; }
    void ResetAspect() { _aspect.reset(); }

    glm::vec3 WorldToViewportPoint(const glm::vec3& world) const;
    glm::vec3 ViewportToWorldPoint(const glm::vec3& viewport) const;
    glm::vec3 WorldToScreenPoint(const glm::vec3& world) const;
    glm::vec3 ScreenToWorldPoint(const glm::vec3& screen) const;
    glm::vec3 ScreenToViewportPoint(const glm::vec3& screen) const;
    glm::vec3 ViewportToScreenPoint(const glm::vec3& viewport) const;
    Ray ViewportPointToRay(const glm::vec3& viewport) const;
    Ray ScreenPointToRay(const glm::vec3& screen) const;
    Ray ViewportPointToRay(const glm::vec2& viewport) const { return ViewportPointToRay(glm::vec3(viewport, 0.0f)); }
    Ray ScreenPointToRay(const glm::vec2& screen) const { return ScreenPointToRay(glm::vec3(screen, 0.0f)); }

    // Scene and template fields.
    static void JsonFields(platform::json::FieldList<Camera>& f);

    // Content fields.
    bool _orthographic = false;
    float _fieldOfView = 60.0f;
    float _orthographicSize = 5.0f;
    float _nearClipPlane = 0.3f;
    float _farClipPlane = 1000.0f;
    ViewportRect _rect;
    bool _isMain = false;
    float _depth = 0.0f;
    int _cullingMask = -1;
    std::shared_ptr<RenderTexture> _targetTexture;

private:
    glm::vec2 TargetSize() const;
    glm::vec3 Position() const;
    glm::quat Rotation() const;

    std::optional<glm::ivec2> _targetSize;
    std::optional<float> _aspect;
    bool _registered = false;
};

} // namespace platform::engine
