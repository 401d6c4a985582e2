/*
 * Boots an application with the game's types registered, takes the JSON service from the project
 * container and sends a nested model to text and back. The expected text is spelled out in full,
 * so key order, number form and the writing of empty lists are all held fixed here.
 */
#include "game/FireTypes.h"
#include "kernel/json/IJsonSystem.h"
#include "platform/di/Container.h"
#include "platform/di/Contexts.h"
#include "platform/engine/Application.h"
#include "platform/engine/TypeRegistry.h"

#include <gtest/gtest.h>

namespace {

struct Part {
    int32_t level = 0;
    std::vector<float> curve;
    static void JsonFields(platform::json::FieldList<Part>& f)
    {
        f.Field("level", &Part::level);
        f.Field("curve", &Part::curve);
    }
};

struct Machine {
    std::string id;
    Part main;
    std::shared_ptr<Part> spare;
    platform::json::OrderedMap<std::string, Part> parts;
    static void JsonFields(platform::json::FieldList<Machine>& f)
    {
        f.Field("id", &Machine::id);
        f.Field("main", &Machine::main);
        f.Field("spare", &Machine::spare);
        f.Field("parts", &Machine::parts);
    }
};

} // namespace

// The project container made from the real content answers the JSON service.
TEST(JsonProjectContext, ResolvesTheServiceAndRoundTripsANestedModel)
{
    platform::engine::ApplicationOptions options;
    options.consoleLog = false;
    platform::engine::Application app(options);
    fire::RegisterAllTypes(app.Types());

    auto container = platform::di::Contexts::Current().EnsureProjectContext();
    ASSERT_NE(container, nullptr);
    EXPECT_TRUE(container->Validate().empty());
    auto json = container->Resolve<kernel::IJsonSystem>();
    ASSERT_NE(json, nullptr);

    Machine m;
    m.id = "M1";
    // The whole number 2 must come out as 2.0, since the list holds floats.
    m.main.curve = {0.1f, 2};
    m.spare = std::make_shared<Part>();
    m.spare->level = 3;
    // b goes in before a and must also be written first: the map keeps insertion order, where a
    // sorted one would start with a.
    m.parts["b"].level = 2;
    m.parts["a"].level = 1;
    const std::string text = json->SerializeObject(m);
    EXPECT_EQ(text, R"({"id":"M1","main":{"level":0,"curve":[0.1,2.0]},"spare":{"level":3,"curve":[]},)"
                    R"("parts":{"b":{"level":2,"curve":[]},"a":{"level":1,"curve":[]}}})");
    // Comparing the second text with the first makes a member lost in reading show up without a
    // check per field.
    auto back = json->DeserializeObject<Machine>(text);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(json->SerializeObject(*back), text);
}
