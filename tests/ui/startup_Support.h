/*
 * Gives each test a fresh application without console output, the localization texts and a
 * captured log, built in SetUp and taken down in TearDown. Tests make objects with Make or Group,
 * then advance time with Frames.
 */
#pragma once

#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/LogCapture.h"
#include "platform/localization/Localization.h"
#include "platform/ui/CanvasGroup.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace startuptest {

// A headless application with the content's texts; objects are made in code.
class UiFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        platform::engine::ApplicationOptions options;
        options.consoleLog = false;
        options.seed = 7;
        app = std::make_unique<platform::engine::Application>(options);
        texts = std::make_unique<platform::localization::Localization>(std::string(FIRE_CONTENT_DIR) + "/localization");
        // The shared pointer is a raw one, so TearDown has to clear it before texts is destroyed
        // with the fixture.
        platform::localization::Localization::SetShared(texts.get());
        log = std::make_unique<platform::engine::LogCapture>();
    }
    void TearDown() override
    {
        // The capture goes first, so what Quit logs is no longer recorded.
        log.reset();
        platform::localization::Localization::SetShared(nullptr);
        app->Quit();
        app.reset();
    }

    template <class T>
    T* Make(const std::string& name, platform::engine::Transform* parent = nullptr)
    {
        auto* object = platform::engine::GameObject::Create(name, parent);
        return object->AddComponent<T>();
    }
    platform::ui::CanvasGroup* Group(const std::string& name, platform::engine::Transform* parent = nullptr)
    {
        return Make<platform::ui::CanvasGroup>(name, parent);
    }
    // With the default step, 20 frames make one second.
    void Frames(int n, float dt = 0.05f) { app->RunFrames(n, dt); }

    std::unique_ptr<platform::engine::Application> app;
    std::unique_ptr<platform::localization::Localization> texts;
    std::unique_ptr<platform::engine::LogCapture> log;
};

} // namespace startuptest
