#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Routine.h"
#include "platform/json/FieldList.h"
#include "platform/ui/CanvasScaler.h"

namespace ui {

// Chooses once whether the canvas matches the screen's width (phones) or height (tablets): known
// tablet resolutions match the height, known tall phones the width, anything else by the main
// camera's aspect against 0.625. It waits, a frame at a time, for the scene's main camera.
class iPadCanvasScaler : public platform::engine::Component {
public:
    static constexpr float kTabletAspect = 0.625f;

    platform::engine::Handle<platform::ui::CanvasScaler> canvasScaler;

    bool IsSetup() const { return _isSetup; }
    void OnEnable() override;
    // A wait cut short by deactivation starts again at the next enable.
    void OnDisable() override { _settingUp = false; }

    // The match value for a screen of width × height seen through a camera of `aspect`.
    static float MatchFor(int width, int height, float aspect);

    static void JsonFields(platform::json::FieldList<iPadCanvasScaler>& f)
    {
        f.Field("canvasScaler", &iPadCanvasScaler::canvasScaler);
    }

private:
    platform::engine::Routine SetUp();

    bool _isSetup = false;
    bool _settingUp = false;
};

} // namespace ui
