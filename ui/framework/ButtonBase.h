#pragma once

#include "platform/di/IInjectable.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Handle.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/json/FieldList.h"
#include "platform/tween/Sequence.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventHandlers.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/UiDump.h"

#include <memory>
#include <string>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

namespace kernel {
class ISoundService;
}

namespace ui {

// The interface's pressable button. It shrinks and darkens while pressed and springs back on release;
// a click needs the finger lifted over it without a drag. A drag that starts on it goes to the scroll
// view it sits in once the finger has moved half an inch. It answers the click interface with an empty
// handler so that the input filter's click test and callbacks apply to it; its own click comes from the
// release.
class ButtonBase : public platform::engine::Component,
                   public platform::di::IInjectable,
                   public platform::ui::IPointerDownHandler,
                   public platform::ui::IPointerUpHandler,
                   public platform::ui::IPointerEnterHandler,
                   public platform::ui::IPointerExitHandler,
                   public platform::ui::IPointerClickHandler,
                   public platform::ui::IBeginDragHandler,
                   public platform::ui::IDragHandler,
                   public platform::ui::IEndDragHandler,
                   public platform::ui::IUiDumpTags {
public:
    static constexpr float INCH_THRESHOLD = 0.5f;
    static constexpr float COLOR_FADE_DURATION = 0.1f;
    static constexpr const char* kDefaultSound = "ui_button_click";

    ButtonBase() = default;
    // A copy keeps the settings; listeners and running state belong to the original.
    ButtonBase(const ButtonBase& other);

    static platform::di::NeedList Needs();
    platform::di::NeedList GetNeeds() const override { return Needs(); }
    void Inject(platform::di::Container& container) override;

    platform::engine::Handle<platform::ui::Image> _background;
    bool _changeSprite = false;
    std::string _enabledSprite;
    std::string _disabledSprite;
    bool _changeColor = false;
    glm::vec4 _enabledColor{1.0f};
    glm::vec4 _disabledColor{1.0f};
    platform::engine::Handle<platform::engine::ParticleSystem> _onClickedFx;
    bool _useCustomSound = false;
    std::string _soundName;

    platform::engine::Event<> onClick;
    platform::engine::Event<> onClickReleased;
    std::shared_ptr<kernel::ISoundService> soundService;

    void Initialize();
    void Dispose();

    bool Interactable() const { return _isInteractable; }
    void SetInteractable(bool interactable);
    // The nearest canvas group's switch; true without one.
    bool IsParentCanvasInteractable() const;
    // Interactable itself and under an interactable group: what a press and a click need.
    bool IsInteractable() const { return _isInteractable && IsParentCanvasInteractable(); }
    void SetColorBackground(const glm::vec4& color);

    float TimeLastClick() const { return _timeLastClick; }
    bool IsPressedDown() const { return _isPressedDown; }
    bool IsPointerInside() const { return _isPointerInside; }
    bool IsDragging() const { return _isDraggin; }
    platform::ui::CanvasGroup* ParentCanvas() const { return _parentCanvas.get(); }
    platform::ui::ScrollRect* ParentScroll() const { return _parentScroll.get(); }
    bool IsHorizontalScroll() const { return _isHorizontalScroll; }
    bool IsVerticalScroll() const { return _isVerticalScroll; }
    const glm::vec4& OriginalColor() const { return _originalColor; }

    void OnPointerDown(platform::ui::PointerEventData& eventData) override;
    void OnPointerUp(platform::ui::PointerEventData& eventData) override;
    void OnPointerEnter(platform::ui::PointerEventData& eventData) override;
    void OnPointerExit(platform::ui::PointerEventData& eventData) override;
    void OnPointerClick(platform::ui::PointerEventData& /*eventData*/) override {}
    void OnDrag(platform::ui::PointerEventData& eventData) override;
    void OnBeginDrag(platform::ui::PointerEventData& /*eventData*/) override {}
    void OnEndDrag(platform::ui::PointerEventData& eventData) override;

    void OnDisable() override;
    // button, or button(disabled) when a press would be ignored.
    void AppendDumpTags(std::vector<std::string>& tags) const override
    {
        tags.emplace_back(IsInteractable() ? "button" : "button(disabled)");
    }

    static void JsonFields(platform::json::FieldList<ButtonBase>& f)
    {
        f.Field("_background", &ButtonBase::_background);
        f.Field("_changeSprite", &ButtonBase::_changeSprite);
        f.Field("_enabledSprite", &ButtonBase::_enabledSprite);
        f.Field("_disabledSprite", &ButtonBase::_disabledSprite);
        f.Field("_changeColor", &ButtonBase::_changeColor);
        f.Field("_enabledColor", &ButtonBase::_enabledColor);
        f.Field("_disabledColor", &ButtonBase::_disabledColor);
        f.Field("_onClickedFx", &ButtonBase::_onClickedFx);
        f.Field("_useCustomSound", &ButtonBase::_useCustomSound);
        f.Field("_soundName", &ButtonBase::_soundName);
    }

protected:
    virtual void InitializeInternal() {}
    virtual void DisposeInternal() {}
    virtual void StartDrag(platform::ui::PointerEventData& eventData);
    virtual void StartClick();
    virtual void ReleaseClick();
    virtual void ShowClickDownAnimation(float duration);
    virtual void ShowClickReleasedAnimation(float duration);
    virtual void ShowClickAnimation();
    virtual void OnClickDetected();
    virtual void OnInteractableSet();

    // The click effect and sound.
    void PlayClickFeedback();
    void StopScaleTweens();
    void ChangeBackgroundColor(const glm::vec4& color);

    bool _isPressedDown = false;
    bool _isPointerInside = false;
    float _timeLastClick = 0.0f;

private:
    platform::tween::Sequence _colorSequence;
    bool _isInteractable = true;
    glm::vec4 _originalColor{1.0f};
    bool _isDraggin = false;
    glm::vec2 _acumulatedDelta{0.0f};
    platform::engine::Handle<platform::ui::CanvasGroup> _parentCanvas;
    platform::engine::Handle<platform::ui::ScrollRect> _parentScroll;
    bool _isHorizontalScroll = false;
    bool _isVerticalScroll = false;
};

} // namespace ui
