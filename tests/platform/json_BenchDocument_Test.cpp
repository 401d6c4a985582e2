/*
 * Checks that the document depends on its seed alone and that reading it into half-filled models
 * adds the other ids.
 */
#include "json_BenchDocument.h"

#include "platform/json/JsonSerializer.h"

#include <gtest/gtest.h>

TEST(JsonBenchDocument, IsSeededAndPopulatesExistingModels)
{
    const std::string text = jsonbench::MakeDocument(7, 50, 10);
    EXPECT_EQ(text, jsonbench::MakeDocument(7, 50, 10));
    EXPECT_NE(text, jsonbench::MakeDocument(8, 50, 10));

    jsonbench::GameData models = jsonbench::MakeExistingModels(50, 10);
    // The even ids 0 to 48 are present before the read, which makes 25.
    EXPECT_EQ(models.generators.size(), 25u);
    platform::json::JsonSerializer().Populate(text, models);
    ASSERT_EQ(models.generators.size(), 50u);
    EXPECT_EQ(models.districts.size(), 10u);
    // Id 0 was there first and keeps its place.
    EXPECT_EQ(models.generators.begin()->first, jsonbench::GeneratorId(0));
    EXPECT_EQ(models.generators.at(jsonbench::GeneratorId(3))->curve.size(), 6u);
}
