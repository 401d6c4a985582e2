/*
 * Builds interface scenes in code and runs them in a headless application for the tests. UiTest
 * owns the application, a log capture and a driver for taps and drags; the free functions create
 * objects in that application, so they are called after its SetUp. A fixture with its own SetUp
 * calls the base one first. Frame advances the application by one step, which tests use to let
 * layout, clicks and destruction take effect.
 */
#pragma once

#include <memory>
#include <string>

#include <glm/vec2.hpp>
#include <gtest/gtest.h>

#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/LogCapture.h"
#include "platform/ui/UiDriver.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerInputModule.h"
#include "platform/ui/RectTransform.h"

// Small builders for interface fixtures made in code.
namespace uitest {

inline platform::engine::GameObject* MakeEventSystem(const std::string& name = "EventSystem")
{
    auto* object = platform::engine::GameObject::Create(name);
    object->AddComponent<platform::ui::EventSystem>();
    object->AddComponent<platform::ui::PointerInputModule>();
    return object;
}

// A root canvas object (full screen) at `order` on `layer`.
inline platform::ui::Canvas* MakeCanvas(const std::string& name, int order = 0, const std::string& layer = "Default",
                                        platform::engine::Transform* parent = nullptr)
{
    auto* object = platform::engine::GameObject::Create(name, parent);
    // Called for its effect: the object gets its rect before the canvas is added.
    platform::ui::RectTransform::Of(*object);
    auto* canvas = object->AddComponent<platform::ui::Canvas>();
    canvas->sortingOrder = order;
    canvas->sortingLayerName = layer;
    return canvas;
}

// Adds a centre-anchored rect of `size` at `position` (and an image, a ray-cast target) to `object`.
inline platform::engine::GameObject* Place(platform::engine::GameObject* object, glm::vec2 position, glm::vec2 size,
                                           bool image = true)
{
    auto& rect = platform::ui::RectTransform::Of(*object);
    rect.SetAnchoredPosition(position);
    rect.SetSizeDelta(size);
    // An existing image is kept, so an object can be placed again without gaining a second one.
    if (image && !object->GetComponent<platform::ui::Image>()) object->AddComponent<platform::ui::Image>();
    return object;
}

// With the default anchors the position counts from the parent's centre, with y upwards.
inline platform::engine::GameObject* MakeElement(const std::string& name, platform::engine::Transform* parent,
                                                 glm::vec2 position, glm::vec2 size, bool image = true)
{
    return Place(platform::engine::GameObject::Create(name, parent), position, size, image);
}

// A quiet headless application on the content's settings (1080 x 1920, layers "Default" and "UI").
class UiTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        platform::engine::ApplicationOptions options;
        options.consoleLog = false;
        // A fixed seed keeps runs repeatable.
        options.seed = 3;
        app = std::make_unique<platform::engine::Application>(options);
        // The capture begins after the application has started, so start-up messages are not in
        // it.
        log = std::make_unique<platform::engine::LogCapture>();
        driver = std::make_unique<platform::ui::UiDriver>(*app);
    }
    void TearDown() override
    {
        // The driver was built on the application, so it goes first, and the application quits
        // before it is destroyed.
        driver.reset();
        log.reset();
        app->Quit();
        app.reset();
    }
    void Frame(float dt = 1.0f / 60.0f) { app->Step(dt); }

    std::unique_ptr<platform::engine::Application> app;
    std::unique_ptr<platform::engine::LogCapture> log;
    std::unique_ptr<platform::ui::UiDriver> driver;
};

} // namespace uitest
