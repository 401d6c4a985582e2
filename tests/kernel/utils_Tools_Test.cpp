// Colour helpers, copies of scene objects, languages, alerts, ids, the colour table and drag rotation.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "kernel/utils/ColorLibrary.h"
#include "kernel/utils/LanguageUtil.h"
#include "kernel/utils/NativeAlert.h"
#include "kernel/utils/RandomIdGenerator.h"
#include "kernel/utils/RotateTargetByTouch.h"
#include "kernel/utils/Tools.h"
#include "platform/engine/Application.h"
#include "platform/engine/Culture.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/LogCapture.h"
#include "platform/engine/MathUtil.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/json/JsonSerializer.h"
#include "platform/json/Value.h"

namespace kernel {
namespace {

using platform::engine::LogCapture;
using platform::engine::LogLevel;
using platform::localization::LanguageCode;
using platform::localization::SystemLanguage;

void ExpectColour(const glm::vec4& actual, const glm::vec4& expected)
{
    for (int i = 0; i < 4; ++i) EXPECT_FLOAT_EQ(actual[i], expected[i]) << "channel " << i;
}

TEST(Colours, HexTextAndColourConvertBothWays)
{
    ExpectColour(Tools::HexToRGB("FF8000"), glm::vec4(1.0f, 128.0f / 255.0f, 0.0f, 1.0f));
    ExpectColour(Tools::HexToRGB("ff8000aa"), glm::vec4(1.0f, 128.0f / 255.0f, 0.0f, 1.0f));
    EXPECT_EQ(Tools::ColorToHex(glm::u8vec4(255, 128, 0, 7)), "FF8000");
    EXPECT_EQ(Tools::ColorToHex(glm::u8vec4(10, 0, 171, 255)), "0A00AB");
}

class BadHex : public ::testing::TestWithParam<std::string_view> {};

TEST_P(BadHex, IsRejected)
{
    EXPECT_THROW(Tools::HexToRGB(GetParam()), std::invalid_argument);
}

INSTANTIATE_TEST_SUITE_P(Texts, BadHex,
                         ::testing::Values(std::string_view(""), std::string_view("FF80"),
                                           // Six characters in memory, five in the text: the sixth is never read.
                                           std::string_view("FF8000", 5), std::string_view("FF8G00"),
                                           std::string_view("#FF800"), std::string_view("FF 800")),
                         [](const ::testing::TestParamInfo<std::string_view>& info) {
                             return "Case" + std::to_string(info.index);
                         });

TEST(Colours, DistanceSumsTruncatedChannelDifferences)
{
    EXPECT_EQ(Tools::Distance(glm::vec4(0, 0, 0, 1), glm::vec4(1, 1, 1, 0)), 765);
    EXPECT_EQ(Tools::Distance(glm::vec4(0.5f, 0, 0, 1), glm::vec4(0, 0.1f, 0, 1)), 127 + 25);
}

TEST(Colours, ColorDistanceIsCie94WeightedByTheFirstColoursChroma)
{
    const glm::vec4 black(0, 0, 0, 1);
    const glm::vec4 white(1, 1, 1, 1);
    EXPECT_NEAR(Tools::ColorDistance(black, white), 524.5568, 0.001);
    EXPECT_NEAR(Tools::ColorDistance(white, black), 522.6429, 0.001);
    EXPECT_DOUBLE_EQ(Tools::ColorDistance(white, white), 0.0);
}

struct LanguageCase {
    SystemLanguage language;
    LanguageCode code;
};

class LanguageCodes : public ::testing::TestWithParam<LanguageCase> {};

TEST_P(LanguageCodes, SpanishLanguagesUseSpanishTextsAndTheRestEnglish)
{
    EXPECT_EQ(LanguageUtil::GetLanguageCode(GetParam().language), GetParam().code);
}

INSTANTIATE_TEST_SUITE_P(Languages, LanguageCodes,
                         ::testing::Values(LanguageCase{SystemLanguage::Basque, LanguageCode::ES},
                                           LanguageCase{SystemLanguage::Catalan, LanguageCode::ES},
                                           LanguageCase{SystemLanguage::Spanish, LanguageCode::ES},
                                           LanguageCase{SystemLanguage::French, LanguageCode::EN},
                                           LanguageCase{SystemLanguage::German, LanguageCode::EN}),
                         [](const ::testing::TestParamInfo<LanguageCase>& info) {
                             return std::string(platform::localization::ToString(info.param.language));
                         });

class DeviceLanguage : public ::testing::Test {
protected:
    DeviceLanguage() : previous(platform::engine::Culture::SystemLanguage()) {}
    ~DeviceLanguage() override { platform::engine::Culture::SetSystemLanguage(previous); }
    std::string previous;
    LogCapture log;
};

TEST_F(DeviceLanguage, IsTheEngineSystemLanguageLoggedAsDetected)
{
    platform::engine::Culture::SetSystemLanguage("Catalan");
    EXPECT_EQ(LanguageUtil::GetDeviceLanguage(), SystemLanguage::Catalan);
    EXPECT_TRUE(log.Contains("Android locale detected: Catalan"));
}

TEST_F(DeviceLanguage, AnUnknownNameGivesEnglish)
{
    platform::engine::Culture::SetSystemLanguage("Klingon");
    EXPECT_EQ(LanguageUtil::GetDeviceLanguage(), SystemLanguage::English);
    EXPECT_TRUE(log.Contains("Android locale detected: Klingon"));
}

TEST(NativeAlerts, OnlyWarnAndNeverCallBack)
{
    LogCapture log;
    bool called = false;
    NativeAlert::ShowQuitAlert([&](bool) { called = true; });
    NativeAlert::ShowDisconnectionAlert([&] { called = true; });
    EXPECT_EQ(log.Texts(LogLevel::Warning), (std::vector<std::string>{"ShowAlert", "ShowAlert"}));
    EXPECT_FALSE(called);
}

TEST(ColorTable, AnswersTheFirstMatchingKeyElseTheDefault)
{
    ColorLibrary library;
    platform::json::JsonSerializer().PopulateFrom(
        platform::json::Value::Parse(R"({"defaultColor":[0.5,0.5,0.5,1],
            "colors":[{"key":"fire","color":[1,0,0,1]},{"key":"fire","color":[0,1,0,1]},{"key":"Water","color":[0,0,1,1]}]})"),
        library);
    const IColorLibrary& colours = library;
    ExpectColour(colours.GetAssociatedColor("fire"), glm::vec4(1, 0, 0, 1));
    ExpectColour(colours.GetAssociatedColor("water"), glm::vec4(0.5f, 0.5f, 0.5f, 1));
    ExpectColour(ColorLibrary().GetAssociatedColor("any"), glm::vec4(1, 1, 1, 1));
}

class Marker : public platform::engine::Component {};

class SceneTools : public ::testing::Test {
protected:
    SceneTools()
    {
        platform::engine::ApplicationOptions o;
        o.consoleLog = false;
        o.sequentialJobs = true;
        o.seed = 7;
        o.dataFolder = (std::filesystem::path(::testing::TempDir()) / "utils_tools_prefs").string();
        app = std::make_unique<platform::engine::Application>(o);
        original = platform::engine::GameObject::Create("Truck");
        original->GetTransform().SetPosition(glm::vec3(5, 6, 7));
        original->GetTransform().SetRotation(platform::engine::MathUtil::Euler(0, 45, 0));
        marker = original->AddComponent<Marker>();
        parent = platform::engine::GameObject::Create("Station");
        parent->GetTransform().SetPosition(glm::vec3(10, 0, 0));
    }
    ~SceneTools() override { app.reset(); }

    LogCapture log;
    std::unique_ptr<platform::engine::Application> app;
    platform::engine::GameObject* original = nullptr;
    platform::engine::GameObject* parent = nullptr;
    Marker* marker = nullptr;
};

void ExpectVec(const glm::vec3& actual, const glm::vec3& expected)
{
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(actual[i], expected[i], 1e-4f) << "axis " << i;
}

TEST_F(SceneTools, ATemplateCopyStartsAtTheOriginUnrotated)
{
    Marker* copy = Tools::Instantiate<Marker>(*original);
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, marker);
    ExpectVec(copy->transform()->position(), glm::vec3(0.0f));
    EXPECT_NEAR(platform::engine::MathUtil::Angle(copy->transform()->rotation(), glm::quat(1, 0, 0, 0)), 0.0f, 1e-3f);
}

TEST_F(SceneTools, ACopyUnderAParentTakesThePoseAsWorldOrLocal)
{
    const glm::quat turn = platform::engine::MathUtil::Euler(0, 90, 0);
    platform::engine::GameObject* world =
        Tools::Instantiate(*original, &parent->GetTransform(), glm::vec3(1, 2, 3), turn, true);
    ASSERT_NE(world, nullptr);
    EXPECT_EQ(world->GetTransform().parent(), &parent->GetTransform());
    ExpectVec(world->GetTransform().position(), glm::vec3(1, 2, 3));

    Marker* local = Tools::Instantiate(*marker, &parent->GetTransform(), glm::vec3(1, 2, 3), turn, false);
    ASSERT_NE(local, nullptr);
    ExpectVec(local->transform()->position(), glm::vec3(11, 2, 3));
    EXPECT_NEAR(platform::engine::MathUtil::Angle(local->transform()->localRotation(), turn), 0.0f, 1e-3f);
}

TEST_F(SceneTools, DraggingTurnsTheTargetAboutItsUpAxisAgainstTheMovement)
{
    auto* rotator = parent->AddComponent<RotateTargetByTouch>();
    rotator->target = original;
    const glm::quat before = original->GetTransform().rotation();
    rotator->OnDrag(glm::vec2(30.0f, 12.0f));
    const glm::quat expected = before * platform::engine::MathUtil::AngleAxis(-30.0f, glm::vec3(0, 1, 0));
    EXPECT_NEAR(platform::engine::MathUtil::Angle(original->GetTransform().rotation(), expected), 0.0f, 1e-2f);
    ExpectVec(original->GetTransform().up(), glm::vec3(0, 1, 0));
}

TEST_F(SceneTools, NewIdsCarryTheClockSecondsAndARandomNumber)
{
    app->GetTime().SetFixedClock(std::chrono::system_clock::time_point(std::chrono::seconds(10)));
    for (int i = 0; i < 20; ++i) {
        const std::string id = RandomIdGenerator::GenerateNewId();
        ASSERT_EQ(id.rfind("ID10-", 0), 0u) << id;
        const long long n = std::stoll(id.substr(5));
        EXPECT_GE(n, 100000);
        EXPECT_LT(n, 2147483647);
    }
}

} // namespace
} // namespace kernel
