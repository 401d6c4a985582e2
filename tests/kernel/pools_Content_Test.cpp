/*
 * Writes two JSON templates to a temporary content folder, loads the host through a real
 * Application and checks the ObjectPool built from it. The pool is inspected twice: as loaded,
 * when it holds its one pre-set element, and after Initialize, when it has been filled from its
 * prefab.
 */
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "kernel/RegisterTypes.h"
#include "kernel/pools/ObjectPool.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/LogCapture.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Transform.h"
#include "platform/engine/TypeRegistry.h"

using platform::engine::GameObject;
using platform::engine::LogLevel;

// An ObjectPool configured in a template: its parent, pre-set element and template come from content.
TEST(PoolsContent, ObjectPoolReadsItsConfigurationFromTemplates)
{
    platform::engine::LogCapture log;
    const auto root = std::filesystem::temp_directory_path() / "kernel_pools_content";
    std::filesystem::create_directories(root / "resources/pool");
    std::ofstream(root / "resources/pool/Item.json")
        << R"({"type": "template", "root": {"name": "Item", "active": false}})";
    std::ofstream(root / "resources/pool/Host.json") << R"({"type": "template", "root": {
        "name": "Host",
        "components": [{"type": "ObjectPool", "pooledPosition": [0, -50, 0], "initialElements": 3,
                        "pooledParent": "Host/Parked", "prefab": "pool/Item",
                        "pooledElements": [{"SceneObject": "Host/Preset", "IsUsed": true}]}],
        "children": [{"name": "Parked"}, {"name": "Preset"}]}})";
    {
        // This scope ends the application before the content folder it reads from is deleted.
        platform::engine::ApplicationOptions options;
        options.contentRoot = root.string();
        options.consoleLog = false;
        platform::engine::Application app(options);
        // The template names its component by the string "ObjectPool", so the kernel types are
        // registered before the template is loaded.
        kernel::RegisterTypes(app.Types());
        GameObject* host = platform::engine::Instantiate(*app.GetResources().LoadTemplate("pool/Host"));
        ASSERT_NE(nullptr, host);
        auto* pool = host->GetComponent<kernel::ObjectPool>();
        ASSERT_NE(nullptr, pool) << ::testing::PrintToString(log.Texts());
        GameObject* parked = host->GetTransform().Find("Parked")->gameObject();
        GameObject* preset = host->GetTransform().Find("Preset")->gameObject();
        // Loading alone makes no copies. Initialize then tops up to initialElements: 1 pre-set + 2
        // made from the prefab = 3.
        ASSERT_EQ(1, pool->Count());
        EXPECT_EQ(preset, pool->pooledElements[0].SceneObject.get()) << "references point at the copy";
        pool->Initialize();
        EXPECT_EQ(3, pool->Count());
        // Three children, not two: the pre-set element is moved under Parked as well.
        EXPECT_EQ(3, parked->GetTransform().childCount());
        EXPECT_EQ(glm::vec3(0, -50, 0), preset->GetTransform().position());
        // Index 0 is the pre-set element, so indices 1 and 2 are prefab copies.
        EXPECT_EQ("Item(Clone)", pool->pooledElements[2].SceneObject->name());
        EXPECT_EQ(0u, log.Count(LogLevel::Error)) << (log.Texts(LogLevel::Error).empty() ? "" : log.Texts(LogLevel::Error)[0]);
    }
    std::filesystem::remove_all(root);
}
