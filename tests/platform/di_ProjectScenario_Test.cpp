// The project container built from the real content: the JSON service must come out of it ready to use.

#include "game/FireTypes.h"
#include "kernel/json/IJsonSystem.h"
#include "platform/di/Container.h"
#include "platform/di/Contexts.h"
#include "platform/engine/Application.h"
#include "platform/engine/LogCapture.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/json/FieldList.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace diproject {

// Has no constructor, so it stays an aggregate: the test fills id, level and costs by position in
// braces, and reordering the fields would change or break those initialisers.
struct Upgrade {
    std::string id;
    int32_t level = 0;
    std::vector<float> costs;
    static void JsonFields(platform::json::FieldList<Upgrade>& f)
    {
        f.Field("id", &Upgrade::id);
        f.Field("level", &Upgrade::level);
        f.Field("costs", &Upgrade::costs);
    }
};

struct StationModel {
    std::string name;
    double money = 0;
    Upgrade hose;
    // Values held by pointer make the round trip rebuild heap objects, beside the hose held by
    // value.
    std::map<std::string, std::shared_ptr<Upgrade>> upgrades;
    static void JsonFields(platform::json::FieldList<StationModel>& f)
    {
        f.Field("name", &StationModel::name);
        f.Field("money", &StationModel::money);
        f.Field("hose", &StationModel::hose);
        f.Field("upgrades", &StationModel::upgrades);
    }
};

TEST(DiProjectScenario, ProjectContainerFromContentValidatesAndItsJsonServiceRoundTripsANestedModel)
{
    // Declared ahead of the application, so it exists during start-up and is destroyed after it.
    platform::engine::LogCapture log;
    platform::engine::ApplicationOptions options;
    options.consoleLog = false;
    platform::engine::Application app(options);
    fire::RegisterAllTypes(app.Types());

    auto project = platform::di::Contexts::Current().EnsureProjectContext();
    ASSERT_TRUE(project && project->IsBuilt());
    EXPECT_TRUE(project->Validate().empty());
    EXPECT_FALSE(log.Contains(platform::engine::LogLevel::Error, "DI:"));

    auto json = project->Resolve<kernel::IJsonSystem>();
    ASSERT_TRUE(json);
    EXPECT_EQ(json, project->Resolve<kernel::IJsonSystem>());

    StationModel model;
    model.name = "North";
    model.money = 1234.5;
    // 0.1f has no exact binary form, so the exact comparison of costs below fails if the text
    // drops digits; 2.5f and 1234.5 are exact.
    model.hose = Upgrade{"HOSE", 3, {0.1f, 2.5f}};
    model.upgrades["PUMP"] = std::make_shared<Upgrade>(Upgrade{"PUMP", 1, {10.0f}});
    const std::string text = json->SerializeObject(model);

    auto back = json->DeserializeObject<StationModel>(text);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->name, "North");
    EXPECT_EQ(back->hose.costs, (std::vector<float>{0.1f, 2.5f}));
    ASSERT_TRUE(back->upgrades.count("PUMP"));
    EXPECT_EQ(back->upgrades["PUMP"]->level, 1);
    // Writing the copy again must give identical text, which also covers money, the hose id and
    // level and the PUMP costs, not compared one by one above.
    EXPECT_EQ(json->SerializeObject(*back), text);
}

} // namespace diproject
