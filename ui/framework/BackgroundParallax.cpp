/*
 * Scrolls a raw image by moving the offset of its uvRect (x, y) on each tick and fits the rect's
 * tiling (z, w) to the screen; a canvas group's alpha shows and hides it. Initialize fits the
 * tiling only once, so Inject has to come first for the scaler's match value to count, and a later
 * change of screen size does not refit. The image, group and scaler are looked up through handles
 * at each use.
 */
#include "ui/framework/BackgroundParallax.h"

#include "platform/tween/WidgetShortcuts.h"
#include "platform/di/Container.h"
#include "platform/engine/Screen.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/TweenShortcuts.h"

#include <cmath>

namespace ui {

namespace {
float Wrap01(float v)
{
    // floor rounds down, so negative offsets wrap too: -0.25 - (-1) = 0.75. For a tiny negative v
    // the result can round to 1.0, which the next line turns into 0.
    const float w = v - std::floor(v);
    return w >= 1.0f ? 0.0f : w;
}
} // namespace

platform::di::NeedList BackgroundParallax::Needs()
{
    return {platform::di::Need::Optional<platform::ui::CanvasScaler>()};
}

void BackgroundParallax::Inject(platform::di::Container& container)
{
    if (auto scaler = container.TryResolve<platform::ui::CanvasScaler>())
        _canvasScaler = platform::engine::Handle<platform::ui::CanvasScaler>::From(scaler.get());
}

glm::vec2 BackgroundParallax::FittedTiling(glm::vec2 screen, glm::vec2 baseResolution, glm::vec2 baseTile, float match)
{
    const float w = screen.x / baseResolution.x;
    const float h = screen.y / baseResolution.y;
    // With a 1080 x 1920 base and a 1080 x 2400 screen, w = 1 and h = 1.25, so match 0 keeps x and
    // tiles y 1.25 times the base. Any other match, even 0.5, keeps y and tiles x 0.8 times.
    if (match == 0.0f) return {baseTile.x, (h / w) * baseTile.y};
    return {(w / h) * baseTile.x, baseTile.y};
}

void BackgroundParallax::FitTiling()
{
    auto* image = _image.get();
    if (!image) return;
    const auto* scaler = _canvasScaler.get();
    const float match = scaler ? scaler->matchWidthOrHeight() : 0.0f;
    const glm::vec2 screen{static_cast<float>(platform::engine::Screen::width()),
                           static_cast<float>(platform::engine::Screen::height())};
    const glm::vec2 tiling = FittedTiling(screen, _baseResolution, _baseTile, match);
    if (!_blockX) image->uvRect.z = tiling.x;
    if (!_blockY) image->uvRect.w = tiling.y;
}

void BackgroundParallax::Initialize()
{
    if (_isInitialized) return;
    FitTiling();
    if (auto* group = _canvasGroup.get()) group->alpha = 0.0f;
    _isInitialized = true;
}

void BackgroundParallax::Tick(float deltaTime)
{
    auto* image = _image.get();
    if (!image) return;
    image->uvRect.x = Wrap01(image->uvRect.x + _offsetSpeed.x * deltaTime);
    image->uvRect.y = Wrap01(image->uvRect.y + _offsetSpeed.y * deltaTime);
}

void BackgroundParallax::ShowInstantly()
{
    if (auto* group = _canvasGroup.get()) group->alpha = 1.0f;
}

void BackgroundParallax::HideInstantly()
{
    if (auto* group = _canvasGroup.get()) group->alpha = 0.0f;
}

platform::tween::Tween BackgroundParallax::ShowParallax(bool wasTransitioning)
{
    auto* group = _canvasGroup.get();
    if (!group) return platform::tween::TweenManager::Current().NewSequence();
    return platform::tween::DoFade(*group, 1.0f, wasTransitioning ? 0.2f : 0.5f);
}

platform::tween::Tween BackgroundParallax::HideParallax()
{
    auto* group = _canvasGroup.get();
    if (!group) return {};
    return platform::tween::DoFade(*group, 0.0f, 0.2f);
}

void BackgroundParallax::ChangeColor(const glm::vec4& color)
{
    if (auto* image = _image.get()) image->color = color;
}

} // namespace ui
