#include "game/resources/ResourceContainerWorldView.h"

#include "platform/engine/Culture.h"
#include "platform/engine/NumberFormat.h"

#include "game/resources/IResourceContainerController.h"
#include "meta/formats/Formats.h"
#include "platform/di/Container.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/HandleFields.h"
#include "scene/ICameraService.h"

namespace game::resources {

namespace {
constexpr const char* kIsVisible = "IsVisible";
}

platform::di::NeedList ResourceContainerWorldView::Needs()
{
    return {platform::di::Need::Optional<scene::ICameraService>()};
}

void ResourceContainerWorldView::Inject(platform::di::Container& container)
{
    _cameraService = container.TryResolve<scene::ICameraService>();
}

// `type` is not a content field: it is the container's, set by Show (and "type" names the component in
// content files).
void ResourceContainerWorldView::JsonFields(platform::json::FieldList<ResourceContainerWorldView>& f)
{
    f.Field("canvas", &ResourceContainerWorldView::canvas);
    f.Field("_animator", &ResourceContainerWorldView::_animator);
    f.Field("_fill", &ResourceContainerWorldView::_fill);
    f.Field("_label", &ResourceContainerWorldView::_label);
    f.Field("_autoHide", &ResourceContainerWorldView::_autoHide);
    f.Field("_scale", &ResourceContainerWorldView::_scale);
    f.Field("_isVisible", &ResourceContainerWorldView::_isVisible);
}

glm::vec3 ResourceContainerWorldView::Position() const { return transform()->position(); }

void ResourceContainerWorldView::SetPosition(const glm::vec3& position) { transform()->SetPosition(position); }

void ResourceContainerWorldView::SetScale(float value)
{
    // Relative to the template's own scale; a previous scale of 0 would lose it, so it is never divided by.
    platform::engine::Transform* t = transform();
    glm::vec3 scale = t->localScale();
    if (_scale != 0.0f) scale /= _scale;
    t->SetLocalScale(scale * value);
    _scale = value;
}

void ResourceContainerWorldView::Show(IResourceContainerController& container)
{
    _canvasCamera = _cameraService ? _cameraService->WorldCamera() : nullptr;
    type = static_cast<eResourceType>(container.ResourceType());
    ShowAmount(container.Amount());
    SetVisible(true);
}

void ResourceContainerWorldView::OnCapacityChanged(IResourceContainerController& container, float)
{
    ShowAmount(container.Amount());
}

void ResourceContainerWorldView::OnResourceAdded(IResourceContainerController& container, float)
{
    if (container.Amount() >= ZERO_OFFSET && !_isVisible) SetVisible(true);
    ShowAmount(container.Amount());
}

void ResourceContainerWorldView::OnResourceSubstracted(IResourceContainerController& container, float)
{
    if (_autoHide && container.Amount() < ZERO_OFFSET && _isVisible) {
        SetVisible(false);
        return;
    }
    ShowAmount(container.Amount());
}

void ResourceContainerWorldView::ShowAmount(float amount)
{
    float whole = 0.0f;
    float fill = 0.0f;
    meta::Formats::ToFillableContainerParts(amount, whole, fill);
    // A fire that shrinks a little each frame keeps its whole number for many frames: the text is only
    // written again when that number or the culture changes, and a steady view writes nothing.
    const platform::engine::Culture* culture = &platform::engine::Culture::Current();
    if (whole != _shownWhole || culture != _shownCulture) {
        _shownWhole = whole;
        _shownCulture = culture;
        std::string text = platform::engine::NumberFormat::Format(whole, "N0", *culture);
        if (text != _shownText) {
            _shownText = std::move(text);
            if (platform::ui::Text* label = _label.get()) label->text = _shownText;
        }
    }
    if (fill != _shownFill) {
        _shownFill = fill;
        if (platform::engine::Transform* bar = _fill.get()) {
            glm::vec3 scale = bar->localScale();
            scale.x = fill;
            bar->SetLocalScale(scale);
        }
    }
}

void ResourceContainerWorldView::SetVisible(bool visible)
{
    _isVisible = visible;
    if (platform::engine::Animator* animator = _animator.get()) animator->SetBool(kIsVisible, visible);
}

} // namespace game::resources
