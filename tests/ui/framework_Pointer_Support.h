#pragma once

#include "platform/engine/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiDriver.h"
#include "tests/ui/framework_Support.h"
#include "ui/framework/FilteredInputModule.h"

#include <memory>
#include <string>

namespace frameworktest {

// A 1080 × 1920 screen with one overlay canvas at scale 1, the event system with the game's
// filtered input module, and a driver that taps through the real ray cast.
class PointerFixture : public FrameworkFixture {
protected:
    void SetUp() override
    {
        FrameworkFixture::SetUp();
        platform::engine::Screen::SetResolution(1080, 1920);
        platform::engine::Screen::SetDpi(400.0f);
        auto* events = platform::engine::GameObject::Create("EventSystem");
        events->AddComponent<platform::ui::EventSystem>();
        moduleComponent = events->AddComponent<ui::FilteredInputModule>();
        module = std::shared_ptr<ui::FilteredInputModule>(moduleComponent, [](ui::FilteredInputModule*) {});
        canvasObject = platform::engine::GameObject::Create("Canvas");
        auto& rect = platform::ui::RectTransform::Of(*canvasObject);
        (void)rect;
        canvas = canvasObject->AddComponent<platform::ui::Canvas>();
        driver = std::make_unique<platform::ui::UiDriver>(*app, 0.01f);
    }
    void TearDown() override
    {
        driver.reset();
        FrameworkFixture::TearDown();
    }

    // Each queues its input and runs the frame that handles it.
    void Tap(const std::string& name) { driver->Tap(name); Frames(1, 0.01f); }
    void Press(const std::string& name) { driver->Press(name); Frames(1, 0.01f); }
    void MoveBy(glm::vec2 delta) { driver->MoveBy(delta); Frames(1, 0.01f); }
    void Release() { driver->Release(); Frames(1, 0.01f); }

    // An object under `parent` (the canvas by default) with a centred rect of `size` at `position`.
    platform::engine::GameObject* Box(const std::string& name, glm::vec2 position, glm::vec2 size,
                                      platform::engine::Transform* parent = nullptr, bool image = true)
    {
        auto* object = platform::engine::GameObject::Create(name, parent ? parent : canvasObject->transform());
        auto& r = platform::ui::RectTransform::Of(*object);
        r.SetAnchoredPosition(position);
        r.SetSizeDelta(size);
        if (image) object->AddComponent<platform::ui::Image>();
        return object;
    }

    ui::FilteredInputModule* moduleComponent = nullptr;
    std::shared_ptr<ui::FilteredInputModule> module;
    platform::engine::GameObject* canvasObject = nullptr;
    platform::ui::Canvas* canvas = nullptr;
    std::unique_ptr<platform::ui::UiDriver> driver;
};

} // namespace frameworktest
