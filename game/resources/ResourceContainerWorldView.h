#pragma once

#include "game/resources/IResourceContainerView.h"
#include "game/resources/eResourceType.h"
#include "platform/di/IInjectable.h"
#include "platform/di/Need.h"
#include "platform/engine/Animator.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Transform.h"
#include "platform/json/FieldList.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"

#include <memory>
#include <string>

namespace platform::engine {
class Camera;
class Culture;
}

namespace scene {
class ICameraService;
}

namespace game::resources {

// The bar with a number shown above a station, a unit or a burning fire. The number is the amount
// rounded up and the bar the fill of the last unit. The fill bar is a child scaled along x, since the
// toolkit has no fill image yet.
class ResourceContainerWorldView : public platform::engine::Component,
                                   public IResourceContainerView,
                                   public platform::di::IInjectable {
public:
    // Below this amount the container counts as empty for the view.
    static constexpr float ZERO_OFFSET = 0.01f;

    static platform::di::NeedList Needs();
    void Inject(platform::di::Container& container) override;

    static void JsonFields(platform::json::FieldList<ResourceContainerWorldView>& f);

    glm::vec3 Position() const override;
    void SetPosition(const glm::vec3& position) override;
    float Scale() const override { return _scale; }
    void SetScale(float value) override;
    bool HideOnEmpty() const override { return _autoHide; }
    void SetHideOnEmpty(bool hide) override { _autoHide = hide; }
    void Show(IResourceContainerController& container) override;

    void OnCapacityChanged(IResourceContainerController& container, float delta) override;
    void OnResourceAdded(IResourceContainerController& container, float amount) override;
    void OnResourceSubstracted(IResourceContainerController& container, float amount) override;
    void OnDeltaPerSecondChanged(IResourceContainerController&, float) override {}
    void OnTransferOvertimeStarted(IResourceContainerController&, IResourceContainerController&) override {}
    void OnTransferOvertimeFinished(IResourceContainerController&, IResourceContainerController&) override {}
    void OnContainerBecomesFull(IResourceContainerController&) override {}
    void OnContainerNoLongerFull(IResourceContainerController&) override {}
    void OnContainerBecomesEmpty(IResourceContainerController&) override {}
    void OnContainerNoLongerEmpty(IResourceContainerController&) override {}

    eResourceType Type() const { return type; }
    bool IsVisible() const { return _isVisible; }
    // What the view shows now.
    const std::string& ShownText() const { return _shownText; }
    float ShownFill() const { return _shownFill; }
    // The camera the canvas is drawn with (given at Show).
    platform::engine::Camera* CanvasCamera() const { return _canvasCamera; }

    platform::engine::Handle<platform::ui::Canvas> canvas;
    platform::engine::Handle<platform::engine::Animator> _animator;
    platform::engine::Handle<platform::engine::Transform> _fill;
    platform::engine::Handle<platform::ui::Text> _label;
    bool _autoHide = true;
    eResourceType type = eResourceType::None;
    float _scale = 1.0f;
    bool _isVisible = false;

private:
    void ShowAmount(float amount);
    void SetVisible(bool visible);

    std::shared_ptr<scene::ICameraService> _cameraService;
    platform::engine::Camera* _canvasCamera = nullptr;
    std::string _shownText;
    float _shownFill = -1.0f;
    // The whole number and culture the text was written for (none yet).
    float _shownWhole = -1.0f;
    const platform::engine::Culture* _shownCulture = nullptr;
};

} // namespace game::resources
