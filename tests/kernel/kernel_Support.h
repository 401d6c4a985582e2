/*
 * Builds a small game around a real kernel: an application on test content, scene records made in
 * memory, a loading screen, and tasks that write their starts to a shared journal. SetUp registers
 * the component types before it loads scene K, because the kernel and the screen come into being
 * as components of that scene. The fixture then finds both by object name and keeps plain pointers
 * to them. Tests advance time with Step or RunChange and read the outcome from the journal, the
 * kernel and the scene manager.
 */
#pragma once

#include "kernel/Kernel.h"
#include "kernel/KernelSettings.h"
#include "kernel/KernelTypes.h"
#include "kernel/SceneController.h"
#include "kernel/tasks/Task.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/LogCapture.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"
#include "platform/engine/TypeRegistry.h"
#include "ui/framework/LoadingScreen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace kerneltest {

// One list serves the whole test program and outlives a single test, so SetUp has to clear it.
inline std::vector<std::string>& Journal()
{
    static std::vector<std::string> journal;
    return journal;
}

inline int CountOf(const std::string& entry)
{
    return static_cast<int>(std::count(Journal().begin(), Journal().end(), entry));
}

// Notes its start; completes at once unless held (the object named in HeldTask() is held).
class KernelTestTask : public kernel::Task {
public:
    void DoStart() override
    {
        // Noted before Complete, so the entry stands ahead of anything that completing sets off.
        Journal().push_back("start " + ToString());
        if (!hold && ToString() != HeldName()) Complete();
    }
    // Being static, the name can hold a task the test has no pointer to. DoStart reads it, so it
    // must be set before that task starts.
    static std::string& HeldName()
    {
        static std::string held;
        return held;
    }
    bool hold = false;

    static void JsonFields(platform::json::FieldList<KernelTestTask>& f) { f.Base<kernel::Task>(); }
};

inline std::shared_ptr<kernel::SceneModel> Record(std::string name, int id, std::string controller,
                                                  kernel::SceneModel::LOAD_TYPE type)
{
    auto r = std::make_shared<kernel::SceneModel>();
    r->sceneName = std::move(name);
    r->id = id;
    r->sceneControllerName = std::move(controller);
    r->loadType = type;
    return r;
}

// Scenes "K" (initial, id 0, holding the kernel), "A" (async), "S" (sync), "Ov" (additive async, no
// controller) and "AC" (additive sync), each controller with a one-step enter and exit graph.
class KernelFixture : public ::testing::Test {
protected:
    using LT = kernel::SceneModel::LOAD_TYPE;

    void SetUp() override
    {
        Journal().clear();
        KernelTestTask::HeldName().clear();
        platform::engine::ApplicationOptions options;
        options.contentRoot = std::string(FIRE_TEST_DIR) + "/kernel/kernel_content";
        options.consoleLog = false;
        options.seed = 1;
        app = std::make_unique<platform::engine::Application>(options);
        kernel::RegisterKernelTypes(app->Types());
        app->Types().RegisterComponent<ui::LoadingScreen>("LoadingScreen");
        app->Types().RegisterComponent<KernelTestTask>("KernelTestTask");

        settings = std::make_shared<kernel::KernelSettings>();
        // The ids match the positions 0 to 4, and K stands first. The scene index test and the
        // test that erases K's record rely on this order.
        settings->scenes = {Record("K", 0, "KController", LT::SYNC), Record("A", 1, "AController", LT::ASYNC),
                            Record("S", 2, "SController", LT::SYNC), Record("Ov", 3, "", LT::ADDITIVE_ASYNC),
                            Record("AC", 4, "ACController", LT::ADDITIVE_SYNC)};
        ASSERT_TRUE(app->Scenes().LoadScene("K").IsValid());
        kernel = platform::engine::GameObject::Find("Kernel")->GetComponent<kernel::Kernel>();
        kernel->SetSettings(settings);
        screen = platform::engine::GameObject::Find("Screen")->GetComponent<ui::LoadingScreen>();
        // Shares ownership with nobody: the kernel belongs to its game object, and dropping this
        // pointer deletes nothing. Its use count is 0, so a weak_ptr made from it would count as
        // expired.
        screen->kernel = std::shared_ptr<kernel::Kernel>(std::shared_ptr<void>(), kernel);
    }
    void TearDown() override
    {
        app->Quit();
        // kernel and screen point into the application and must not be used after this.
        app.reset();
    }

    std::shared_ptr<kernel::SceneModel> Scene(const std::string& name) { return settings->GetSceneByName(name); }
    // Steps until the change has ended (bounded), answering the frames it took.
    int RunChange(int limit = 200)
    {
        int frames = 0;
        // Steps at least once, even with no change running. The default limit of 200 frames is 4
        // simulated seconds; a caller that hits it gets the limit back and no failure.
        do {
            app->Step(0.02f);
            ++frames;
        } while (kernel->changingMainScene() && frames < limit);
        return frames;
    }
    std::string Active() { return app->Scenes().GetActiveScene().name(); }

    std::unique_ptr<platform::engine::Application> app;
    std::shared_ptr<kernel::KernelSettings> settings;
    kernel::Kernel* kernel = nullptr;
    ui::LoadingScreen* screen = nullptr;
};

} // namespace kerneltest
