/*
 * Sets the canvas scaler's match value from the screen size and camera aspect. OnEnable starts the
 * SetUp routine, which waits for a main camera and applies MatchFor's answer. The two flags keep a
 * second enable from starting it again.
 */
#include "ui/framework/iPadCanvasScaler.h"

#include "platform/engine/Await.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Log.h"
#include "platform/engine/Screen.h"

namespace ui {

float iPadCanvasScaler::MatchFor(int width, int height, float aspect)
{
    auto is = [&](int w, int h) { return width == w && height == h; };
    if (is(1125, 2436) || is(1440, 2960)) return 0.0f;
    if (is(2048, 2732) || is(1668, 2388) || is(1536, 2048)) return 1.0f;
    // A 1080 by 1920 view has aspect 0.5625 and gets 0; a 3:4 view has 0.75 and gets 1.
    return aspect < kTabletAspect ? 0.0f : 1.0f;
}

void iPadCanvasScaler::OnEnable()
{
    if (_isSetup || _settingUp) return;
    if (!canvasScaler.get()) {
        platform::engine::Log::Error("#UI# iPadCanvasScaler " + name() + " has no canvasScaler; nothing is adjusted.");
        return;
    }
    StartRoutine(SetUp());
}

platform::engine::Routine iPadCanvasScaler::SetUp()
{
    _settingUp = true;
    while (!platform::engine::Camera::main()) co_await platform::engine::NextFrame{};
    const float aspect = platform::engine::Camera::main()->aspect();
    const float match = MatchFor(platform::engine::Screen::width(), platform::engine::Screen::height(), aspect);
    if (auto* scaler = canvasScaler.get()) scaler->SetMatchWidthOrHeight(match);
    _isSetup = true;
    _settingUp = false;
}

} // namespace ui
