#pragma once

#include <memory>
#include <string>

#include "platform/engine/Application.h"
#include "platform/engine/LogCapture.h"
#include "platform/engine/SimulationTypes.h"
#include "platform/engine/TypeRegistry.h"

namespace simtest {

// A fresh headless application on the simulation fixtures (content root with its own
// application.json: gravity (0, -2.5, 0), layers Default and Buildings).
inline platform::engine::ApplicationOptions SimOptions()
{
    platform::engine::ApplicationOptions o;
    o.contentRoot = std::string(FIRE_TEST_DIR) + "/platform/fixtures/sim";
    o.consoleLog = false;
    o.sequentialJobs = true;
    o.seed = 7;
    return o;
}

struct SimApp {
    platform::engine::LogCapture log;
    std::unique_ptr<platform::engine::Application> app;

    explicit SimApp(platform::engine::ApplicationOptions options = SimOptions())
        : app(std::make_unique<platform::engine::Application>(std::move(options)))
    {
        if (!app->Types().FindAsset("AnimatorController"))
            platform::engine::RegisterSimulationTypes(app->Types());
    }
    platform::engine::Application* operator->() { return app.get(); }
};

} // namespace simtest
