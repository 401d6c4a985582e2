/*
 * Tests three parts of the UI framework one at a time: the subscription and time keeping of a
 * widget, the input module's decision about what may be clicked, and the component that writes a
 * localised text into a label. The widget and filter tests call the methods directly, while the
 * label tests mostly run a frame and let the component's start do the work. The language test
 * replaces the shared Localization with a local one and has to put the fixture's back before it
 * ends.
 */
#include "platform/engine/FileUtil.h"
#include "platform/localization/Localization.h"
#include "platform/ui/Text.h"
#include "tests/ui/framework_Support.h"
#include "ui/framework/BaseWidget.h"
#include "ui/framework/FilteredInputModule.h"
#include "ui/framework/TextLocalize.h"

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

using platform::engine::GameObject;

// Counts its hooks.
class CountingWidget : public ui::BaseWidget {
public:
    int initialized = 0, disposed = 0, subscribed = 0, unsubscribed = 0;
    // Sum of the deltas passed to the hook, which should agree with the widget's own TimeElapsed.
    float ticked = 0.0f;

protected:
    void InitializeInternal() override { ++initialized; }
    void DisposeInternal() override { ++disposed; }
    void SubscribeToEventsInternal() override { ++subscribed; }
    void UnSubscribeToEventsInternal() override { ++unsubscribed; }
    void TickInternal(float dt) override { ticked += dt; }
};

class WidgetTest : public frameworktest::FrameworkFixture {};

TEST_F(WidgetTest, InitialisingSubscribesAndEachHookRunsOncePerChange)
{
    auto* widget = Make<CountingWidget>("Counter");
    widget->Initialize();
    EXPECT_EQ(widget->initialized, 1);
    EXPECT_EQ(widget->subscribed, 1);
    EXPECT_TRUE(widget->IsSubscribedToEvents());

    // Called twice but counted once: the second call finds no subscription to drop.
    widget->UnSubscribeToEvents();
    widget->UnSubscribeToEvents();
    EXPECT_EQ(widget->unsubscribed, 1);
    widget->SubscribeToEvents();
    EXPECT_EQ(widget->subscribed, 2);
    // Subscribing while subscribed moves both counters, unsubscribed from 1 to 2 and subscribed
    // from 2 to 3, so the widget never holds two subscriptions at once.
    widget->SubscribeToEvents();
    EXPECT_EQ(widget->unsubscribed, 2) << "subscribing again first drops the old subscription";
    EXPECT_EQ(widget->subscribed, 3);

    // The ticks are called directly on an inactive widget and must still count: 0.5 + 0.25 = 0.75
    // s.
    widget->gameObject()->SetActive(false);
    widget->Tick(0.5f);
    widget->Tick(0.25f);
    EXPECT_FLOAT_EQ(widget->TimeElapsed(), 0.75f) << "no visibility test";
    EXPECT_FLOAT_EQ(widget->ticked, 0.75f);

    // Drops the subscription that is still held, taking unsubscribed from 2 to 3. The second
    // Dispose finds none and leaves it at 3.
    widget->Dispose();
    EXPECT_EQ(widget->unsubscribed, 3);
    EXPECT_EQ(widget->disposed, 1);
    widget->Dispose();
    EXPECT_EQ(widget->unsubscribed, 3) << "already unsubscribed";
    // A disposed widget can be initialised again, and its time then restarts from 0 instead of
    // going on from 0.75 s.
    widget->Initialize();
    EXPECT_EQ(widget->TimeElapsed(), 0.0f);
}

TEST_F(WidgetTest, TheFilterTestLetsThroughOnlyTheNamedObjectsAtAPressOrARelease)
{
    auto* module = Make<ui::FilteredInputModule>("EventSystem");
    GameObject* buy = GameObject::Create("BuyButton");
    GameObject* close = GameObject::Create("CloseButton");
    GameObject* unnamed = GameObject::Create("");
    using Result = ui::FilteredInputModule::FilterResult;
    // `clickable` tells whether the target gets through at all, `main` whether it did so by
    // `filter` itself. CloseButton let in by the `extra` list is therefore clickable but not main.
    struct Case {
        std::optional<std::string> filter;
        std::vector<std::string> extra;
        GameObject* target;
        bool pressed, released;
        bool clickable, main;
    };
    // Even without a filter, a target needs a press or a release, and no target never passes.
    // Under the lock marker the names in `extra` still get through, while BuyButton, which is not
    // listed there, does not.
    const std::vector<Case> cases = {
        {std::nullopt, {}, buy, true, false, true, true},
        {std::nullopt, {}, buy, false, true, true, true},
        {std::nullopt, {}, buy, false, false, false, false},
        {std::nullopt, {}, nullptr, true, false, false, false},
        {std::string("BuyButton"), {}, buy, true, false, true, true},
        {std::string("BuyButton"), {}, close, true, false, false, false},
        {std::string("BuyButton"), {"CloseButton"}, close, false, true, true, false},
        {std::string(ui::FilteredInputModule::kLockMarker), {"CloseButton"}, close, true, false, true, false},
        {std::string(ui::FilteredInputModule::kLockMarker), {}, buy, true, true, false, false},
        // An empty name is still a filter here, even for an object without a name.
        {std::string(), {}, buy, true, false, false, false},
        {std::string(), {}, unnamed, true, false, true, true},
    };
    for (const Case& c : cases) {
        module->clickableObject = c.filter;
        module->clickableWithoutCallbackObjects = c.extra;
        const Result r = module->Filter(c.target, c.pressed, c.released);
        // The target may be null, so its name is read only when there is one.
        const std::string label = c.filter.value_or("(none)") + " on " + (c.target ? c.target->name() : "nothing");
        EXPECT_EQ(r.clickable, c.clickable) << label;
        EXPECT_EQ(r.main, c.main) << label;
    }
}

TEST_F(WidgetTest, LockAndUnlockAndTheFilterSwitch)
{
    auto* module = Make<ui::FilteredInputModule>("EventSystem");
    EXPECT_FALSE(module->isFilterEnabled());
    module->Lock();
    // Written out here instead of taken from kLockMarker, so a change to what Lock stores is
    // noticed.
    EXPECT_EQ(module->clickableObject, std::optional<std::string>("TFEAXYL_IAUDJF_091"));
    EXPECT_TRUE(module->isFilterEnabled());
    module->clickableObject = std::string();
    EXPECT_FALSE(module->isFilterEnabled()) << "empty counts as no filter for the switch";
    module->Unlock();
    EXPECT_FALSE(module->clickableObject.has_value());
}

class TextLocalizeTest : public frameworktest::FrameworkFixture {};

TEST_F(TextLocalizeTest, AnEmptyKeyTheDefaultSheetAndANamedSheet)
{
    struct Case {
        std::string key, sheet, expected;
    };
    // The third case names no sheet and takes its expected text from the "UI" sheet, which is the
    // default the component has to fall back on.
    const std::vector<Case> cases = {
        {"", "", ""},
        {"", "UI", ""},
        {"UI_NEW_VERSION_DOWNLOAD", "", texts->Get("UI_NEW_VERSION_DOWNLOAD", "UI")},
        {"UI_LOGIN_ERROR_FORMAT", "UI", "Error code: {0}"},
    };
    for (const Case& c : cases) {
        auto* label = Make<platform::ui::Text>("Label");
        // Filled in beforehand, so a label that the component leaves untouched fails the
        // comparison.
        label->text = "stale";
        auto* localize = label->gameObject()->AddComponent<ui::TextLocalize>();
        localize->key = c.key;
        localize->sheet = c.sheet;
        Frames(1);
        EXPECT_EQ(label->text, c.expected) << "'" << c.key << "' in '" << c.sheet << "'";
    }
    // A key that has no text comes back as the key itself, so this makes sure the third case
    // compared a real text.
    EXPECT_NE(texts->Get("UI_NEW_VERSION_DOWNLOAD", "UI"), "UI_NEW_VERSION_DOWNLOAD");

    auto* alone = Make<ui::TextLocalize>("NoText");
    alone->key = "UI_NEW_VERSION_DOWNLOAD";
    // Called directly on an object without a Text component; it must return without adding one.
    alone->Localize();
    EXPECT_EQ(alone->GetComponent<platform::ui::Text>(), nullptr) << "nothing to write to";
}

// A label given its room (as its interface loads) is filled at its first start in that room; a key
// without a text still writes the key itself.
TEST_F(TextLocalizeTest, ALabelGivenItsRoomIsFilledInItAndAMissingKeyWritesTheKey)
{
    const std::string longText = texts->Get("UI_QUEST_COMPLETED_HEADER", "UI");
    // A short string is stored inside the string object itself. Only a longer one needs a separate
    // buffer, and only then do the capacity and address checks below say anything about the room
    // made beforehand.
    ASSERT_GT(longText.size(), std::string().capacity()) << "a text longer than a string holds in itself";
    auto* label = Make<platform::ui::Text>("Header");
    auto* localize = label->gameObject()->AddComponent<ui::TextLocalize>();
    localize->key = "UI_QUEST_COMPLETED_HEADER";
    localize->MakeRoom();
    EXPECT_GE(label->text.capacity(), longText.size());
    EXPECT_TRUE(label->text.empty()) << "room only";
    // Had filling the label allocated a new buffer, the text would sit at another address than
    // this one.
    const char* room = label->text.data();
    Frames(1);
    EXPECT_EQ(label->text, longText);
    EXPECT_EQ(label->text.data(), room) << "filled in the room it was given";

    auto* missing = Make<platform::ui::Text>("Missing");
    auto* unknown = missing->gameObject()->AddComponent<ui::TextLocalize>();
    unknown->key = "NO_SUCH_TEXT_KEY_AT_ALL";
    unknown->MakeRoom();
    Frames(1);
    EXPECT_EQ(missing->text, "NO_SUCH_TEXT_KEY_AT_ALL");
}

TEST_F(TextLocalizeTest, SwitchingTheLanguageLocalisesAgainAndAnUnknownCodeChangesNothing)
{
    // The process id in the name keeps test processes that run at the same time out of each
    // other's folder.
    const auto folder = std::filesystem::temp_directory_path() / ("w21b_texts_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    // The stream is a temporary that closes at the end of this statement, so the file is
    // completely written before the Localization is created on the folder.
    std::ofstream(folder / "UI.json") << R"({"EN": {"HELLO": "Hello"}, "ES": {"HELLO": "Hola"}})";
    platform::localization::Localization local(folder.string());
    platform::localization::Localization::SetShared(&local);

    auto* label = Make<platform::ui::Text>("Greeting");
    auto* localize = label->gameObject()->AddComponent<ui::TextLocalize>();
    localize->key = "HELLO";
    Frames(1);
    EXPECT_EQ(label->text, "Hello");
    localize->SwitchLanguage("ES");
    EXPECT_EQ(label->text, "Hola");
    EXPECT_EQ(local.CurrentLanguage(), platform::localization::LanguageCode::ES);
    log->Clear();
    // An unknown code costs one warning, while both the label and the current language stay
    // Spanish.
    localize->SwitchLanguage("xx");
    EXPECT_EQ(log->Count(platform::engine::LogLevel::Warning), 1u);
    EXPECT_EQ(label->text, "Hola");
    EXPECT_EQ(local.CurrentLanguage(), platform::localization::LanguageCode::ES);

    // The shared pointer refers to a local object that ends with this function, so the fixture's
    // texts are put back first. The checks above are EXPECTs, which do not return early, so a
    // failed one still leads here.
    platform::localization::Localization::SetShared(texts.get());
    std::filesystem::remove_all(folder);
}

} // namespace
