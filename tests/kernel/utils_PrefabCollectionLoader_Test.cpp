#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "kernel/utils/PrefabCollectionLoader.h"
#include "platform/di/Container.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/LogCapture.h"
#include "platform/engine/Task.h"
#include "platform/engine/Transform.h"
#include "platform/engine/TypeRegistry.h"

using kernel::PrefabCollectionLoader;
using platform::engine::GameObject;
using platform::engine::LogLevel;

namespace {

// Counts the injections it receives.
class VisualProbe : public platform::engine::Component, public platform::di::IInjectable {
public:
    int injections = 0;
    void Inject(platform::di::Container&) override { ++injections; }
};

// A content root of its own: templates "visuals/Truck_Red" and "visuals/Truck_Green", and one
// outside the resources folder that must never be read.
class PrefabLoader : public ::testing::Test {
protected:
    platform::engine::LogCapture log;
    std::filesystem::path root;
    std::unique_ptr<platform::engine::Application> app;
    std::shared_ptr<platform::di::Container> container;
    GameObject* view = nullptr;

    static void WriteTemplate(const std::filesystem::path& file, const std::string& name)
    {
        std::ofstream(file) << R"({"type": "template", "root": {"name": ")" << name
                            << R"(", "position": [3, 4, 5], "components": [{"type": "VisualProbe"}]}})";
    }

    void SetUp() override
    {
        root = std::filesystem::temp_directory_path() /
               (std::string("kernel_prefab_") + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(root / "resources/visuals");
        for (const char* name : {"Truck_Red", "Truck_Green"}) WriteTemplate(root / "resources/visuals" / (std::string(name) + ".json"), name);
        WriteTemplate(root / "resources/Outside_Red.json", "Outside_Red");
        WriteTemplate(root / "Truck_Red.json", "Truck_Red");
        platform::engine::ApplicationOptions options;
        options.contentRoot = root.string();
        options.consoleLog = false;
        options.seed = 1;
        app = std::make_unique<platform::engine::Application>(options);
        app->Types().RegisterComponent<VisualProbe>("VisualProbe");
        container = platform::di::Container::Create(nullptr, "prefabs");
        view = GameObject::Create("TruckView");
    }
    void TearDown() override
    {
        container.reset();
        app.reset();
        std::filesystem::remove_all(root);
    }

    platform::engine::Transform* Holder() const { return &view->GetTransform(); }
    int Children() const { return view->GetTransform().childCount(); }
    // Children not queued for destruction.
    int LiveChildren() const
    {
        int n = 0;
        for (auto* child : view->GetTransform().children()) n += child->gameObject()->IsDestroyed() ? 0 : 1;
        return n;
    }
};

} // namespace

TEST_F(PrefabLoader, NamesAndPathsJoinWithSingleSeparators)
{
    struct Case {
        const char *folder, *prefix, *name, *path;
    };
    for (const Case c : {Case{"visuals", "Truck", "Truck_Red", "visuals/Truck_Red"},
                         Case{"visuals/", "Truck_", "Truck_Red", "visuals/Truck_Red"},
                         Case{"", "Truck", "Truck_Red", "Truck_Red"}}) {
        PrefabCollectionLoader loader(c.folder, c.prefix, nullptr);
        EXPECT_EQ(c.name, loader.GeneratePrefabName("Red")) << c.folder << " + " << c.prefix;
        EXPECT_EQ(c.path, loader.GenerateFullPrefabPath("Red")) << c.folder << " + " << c.prefix;
    }
}

TEST_F(PrefabLoader, PlacedVisualIsAdoptedAndReturnedWithoutLoading)
{
    GameObject::Create("Wheel", Holder());
    GameObject* placed = GameObject::Create("Truck_Blue", Holder());
    PrefabCollectionLoader loader("visuals", "Truck", Holder());
    EXPECT_EQ(placed, loader.InstanceInScene());
    EXPECT_EQ(placed, loader.Load("Blue"));
    EXPECT_EQ(2, Children());
    EXPECT_EQ(0u, log.Count(LogLevel::Error));
}

TEST_F(PrefabLoader, LoadSwapsTheOneVisualAndKeepsTheSameName)
{
    PrefabCollectionLoader loader("visuals", "Truck", Holder(), *container);
    GameObject* red = loader.Load("Red");
    ASSERT_NE(nullptr, red);
    EXPECT_EQ("Truck_Red", red->name()) << "no copy suffix";
    EXPECT_EQ(Holder(), red->GetTransform().parent());
    EXPECT_EQ(glm::vec3(0.0f), red->GetTransform().localPosition());
    EXPECT_EQ(1, red->GetComponent<VisualProbe>()->injections);
    EXPECT_EQ(red, loader.Load("Red")) << "the shown name is not loaded again";
    EXPECT_EQ(1, red->GetComponent<VisualProbe>()->injections);

    GameObject* green = loader.Load("Green");
    ASSERT_NE(nullptr, green);
    EXPECT_TRUE(red->IsDestroyed());
    EXPECT_EQ(green, loader.InstanceInScene());
    app->Step(0.125f);
    EXPECT_EQ(1, Children());

    EXPECT_EQ(nullptr, loader.Load("Missing"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "No prefab found at path visuals/Truck_Missing"));
    EXPECT_EQ(nullptr, loader.InstanceInScene()) << "a failed load leaves no visual";
    EXPECT_TRUE(green->IsDestroyed());
}

TEST_F(PrefabLoader, PathsLeavingTheResourcesFolderReadAsMissing)
{
    struct Case {
        const char *folder, *prefix, *suffix, *path;
    };
    for (const Case c : {Case{"..", "Truck", "Red", "../Truck_Red"},
                         Case{"visuals", "Truck", "../../Outside_Red", "visuals/Truck_../../Outside_Red"},
                         Case{"/etc", "Truck", "Red", "/etc/Truck_Red"}}) {
        PrefabCollectionLoader loader(c.folder, c.prefix, Holder());
        EXPECT_EQ(nullptr, loader.Load(c.suffix)) << c.path;
        EXPECT_TRUE(log.Contains(LogLevel::Error, std::string("No prefab found at path ") + c.path)) << c.path;
    }
    EXPECT_EQ(0, Children());
}

TEST_F(PrefabLoader, DisposeWithoutVisualDoesNothingAndWithOneDestroysIt)
{
    PrefabCollectionLoader empty("visuals", "Truck", Holder());
    empty.Dispose();
    EXPECT_EQ(0u, log.Count(LogLevel::Error));
    PrefabCollectionLoader loader("visuals", "Truck", Holder());
    GameObject* red = loader.Load("Red");
    loader.Dispose();
    EXPECT_TRUE(red->IsDestroyed());
    EXPECT_EQ(nullptr, loader.InstanceInScene());
}

TEST_F(PrefabLoader, FactoryHandsTheLoaderItsContainer)
{
    container->BindFactory<PrefabCollectionLoader::Factory>();
    ASSERT_TRUE(container->Build());
    auto factory = container->Resolve<PrefabCollectionLoader::Factory>();
    std::shared_ptr<PrefabCollectionLoader> loader = factory->Create("visuals", "Truck", Holder());
    ASSERT_NE(nullptr, loader);
    GameObject* red = loader->Load("Red");
    ASSERT_NE(nullptr, red);
    EXPECT_EQ(1, red->GetComponent<VisualProbe>()->injections);
}

TEST_F(PrefabLoader, AsyncLoadCompletesInALaterFrame)
{
    PrefabCollectionLoader loader("visuals", "Truck", Holder());
    platform::engine::Task<GameObject*> task = loader.LoadAsync("Red");
    EXPECT_FALSE(task.IsDone());
    app->RunFrames(2, 0.125f);
    ASSERT_TRUE(task.IsDone());
    GameObject* red = task.Result();
    ASSERT_NE(nullptr, red);
    EXPECT_EQ("Truck_Red", red->name());
    platform::engine::Task<GameObject*> again = loader.LoadAsync("Red");
    EXPECT_TRUE(again.IsDone()) << "the shown name completes at once";
    EXPECT_EQ(red, again.Result());

    platform::engine::Task<GameObject*> missing = loader.LoadAsync("Missing");
    EXPECT_TRUE(red->IsDestroyed()) << "the previous visual goes at once";
    app->RunFrames(2, 0.125f);
    ASSERT_TRUE(missing.IsDone());
    EXPECT_EQ(nullptr, missing.Result());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "No prefab found at path visuals/Truck_Missing"));
}

TEST_F(PrefabLoader, OverlappingAsyncLoadsLeaveOneVisual)
{
    struct Case {
        const char* first;
        const char* second;
        const char* shown;
    };
    for (const Case c : {Case{"Red", "Green", "Truck_Green"}, Case{"Red", "Red", "Truck_Red"}}) {
        TearDown();
        SetUp();
        PrefabCollectionLoader loader("visuals", "Truck", Holder());
        auto a = loader.LoadAsync(c.first);
        auto b = loader.LoadAsync(c.second);
        app->RunFrames(3, 0.125f);
        ASSERT_TRUE(a.IsDone() && b.IsDone());
        ASSERT_NE(nullptr, loader.InstanceInScene());
        EXPECT_EQ(c.shown, loader.InstanceInScene()->name()) << c.first << " then " << c.second;
        EXPECT_EQ(loader.InstanceInScene(), b.Result());
        EXPECT_EQ(1, LiveChildren()) << c.first << " then " << c.second;
        EXPECT_EQ(1, Children()) << "the replaced one is destroyed";
    }
}

TEST_F(PrefabLoader, LoaderGoneBeforeTheAsyncLoadEndsCreatesNothing)
{
    auto loader = std::make_unique<PrefabCollectionLoader>("visuals", "Truck", Holder());
    auto task = loader->LoadAsync("Red");
    loader.reset();
    app->RunFrames(3, 0.125f);
    ASSERT_TRUE(task.IsDone());
    EXPECT_EQ(nullptr, task.Result());
    EXPECT_EQ(0, Children());
}
