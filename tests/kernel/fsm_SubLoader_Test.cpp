/*
 * Checks how a host finds, loads and enables sub-machines by short name. The loader joins folder,
 * prefix and name into a template path, returns a matching child if there is one, and otherwise
 * creates an instance from the template under the host. Set-up writes the templates and the graph
 * they use to a temporary content root, registers the component types that the templates name, and
 * builds a host that each test initialises itself before using its loader.
 */
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "kernel/fsm/AsyncLoadedFsm.h"
#include "kernel/fsm/SubFSMLoader.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/LogCapture.h"
#include "platform/engine/Transform.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/fsm/StateMachine.h"
#include "platform/fsm/StateMachineComponent.h"

using kernel::AsyncLoadedFsm;
using kernel::SubFSMLoader;
using platform::engine::GameObject;
using platform::engine::LogLevel;

namespace {

// A content root of its own: one sub-machine template "subs/Sub_Alpha" (and "subs/Sub_Beta").
class FsmSubLoader : public ::testing::Test {
protected:
    platform::engine::LogCapture log;
    std::filesystem::path root;
    std::unique_ptr<platform::engine::Application> app;
    AsyncLoadedFsm* host = nullptr;

    void SetUp() override {
        // The test name is part of the path, so tests running at the same time in separate
        // processes do not share a folder.
        root = std::filesystem::temp_directory_path() /
               (std::string("fsm_subloader_") + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(root / "resources/subs");
        std::filesystem::create_directories(root / "fsm");
        std::ofstream(root / "fsm/idle.json") << R"({"startState": "Idle", "states": [{"name": "Idle"}]})";
        // Both templates have the same components and differ only in name, which must equal the
        // file name for the lookup by prefix and name.
        for (const char* name : {"Sub_Alpha", "Sub_Beta"})
            std::ofstream(root / "resources/subs" / (std::string(name) + ".json"))
                << R"({"type": "template", "root": {"name": ")" << name
                << R"(", "components": [{"type": "StateMachineComponent", "graph": "idle"}, {"type": "AsyncLoadedFsm"}]}})";
        platform::engine::ApplicationOptions options;
        options.contentRoot = root.string();
        options.consoleLog = false;
        options.seed = 1;
        app = std::make_unique<platform::engine::Application>(options);
        // Templates refer to components by these registered names, so registration has to come
        // before the first load.
        platform::fsm::RegisterFsmTypes(app->Types());
        app->Types().RegisterComponent<AsyncLoadedFsm>("AsyncLoadedFsm");

        auto* go = GameObject::Create("Host");
        go->AddComponent<platform::fsm::StateMachineComponent>()->SetGraph("idle");
        host = go->AddComponent<AsyncLoadedFsm>();
        // Together these turn "Alpha" into "subs/Sub_Alpha". They are set before Initialize, after
        // which the tests use the loader.
        host->folderPath = "subs";
        host->prefix = "Sub_";
    }
    void TearDown() override {
        app.reset();
        std::filesystem::remove_all(root);
    }
};

} // namespace

TEST_F(FsmSubLoader, FullPathHasExactlyOneSlash) {
    // Building a path needs no owner, so null will do for the third argument.
    SubFSMLoader a("subs", "Sub_", nullptr), b("subs/", "Sub_", nullptr);
    EXPECT_EQ(a.GenerateFullPrefabPath("Alpha"), "subs/Sub_Alpha");
    EXPECT_EQ(b.GenerateFullPrefabPath("Alpha"), "subs/Sub_Alpha");
}

TEST_F(FsmSubLoader, PlacedSubMachineIsFoundWithoutLoading) {
    // No template called "Sub_Placed" exists, so a non-null result can only be this child.
    auto* placed = GameObject::Create("Sub_Placed", &host->gameObject()->GetTransform());
    auto* placedHost = placed->AddComponent<AsyncLoadedFsm>();
    host->Initialize();
    EXPECT_EQ(host->Loader()->Load("Placed"), placedHost);
    EXPECT_FALSE(log.Contains(LogLevel::Error, "No prefab found"));
}

TEST_F(FsmSubLoader, LoadCreatesOneInstanceKeepingTheTemplateName) {
    host->Initialize();
    AsyncLoadedFsm* alpha = host->Loader()->Load("Alpha");
    ASSERT_NE(alpha, nullptr);
    EXPECT_EQ(alpha->Name(), "Sub_Alpha");
    EXPECT_FALSE(alpha->IsEnabled()) << "initialised, so disabled";
    // A second load returns the first instance, and the child count below confirms that no spare
    // copy was left under the host.
    EXPECT_EQ(host->Loader()->Load("Alpha"), alpha);
    EXPECT_EQ(host->gameObject()->GetTransform().childCount(), 1);
}

TEST_F(FsmSubLoader, MissingOrEscapingTemplatesAreReportedAsMissing) {
    host->Initialize();
    EXPECT_EQ(host->Loader()->Load("Missing"), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "No prefab found at path subs/Sub_Missing"));
    // The name is appended as it stands, giving a path that climbs out of the folder. The load
    // must end like any missing template: a null result and an error that shows the full path.
    EXPECT_EQ(host->Loader()->Load("/../../etc"), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "No prefab found at path subs/Sub_/../../etc"));
}

TEST_F(FsmSubLoader, EnableSubFsmHandsControlToTheSubMachine) {
    // Only the address matters: the sub-machine must receive the same controller reference as its
    // host.
    int controller = 0;
    host->Initialize();
    host->SetReferences(&controller);
    host->Enable();
    host->EnableSubFsm("Alpha");
    EXPECT_EQ(host->FsmEnabled(), "Sub_Alpha");
    // Stops the test before the index below could read an empty list.
    ASSERT_EQ(host->Children().size(), 1u);
    AsyncLoadedFsm* alpha = host->Children()[0].get();
    EXPECT_EQ(alpha->Controller(), &controller);
    EXPECT_TRUE(alpha->IsEnabled());
    // A failed load must not add an empty entry to the children.
    host->EnableSubFsm("Missing");
    EXPECT_EQ(host->Children().size(), 1u);
}

TEST_F(FsmSubLoader, OverlappingAsyncLoadsOfOneNameYieldOneInstance) {
    host->Initialize();
    std::vector<AsyncLoadedFsm*> results;
    host->StartRoutine(host->Loader()->LoadAsync("Beta", [&](AsyncLoadedFsm* r) { results.push_back(r); }));
    // Started before any frame has run, so the second request overlaps the first. Both callbacks
    // must still fire, and with the same instance.
    host->StartRoutine(host->Loader()->LoadAsync("Beta", [&](AsyncLoadedFsm* r) { results.push_back(r); }));
    EXPECT_TRUE(results.empty()) << "completes in a later frame";
    app->RunFrames(3, 0.1f);
    ASSERT_EQ(results.size(), 2u);
    EXPECT_NE(results[0], nullptr);
    EXPECT_EQ(results[0], results[1]);
    EXPECT_EQ(host->gameObject()->GetTransform().childCount(), 1);
}
