// The shipped interface content of the main screen, the fire station screen and the dialogue, read in the
// booted game: the objects the screens and the tutorials look up by name, the taps the dialogue relies on,
// and the sprites and texts the balance names.

#include "game/generators/GeneratorStaticModel.h"
#include "game/generators/IGeneratorStaticModelService.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/localization/Localization.h"
#include "platform/sdk/SpriteAssets.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask.h"
#include "server/assets/AssetManager.h"
#include "server/assets/AssetProvider.h"
#include "tests/ui/scn_InterfaceScenario.h"
#include "ui/alerts/Alert.h"
#include "ui/alerts/DistrictsAlertsCalculator.h"
#include "ui/alerts/FireStationAlertsCalculator.h"
#include "ui/alerts/LaboratoryAlertsCalculator.h"
#include "ui/alerts/PrestigeAlertsCalculator.h"
#include "ui/alerts/QuestsAlertsCalculator.h"
#include "ui/alerts/WorkshopAlertsCalculator.h"
#include "ui/buttons/BuyButton.h"
#include "ui/framework/ButtonBase.h"
#include "ui/dialog/DialogPopup.h"
#include "ui/dialog/DialogService.h"
#include "ui/dialog/IDialogService.h"
#include "ui/firestation/FireStationMenu.h"
#include "ui/generators/BonusWidget.h"
#include "ui/generators/GeneratorBonusSettings.h"
#include "ui/generators/GeneratorInfoWidget.h"
#include "ui/mainmenu/FireMainMenu.h"
#include "ui/mainmenu/FirestationButtonWidget.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

using platform::engine::GameObject;

// The descendant at `path` ("A/B/C": C under B under A, each at any depth), inactive ones included.
GameObject* Under(GameObject* root, const std::string& path)
{
    // The root's own name is not compared; the search starts with its children. A null root gives
    // null.
    GameObject* at = root;
    size_t begin = 0;
    while (at && begin <= path.size()) {
        const size_t slash = path.find('/', begin);
        // Cuts out one name per round: for "ProgressBar/Next" the first slash is at 11, so the
        // part is "ProgressBar" and the next round starts at 12 and takes "Next" to the end.
        const std::string part = path.substr(begin, slash == std::string::npos ? std::string::npos : slash - begin);
        GameObject* found = nullptr;
        std::vector<GameObject*> open{at};
        // A breadth-first search, so the match nearest to the current object wins. Later parts are
        // looked for under that one match only: if it lacks the next name, the result is null even
        // when another object of the same name has it.
        while (!open.empty() && !found) {
            GameObject* g = open.front();
            open.erase(open.begin());
            for (auto* child : g->transform()->children()) {
                if (child->gameObject()->name() == part) {
                    found = child->gameObject();
                    // Leaves the loop over the children; the outer search then ends because found
                    // is set.
                    break;
                }
                open.push_back(child->gameObject());
            }
        }
        // A part that was not found makes this null, which ends the loop and is returned.
        at = found;
        // Must come before the step to the next part: npos + 1 wraps around to 0, and the loop
        // would start again from the first name.
        if (slash == std::string::npos) break;
        begin = slash + 1;
    }
    return at;
}

// The active objects of the loaded scenes named `name`.
int ActiveNamed(const std::string& name)
{
    int count = 0;
    platform::engine::ForEachLoadedObject(false, [&](GameObject& g) {
        // The object and all its parents have to be active, so a button inside a closed screen
        // does not count.
        if (g.activeInHierarchy() && g.name() == name) ++count;
        return true;
    });
    return count;
}

std::string Upper(std::string text)
{
    // The lambda takes an unsigned char because std::toupper is undefined for negative values,
    // which a plain char can hold for bytes beyond ASCII.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char ch) { return std::toupper(ch); });
    return text;
}

std::string Lower(std::string text)
{
    // Takes an unsigned char for the same reason as Upper. No separators are added:
    // "WaterGeneration" becomes "watergeneration".
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char ch) { return std::tolower(ch); });
    return text;
}

// Runs against the booted game. The tests read objects by path with Under, and where taps matter
// they also count the active objects of a name.
class GameScreensContent : public scntest::InterfaceScenario {
protected:
    GameScreensContent() : InterfaceScenario("content_screens") {}
    // Turns seconds into whole frames at 60 a second. The added half rounds to the nearest frame,
    // where a bare cast could lose one to a product just below a whole number; 0.3 s gives 18
    // frames.
    void Step(float seconds) { game->app->RunFrames(static_cast<int>(seconds * 60.0f + 0.5f), 1.0f / 60.0f); }

    // Expects every path under `root`; the ones missing are listed in one failure.
    static void ExpectObjects(GameObject* root, const std::vector<std::string>& paths)
    {
        // A fatal check inside a helper leaves only the helper: with a null root the paths are
        // skipped and the calling test goes on.
        ASSERT_NE(root, nullptr);
        // Gathered over the whole list, so one run names all the missing paths and not just the
        // first.
        std::string missing;
        for (const std::string& path : paths)
            if (!Under(root, path)) missing += "\n  " + path;
        EXPECT_TRUE(missing.empty()) << "under " << root->name() << ":" << missing;
    }
    // Expects each name to match exactly one active object, as the tutorials' and the tests' taps need.
    static void ExpectUniqueWhileShown(const std::vector<std::string>& names)
    {
        // Zero is as wrong as two: a tap by name needs a target, and only one. The screen in
        // question has to be open when this is called.
        for (const std::string& name : names) EXPECT_EQ(ActiveNamed(name), 1) << name;
    }
};

TEST_F(GameScreensContent, TheMainScreenCarriesItsButtonsBadgesAndWidgets)
{
    // The checks on active objects further down hold on the main screen only, so another flow
    // state ends the test here.
    ASSERT_EQ(FlowState(), "Main");
    Step(0.3f);
    auto* menu = ui->MainMenu();
    ASSERT_NE(menu, nullptr);
    GameObject* root = menu->gameObject();
    EXPECT_EQ(root->name(), "MainMenu");
    auto* canvas = root->GetComponent<platform::ui::Canvas>();
    ASSERT_NE(canvas, nullptr);
    EXPECT_EQ(canvas->sortingLayerName, "UI");
    EXPECT_EQ(canvas->sortingOrder, 10) << "below the top bar's 99";

    // Includes LabButton and PrestigeButton although both are inactive at this point; Under finds
    // inactive objects too. The uniqueness check at the end leaves those two out, as it counts
    // active objects.
    const std::vector<std::string> buttons = {"MainStationButton", "ShopButton",    "LabButton",
                                              "WorkshopButton",    "CardsButton",   "PrestigeButton",
                                              "QuestsButton",      "SettingsButton", "GameServiceButton"};
    ExpectObjects(root, buttons);
    ExpectObjects(root, {"MainStationButton/Icon", "MainStationButton/Label", "GameServiceButton/Icon", "FireFeedback",
                         "TimedBonuses/SpeedX2Widget/TimeLeft", "TimedBonuses/InfiniteDepositWidget/TimeLeft"});
    for (const std::string& name : buttons) {
        GameObject* button = Under(root, name);
        ASSERT_NE(button, nullptr) << name;
        // Both components must sit on the named object itself, not on a child.
        EXPECT_NE(button->GetComponent<ui::ButtonBase>(), nullptr) << name;
        EXPECT_NE(button->GetComponent<platform::ui::Image>(), nullptr) << name;
    }
    EXPECT_FALSE(Under(root, "LabButton")->activeSelf()) << "shown by the prestige rule only";
    EXPECT_FALSE(Under(root, "PrestigeButton")->activeSelf()) << "shown by the prestige rule only";
    EXPECT_NE(Under(root, "MainStationButton")->GetComponent<ui::FirestationButtonWidget>(), nullptr);

    // A badge under each button that has one, counted by its own calculator.
    struct Badge {
        // Pairs a button with a test for its calculator. The calculator is a different type in
        // each row, so the row stores a function; the lambdas capture nothing and convert to a
        // plain function pointer.
        const char* button;
        bool (*calculates)(GameObject&);
    };
    // The true argument takes in inactive children, without which the badges of the hidden
    // LabButton and PrestigeButton could not be found.
    const std::vector<Badge> badges = {
        {"MainStationButton", [](GameObject& g) { return g.GetComponentInChildren<ui::FireStationAlertsCalculator>(true) != nullptr; }},
        {"LabButton", [](GameObject& g) { return g.GetComponentInChildren<ui::LaboratoryAlertsCalculator>(true) != nullptr; }},
        {"WorkshopButton", [](GameObject& g) { return g.GetComponentInChildren<ui::WorkshopAlertsCalculator>(true) != nullptr; }},
        {"PrestigeButton", [](GameObject& g) { return g.GetComponentInChildren<ui::PrestigeAlertsCalculator>(true) != nullptr; }},
        {"QuestsButton", [](GameObject& g) { return g.GetComponentInChildren<ui::QuestsAlertsCalculator>(true) != nullptr; }},
    };
    for (const Badge& badge : badges) {
        GameObject* button = Under(root, badge.button);
        ASSERT_NE(button, nullptr) << badge.button;
        // The alert and its calculator are looked up separately; a button with just one of them
        // fails.
        EXPECT_NE(button->GetComponentInChildren<ui::Alert>(true), nullptr) << badge.button;
        EXPECT_TRUE(badge.calculates(*button)) << badge.button;
    }

    // The main screen's buttons are each the one active object of their name.
    ExpectUniqueWhileShown({"MainStationButton", "ShopButton", "WorkshopButton", "CardsButton", "QuestsButton",
                            "SettingsButton", "GameServiceButton"});
}

TEST_F(GameScreensContent, TheStationScreenCarriesItsCardsTankCaptainAndTabs)
{
    auto menu = c->Resolve<ui::FireStationMenu>();
    ASSERT_TRUE(menu);
    GameObject* root = menu->gameObject();
    EXPECT_EQ(root->name(), "FireStationMenu");
    // Read while the screen has not been opened yet, which works because Under does not mind
    // inactive objects. The flow event that opens it comes near the end of the test.
    ExpectObjects(root, {"CloseButton", "Title", "Scroll/Viewport/Content/StationMainWidget",
                         "WaterTankWidget/TankProgress", "WaterTankWidget/CapacityLabel", "WaterTankWidget/MaxCapacityLabel",
                         "WaterTankWidget/GenerationLabel", "WaterTankWidget/TankExpandButton",
                         "WaterTankWidget/TankUpgradeButton", "WaterTankWidget/TankExpandMaxTab",
                         "WaterTankWidget/TankUpgradeMaxTab", "CaptainWidget/CaptainUnlockButton",
                         "CaptainWidget/CaptainUnlockedTab", "Content/VehiclesContent", "Content/PerksContent",
                         "BottomTabs/VehiclesTabButton", "BottomTabs/PerksTabButton", "Templates/VehiclesTab/TabTitle",
                         "Templates/VehiclesTab/Cards", "Templates/PerksTab/TabTitle", "Templates/PerksTab/Cards"});
    EXPECT_NE(Under(root, "Viewport")->GetComponent<platform::ui::RectMask>(), nullptr);
    for (const char* button : {"TankExpandButton", "TankUpgradeButton", "CaptainUnlockButton"}) {
        auto* buy = Under(root, button)->GetComponent<ui::BuyButton>();
        ASSERT_NE(buy, nullptr) << button;
    }
    // The templates have to stay hidden, or their sample cards would show up on the screen.
    EXPECT_FALSE(Under(root, "Templates")->activeSelf());

    // Both templates' cards, and the station's main card, have every part the card reads.
    const std::vector<std::string> card = {"TopBar", "Icon", "Name", "Level", "Description", "ProgressBar/Current",
                                           "ProgressBar/Next", "ProgressBar/CurrentMultiplier",
                                           "ProgressBar/NextMultiplier", "ProgressBar/ShineFx", "ProgressBar/ProgressFx",
                                           "Bonus/Current", "Bonus/Next", "Bonus/IconNext", "Bonus/Icon", "Bonus/MaxLevel",
                                           "LockedContent/UnlockButton", "UnlockedContent/UpgradeButton",
                                           "UnlockedContent/MaxTab", "UnlockTierFx"};
    // A card is found through its widget component, since its object's name is not fixed here. The
    // paths above are then looked up from the card itself, so a part that exists in a different
    // card cannot satisfy the check.
    for (const char* at : {"Templates/VehiclesTab", "Templates/PerksTab", "StationMainWidget"}) {
        GameObject* holder = Under(root, at);
        ASSERT_NE(holder, nullptr) << at;
        auto* widget = holder->GetComponentInChildren<ui::GeneratorInfoWidget>(true);
        ASSERT_NE(widget, nullptr) << at;
        ExpectObjects(widget->gameObject(), card);
        EXPECT_EQ(widget->_colorMaterial, "ui_color") << at;
        EXPECT_EQ(widget->_greyMaterial, "ui_grey") << at;
    }
    auto* vehicleCard = Under(root, "Templates/VehiclesTab")->GetComponentInChildren<ui::GeneratorInfoWidget>(true);
    auto* perkCard = Under(root, "Templates/PerksTab")->GetComponentInChildren<ui::GeneratorInfoWidget>(true);
    // The type of the bonus widget tells the two templates apart: the vehicle card has the vehicle
    // version, the perk card some other one.
    EXPECT_NE(dynamic_cast<ui::VehicleBonusWidget*>(vehicleCard->_bonusWidget.get()), nullptr);
    EXPECT_EQ(dynamic_cast<ui::VehicleBonusWidget*>(perkCard->_bonusWidget.get()), nullptr);
    // Needed beside the line above: a dynamic_cast of a null pointer gives null, so a perk card
    // with no bonus widget at all would pass that check.
    EXPECT_NE(perkCard->_bonusWidget.get(), nullptr);

    // Open, its buttons are each the one active object of their name.
    ui->UiFlow()->SendEvent("FIRE_STATION_BUTTON_CLICKED");
    // Gives the flow 30 frames to open the screen before its objects are expected to be active.
    Step(0.5f);
    ASSERT_TRUE(root->activeInHierarchy());
    // UnlockButton and UpgradeButton are not listed, as they are parts of a card and the screen
    // can hold several cards.
    ExpectUniqueWhileShown({"CloseButton", "TankExpandButton", "TankUpgradeButton", "CaptainUnlockButton",
                            "VehiclesTabButton", "PerksTabButton"});
}

TEST_F(GameScreensContent, TheDialogueLetsEveryTapThroughToItsBackgroundButton)
{
    auto dialogue = c->Resolve<ui::IDialogService>();
    // The interface is cast to the concrete service to reach its popup. Should the cast fail, the
    // assertion stops the test before Popup is called on a null pointer.
    auto* service = dynamic_cast<ui::DialogService*>(dialogue.get());
    ASSERT_TRUE(service && service->Popup());
    ui::DialogPopup* popup = service->Popup();
    GameObject* root = popup->gameObject();
    EXPECT_EQ(root->name(), "DialogPopup");
    auto* canvas = root->GetComponent<platform::ui::Canvas>();
    ASSERT_NE(canvas, nullptr);
    EXPECT_EQ(canvas->sortingOrder, 900) << "above the stacked menus, below the boot screens";
    EXPECT_EQ(popup->_charactersPerSecond, 40);
    ExpectObjects(root, {"Background", "DialogBackgroundButton", "Line/SimplePanel/Title", "Line/SimplePanel/Message",
                         "Arrow", "Portrait", "CharacterDisplayer/PortraitCamera", "CharacterDisplayer/TutorialCharacter"});
    ASSERT_EQ(popup->_messageWidgets.size(), 1u);
    EXPECT_EQ(popup->_messageWidgets[0].type, ui::eDialogType::SIMPLE);
    // Compares pointers, so the popup must refer to the very widget on SimplePanel and not to
    // another of the same type.
    EXPECT_EQ(popup->_messageWidgets[0].widget.get(), Under(root, "SimplePanel")->GetComponent<ui::DialogMessageWidget>());
    std::vector<std::string> emojis;
    for (const auto& pair : popup->_emojis) emojis.push_back(pair.code + "=" + pair._emojiName);
    // Each pair is joined into one string, such as ":fire:=emoji_fire", so a single comparison
    // covers codes, names, count and order.
    EXPECT_EQ(emojis, (std::vector<std::string>{":fire:=emoji_fire", ":truck:=emoji_truck", ":water:=emoji_water",
                                                ":coin:=emoji_coin"}));
    std::string catching;
    // Goes through inactive graphics as well, so one that is switched on later cannot start to
    // take the taps. The background button is left out because it is the one meant to catch them.
    for (auto* graphic : root->GetComponentsInChildren<platform::ui::Graphic>(true))
        if (graphic->raycastTarget && graphic->gameObject()->name() != "DialogBackgroundButton")
            catching += "\n  " + graphic->gameObject()->name();
    EXPECT_TRUE(catching.empty()) << "images that would take the taps:" << catching;

    // A tap on the panel, the line up, reaches the background button.
    dialogue->ShowDialog(ui::DialogData("TUTORIAL_INTRO_01", "TUTORIAL"), [] {});
    // A second for the line to come up before the ray is cast at its panel.
    Step(1.0f);
    std::vector<platform::ui::RaycastResult> hits;
    // The check above reads flags; this one asks the event system itself. The point is the middle
    // of the panel, yet the first hit has to be the button.
    platform::ui::EventSystem::RaycastAll(driver->CenterOf("SimplePanel"), hits);
    ASSERT_FALSE(hits.empty());
    EXPECT_EQ(hits.front().gameObject->name(), "DialogBackgroundButton");
    ExpectUniqueWhileShown({"DialogBackgroundButton"});
}

TEST_F(GameScreensContent, TheBalanceNamesOnlySpritesAndTextsThatExist)
{
    auto models = c->Resolve<game::generators::IGeneratorStaticModelService>();
    // The provider the cards resolve through: the scene's when it binds one, else the shipped atlases, read
    // as the bundle installer reads them.
    std::shared_ptr<server::assets::IAssetProvider> assets = c->TryResolve<server::assets::IAssetProvider>();
    // Without a bound provider the test builds one from the shipped content root, so the sprite
    // names are checked in either case.
    if (!assets) {
        const std::string root = game->app->Facts().contentRoot;
        assets = std::make_shared<server::assets::AssetManager>(server::assets::CustomAtlasSettings::Load(root),
                                                                server::assets::AssetManager::ContentLoader(root));
    }
    auto bonuses = c->Resolve<ui::GeneratorBonusSettings>();
    auto* texts = platform::localization::Localization::Shared();
    ASSERT_TRUE(models && assets && bonuses && texts);

    // A set, because several generators may share a bonus type and each type needs checking once.
    std::set<std::string> bonusTypes;
    // Filled by two loops, the generators' sprites here and the bonus icons at the end, and
    // reported once after both.
    std::string unresolved;
    std::string untitled;
    size_t sprites = 0;
    for (const std::string& id : models->GeneratorIds()) {
        auto model = models->FindGeneratorStaticModel(id);
        ASSERT_TRUE(model) << id;
        for (const std::string& sprite : model->visualByTier) {
            // Counts entries, not distinct names: a sprite used for two tiers counts twice.
            ++sprites;
            if (!assets->ProvideResourceByName<platform::sdk::Sprite>(sprite)) unresolved += "\n  " + id + ": " + sprite;
        }
        // A generator may have no bonus type; it then asks for no record below.
        if (!model->bonusType.empty()) bonusTypes.insert(model->bonusType);
        if (model->type == "Truck" || model->type == "Helicopter" || model->type == "Seaplane") {
            // The title's key is built from the type in capitals, so "Truck" asks for
            // UI_VEHICLES_TYPE_TRUCK in the "UI" texts. Other types need no such title.
            const std::string key = "UI_VEHICLES_TYPE_" + Upper(model->type);
            if (!texts->Has(key, "UI")) untitled += "\n  " + id + ": " + key;
        }
    }
    // Guards against an empty pass: with no generators or no tier sprites, the loop above would
    // find nothing unresolved.
    EXPECT_GE(sprites, 20u);
    EXPECT_TRUE(untitled.empty()) << "vehicle types without a title:" << untitled;

    // One bonus record per bonus type of the balance, with its icon in the atlas.
    struct Format {
        std::vector<std::string> types;
        ui::BonusFormat format;
    };
    // The expected format of each bonus type the test knows. A new type in the balance has to be
    // added to one of these rows, or the lookup below fails.
    const std::vector<Format> formats = {
        {{"Capacity", "Generation", "MaxLevel"}, ui::BonusFormat::SIMPLE_NUMBER},
        {{"Level"}, ui::BonusFormat::NUMBER_WITH_SIGN},
        {{"Hose", "Tank", "Pump", "Speed", "WaterGeneration", "ExtinguishSpeed"}, ui::BonusFormat::PERCENTAGE},
    };
    for (const std::string& type : bonusTypes) {
        const auto record = std::find_if(bonuses->bonuses.begin(), bonuses->bonuses.end(),
                                         [&](const ui::BonusData& data) { return data.id == type; });
        // Fatal, because the lines after it read through record, which must not be the end
        // iterator.
        ASSERT_NE(record, bonuses->bonuses.end()) << type;
        // The icon's name follows from the type: "ExtinguishSpeed" expects
        // "icon_bonus_extinguishspeed".
        EXPECT_EQ(record->icon, "icon_bonus_" + Lower(type)) << type;
        EXPECT_FALSE(record->isRelative) << type;
        const auto row = std::find_if(formats.begin(), formats.end(), [&](const Format& f) {
            return std::find(f.types.begin(), f.types.end(), type) != f.types.end();
        });
        // Also fatal, as row is read on the next line.
        ASSERT_NE(row, formats.end()) << "a bonus type the settings do not know: " << type;
        EXPECT_EQ(record->format, row->format) << type;
    }
    // Covers all the records, including those whose type no generator in the balance uses.
    for (const auto& record : bonuses->bonuses)
        if (!assets->ProvideResourceByName<platform::sdk::Sprite>(record.icon))
            unresolved += "\n  bonus " + record.id + ": " + record.icon;
    EXPECT_TRUE(unresolved.empty()) << "sprites no atlas holds:" << unresolved;
}

} // namespace
