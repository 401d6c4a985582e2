/*
 * Turns pointer events into a press, a release and possibly a click, with scale and colour tweens
 * as feedback, and hands drags over to a parent scroll rect. A press sets _isPressedDown; pointer
 * up, pointer exit, the start of a drag or a disable leads to ReleaseClick, which animates back
 * and then lets OnClickDetected decide whether it was a click. That decision reads
 * _isPointerInside and _isDraggin, so a handler that must not click changes its flag before
 * releasing. Initialize has to run first: it captures the resting colour and the parents.
 */
#include "ui/framework/ButtonBase.h"

#include "kernel/audio/ISoundService.h"
#include "platform/di/Container.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Time.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/TweenShortcuts.h"
#include "platform/tween/WidgetShortcuts.h"

#include <glm/geometric.hpp>

namespace ui {

using platform::engine::Handle;
using platform::tween::Ease;
using platform::tween::TweenManager;

namespace {
constexpr float kPressDuration = 0.2f;
constexpr float kPressedScale = 0.9f;
// "25 % darker": the colour's red, green and blue at three quarters, its alpha kept.
glm::vec4 Darker(const glm::vec4& c) { return {c.r * 0.75f, c.g * 0.75f, c.b * 0.75f, c.a}; }
} // namespace

// Takes over the set-up fields and the sound service only. Press and drag state, the cached
// parents and the colour sequence are left out, so a copy needs its own Initialize.
ButtonBase::ButtonBase(const ButtonBase& other)
    : Component(other),
      _background(other._background),
      _changeSprite(other._changeSprite),
      _enabledSprite(other._enabledSprite),
      _disabledSprite(other._disabledSprite),
      _changeColor(other._changeColor),
      _enabledColor(other._enabledColor),
      _disabledColor(other._disabledColor),
      _onClickedFx(other._onClickedFx),
      _useCustomSound(other._useCustomSound),
      _soundName(other._soundName),
      soundService(other.soundService)
{
}

platform::di::NeedList ButtonBase::Needs() { return {platform::di::Need::Optional<kernel::ISoundService>()}; }

void ButtonBase::Inject(platform::di::Container& container) { soundService = container.TryResolve<kernel::ISoundService>(); }

void ButtonBase::Initialize()
{
    // Read before OnInteractableSet below, which replaces it with the enabled colour when
    // _changeColor is set.
    if (auto* image = _background.get()) _originalColor = image->color;
    _parentCanvas = Handle<platform::ui::CanvasGroup>::From(GetComponentInParent<platform::ui::CanvasGroup>(true));
    auto* scroll = GetComponentInParent<platform::ui::ScrollRect>(true);
    _parentScroll = Handle<platform::ui::ScrollRect>::From(scroll);
    _isHorizontalScroll = scroll && scroll->horizontal;
    _isVerticalScroll = scroll && scroll->vertical;
    _isInteractable = true;
    OnInteractableSet();
    _isDraggin = false;
    _acumulatedDelta = glm::vec2(0.0f);
    InitializeInternal();
}

void ButtonBase::Dispose()
{
    // After this OnDrag finds no scroll rect and does nothing until Initialize looks the parents
    // up again.
    _parentCanvas = {};
    _parentScroll = {};
    _isHorizontalScroll = false;
    _isVerticalScroll = false;
    DisposeInternal();
}

void ButtonBase::SetInteractable(bool interactable)
{
    _isInteractable = interactable;
    OnInteractableSet();
}

bool ButtonBase::IsParentCanvasInteractable() const
{
    // A button with no canvas group above it counts as interactable here.
    const auto* group = _parentCanvas.get();
    return !group || group->interactable;
}

void ButtonBase::OnPointerDown(platform::ui::PointerEventData& eventData)
{
    eventData.Use();
    // A second pointer down during a press is ignored, so it neither restarts the animation nor
    // resets the drag distance.
    if (!IsInteractable() || _isPressedDown) return;
    _acumulatedDelta = glm::vec2(0.0f);
    StartClick();
}

void ButtonBase::OnPointerEnter(platform::ui::PointerEventData& eventData)
{
    eventData.Use();
    _isPointerInside = true;
}

void ButtonBase::OnPointerExit(platform::ui::PointerEventData& eventData)
{
    eventData.Use();
    if (!_isPointerInside) return;
    _isPointerInside = false;
    // Only a press has anything to release: the exit that follows every touch release (and a mouse
    // leaving without a press) would otherwise play the release again and raise onClickReleased twice.
    if (_isPressedDown) ReleaseClick();
}

void ButtonBase::OnPointerUp(platform::ui::PointerEventData& eventData)
{
    eventData.Use();
    if (_isPressedDown) ReleaseClick();
}

void ButtonBase::OnDrag(platform::ui::PointerEventData& eventData)
{
    auto* scroll = _parentScroll.get();
    if (!scroll) return;
    if (_isDraggin) {
        scroll->OnDrag(eventData);
        return;
    }
    _acumulatedDelta += eventData.delta;
    const float threshold = INCH_THRESHOLD * platform::engine::Screen::dpi();
    // The deltas are summed as vectors, so (3, 0) and (0, 4) count as 5, and moving back cancels
    // out. Scaling by the dpi keeps the threshold a physical length across screens. Once the
    // pointer has left the button, the drag starts whatever the distance.
    if (!_isPointerInside || glm::length(_acumulatedDelta) >= threshold) StartDrag(eventData);
}

void ButtonBase::OnEndDrag(platform::ui::PointerEventData& eventData)
{
    if (!_isDraggin) return;
    if (auto* scroll = _parentScroll.get()) scroll->OnEndDrag(eventData);
    _isDraggin = false;
}

void ButtonBase::StartDrag(platform::ui::PointerEventData& eventData)
{
    // Set before ReleaseClick so that OnClickDetected rejects this release: a press that becomes a
    // drag must not click.
    _isDraggin = true;
    ReleaseClick();
    if (auto* scroll = _parentScroll.get()) scroll->OnBeginDrag(eventData);
}

void ButtonBase::OnDisable()
{
    // Disabled with the finger on it: the finger counts as gone, so the release animates without a click.
    if (!_isPressedDown) return;
    _isPointerInside = false;
    ReleaseClick();
}

void ButtonBase::StartClick()
{
    _isPressedDown = true;
    ShowClickDownAnimation(kPressDuration);
}

void ButtonBase::ReleaseClick()
{
    // Cleared before any listener can run: if one disables the button, OnDisable finds no press
    // left to release.
    _isPressedDown = false;
    ShowClickReleasedAnimation(kPressDuration);
    OnClickDetected();
}

void ButtonBase::OnClickDetected()
{
    // Interactability is tested again at release, so a button switched off during the press does
    // not click.
    if (!IsInteractable() || !_isPointerInside || _isDraggin) return;
    ShowClickAnimation();
    onClick.Invoke();
    _timeLastClick = platform::engine::Time::Current().time();
}

// Stops whatever is tweening this transform, so that a press and a release never drive the scale
// together.
void ButtonBase::StopScaleTweens() { TweenManager::Current().Kill(transform()); }

void ButtonBase::ShowClickDownAnimation(float duration)
{
    StopScaleTweens();
    platform::tween::DoScale(*transform(), kPressedScale, duration).SetEase(Ease::OutQuad);
    // Darkens the stored resting colour, not the one on screen, so quick repeated presses do not
    // add up: a red of 0.8 goes to 0.6 each time.
    if (auto* image = _background.get())
        platform::tween::DoColor(*image, Darker(_originalColor), duration).SetEase(Ease::OutQuad);
}

void ButtonBase::ShowClickReleasedAnimation(float duration)
{
    StopScaleTweens();
    // OutBack overshoots the full scale slightly before settling on it.
    platform::tween::DoScale(*transform(), 1.0f, duration).SetEase(Ease::OutBack);
    const Handle<ButtonBase> self = Handle<ButtonBase>::From(this);
    auto released = [self] {
        if (auto* button = self.get()) button->onClickReleased.Invoke();
    };
    // With a background, onClickReleased waits for the colour fade to complete, so it normally
    // follows onClick. Without one it is raised right here, before ReleaseClick gets to
    // OnClickDetected.
    if (auto* image = _background.get())
        platform::tween::DoColor(*image, _originalColor, duration).SetEase(Ease::OutQuad).OnComplete(released);
    else
        released();
}

void ButtonBase::PlayClickFeedback()
{
    if (auto* fx = _onClickedFx.get()) fx->Play();
    if (soundService) soundService->PlaySound(_useCustomSound ? std::string_view(_soundName) : std::string_view(kDefaultSound));
}

void ButtonBase::ShowClickAnimation() { PlayClickFeedback(); }

void ButtonBase::OnInteractableSet()
{
    auto* image = _background.get();
    if (_changeSprite && image) image->spriteName = _isInteractable ? _enabledSprite : _disabledSprite;
    if (_changeColor) {
        // Stored as the new resting colour as well, so the next press darkens it and the release
        // returns to it.
        _originalColor = _isInteractable ? _enabledColor : _disabledColor;
        ChangeBackgroundColor(_originalColor);
    }
}

void ButtonBase::SetColorBackground(const glm::vec4& color)
{
    _originalColor = color;
    ChangeBackgroundColor(color);
}

void ButtonBase::ChangeBackgroundColor(const glm::vec4& color)
{
    // The running fade is dropped without completing, so the new one starts from the colour now on
    // screen.
    if (_colorSequence.Valid()) _colorSequence.Kill(false);
    auto* image = _background.get();
    if (!image) return;
    _colorSequence = TweenManager::Current().NewSequence();
    _colorSequence.Append(platform::tween::DoColor(*image, color, COLOR_FADE_DURATION).SetEase(Ease::OutQuad));
}

} // namespace ui
