/*
 * Tests the rules for opening chests, first as a plain table of checks and then through the chest
 * system on models in memory. The Chests world supplies a clock and a gem count that tests change
 * between calls, and the system reads both through callbacks. Each request made through the system
 * here is one that the checks refuse, so its callback receives an error code.
 */
#include "coresystems/systems/ChestSystem.h"
#include "rules_World.h"
#include "server/calls/ErrorCodes.h"
#include "server/gamedata/GameDynamicModel.h"
#include "server/gamedata/GameStaticModel.h"
#include "server/gamedata/warehouses/ChestWarehouse.h"

#include <gtest/gtest.h>

namespace {

using namespace coresystems;
using server::ErrorCodes;
using namespace std::chrono_literals;

// Goes through a double duration and then microseconds, so fractions such as 10090.7 are kept.
kernel::DateTime At(double seconds)
{
    return kernel::DateTime(std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::duration<double>(seconds)));
}

// Leaves the id unset: PlayerChest fills it in, and a test that stores a free chest has to do so
// itself.
std::shared_ptr<server::gamedata::ChestDynamicModel> Chest(bool opening, double start, double finish, std::string templateId = "box")
{
    auto c = std::make_shared<server::gamedata::ChestDynamicModel>();
    c->templateId = std::move(templateId);
    c->isOpening = opening;
    c->startOpenTime = At(start);
    c->finishOpenTime = At(finish);
    return c;
}

// A missing chest is refused before its state is looked at, and state and time come before the
// price. That is why 99 gems do not help against a wrong state or a wrong time.
TEST(ChestChecksTest, OrderAndCodes)
{
    // The plain finish is allowed from second 2000 on, while the paid one is refused there because
    // nothing is left to pay for. With a price of 10, 9 gems are short and 10 are enough.
    struct Case {
        const char* name;
        eChestRequest request;
        bool present;
        bool opening;
        double now;
        int32_t premium;
        int32_t code;
    };
    // Opening from 1000 to 2000; the price is 10.
    const Case cases[] = {
        {"missing", eChestRequest::FinishOpen, false, true, 1500, 0, ErrorCodes::ChestsInvalidInstanceId},
        {"start twice", eChestRequest::StartOpen, true, true, 1500, 0, ErrorCodes::ChestsInvalidState},
        {"start", eChestRequest::StartOpen, true, false, 1500, 0, 0},
        {"instant while opening", eChestRequest::OpenInstantly, true, true, 1500, 99, ErrorCodes::ChestsInvalidState},
        {"instant short", eChestRequest::OpenInstantly, true, false, 1500, 9, ErrorCodes::ChestsNotEnoughResources},
        {"instant", eChestRequest::OpenInstantly, true, false, 1500, 10, 0},
        {"finish not opening", eChestRequest::FinishOpen, true, false, 2500, 0, ErrorCodes::ChestsInvalidState},
        {"finish a second early", eChestRequest::FinishOpen, true, true, 1999, 0, ErrorCodes::ChestsInvalidTime},
        {"finish at the second", eChestRequest::FinishOpen, true, true, 2000, 0, 0},
        {"free at the second", eChestRequest::FinishOpenFree, true, true, 2000, 0, 0},
        {"finish instantly at the end", eChestRequest::FinishOpenInstantly, true, true, 2000, 99, ErrorCodes::ChestsInvalidTime},
        {"finish instantly before start", eChestRequest::FinishOpenInstantly, true, true, 999, 99, ErrorCodes::ChestsInvalidTime},
        {"finish instantly short", eChestRequest::FinishOpenInstantly, true, true, 1500, 9, ErrorCodes::ChestsNotEnoughResources},
        {"finish instantly", eChestRequest::FinishOpenInstantly, true, true, 1500, 10, 0},
    };
    for (const Case& c : cases) {
        auto record = Chest(c.opening, 1000, 2000);
        // The record exists in each case, and present decides whether it or a null pointer is
        // passed.
        EXPECT_EQ(ChestChecks::Check(c.request, c.present ? record.get() : nullptr, At(c.now), c.premium, 10), c.code) << c.name;
    }
}

struct Chests {
    std::shared_ptr<server::gamedata::GameStaticModel> staticModel = std::make_shared<server::gamedata::GameStaticModel>();
    std::shared_ptr<server::gamedata::GameDynamicModel> model = std::make_shared<server::gamedata::GameDynamicModel>();
    std::shared_ptr<server::gamedata::ChestWarehouse> warehouse = std::make_shared<server::gamedata::ChestWarehouse>();
    std::shared_ptr<ChestSystem> system = std::make_shared<ChestSystem>();
    // Read again at each call, like gems below, so a test can change either one after the system
    // is set up.
    double now = 10'000;
    int32_t gems = 0;

    Chests()
    {
        // One gem per started second.
        staticModel->SetResource("gems", rules_test::Definition("gems", {1}, {1}, true));
        staticModel->SetResource("time", rules_test::Definition("time", {1, 10000}, {1, 10000}, false, true));
        auto box = std::make_shared<server::gamedata::ChestStaticModel>();
        box->id = "box";
        box->time_to_open = 3600;
        staticModel->SetChest("box", box);
        // The callback knows only "gems" and answers 0 for other ids, so a price asked in another
        // resource would look unaffordable.
        system->SetServices(model, staticModel, warehouse, nullptr, nullptr, [this] { return At(now); },
                            [this](const std::string& premium) { return premium == "gems" ? gems : 0; });
    }
    // Puts the record into the model and an entity on the same record into the warehouse, both
    // under one id. The record's template must already be in the static model, since the entity is
    // initialised with it.
    void PlayerChest(const std::string& id, std::shared_ptr<server::gamedata::ChestDynamicModel> record)
    {
        record->id = id;
        model->SetPlayerChest(id, record);
        auto entity = std::make_shared<ChestModel>();
        entity->Init(record, staticModel->GetChest(record->templateId));
        warehouse->Register(id, entity);
    }
};

TEST(ChestSystemTest, PricesAndTimeLeft)
{
    Chests w;
    auto opening = Chest(true, 9000, 10'090.7);
    // 10090.7 - 10000 leaves 90.7 seconds, compared with a tolerance because the value passes
    // through floating point.
    EXPECT_NEAR(w.system->GetOpenTimeLeft(*opening).count(), 90.7, 1e-6);
    ChestChecks::Seconds left{};
    const int32_t price90 = w.system->GetOpenInstantlyPriceQuantity(*opening, left);
    // The price is taken from whole seconds: 90.7 costs as much as 90 and not as much as 91.
    EXPECT_EQ(price90, w.system->GetOpenInstantlyPriceQuantity(ChestChecks::Seconds(90)));
    EXPECT_NE(price90, w.system->GetOpenInstantlyPriceQuantity(ChestChecks::Seconds(91)));
    EXPECT_EQ(w.system->GetOpenInstantlyPriceResource(), "gems");

    w.PlayerChest("p1", Chest(false, 0, 0));
    ChestModel& entity = *w.warehouse->Find("p1");
    // A chest that was not started has no useful finish time, so the entity answers with the
    // template's 3600 seconds.
    EXPECT_EQ(w.system->GetOpenTimeLeft(entity).count(), 3600);
    const int32_t hour = w.system->GetOpenInstantlyPriceQuantity(ChestChecks::Seconds(3600));
    ASSERT_GT(hour, 0);

    // A never-started chest costs its whole hour, and the premium is the user's.
    int32_t code = 0;
    // One gem short of the full hour's price, which is the tightest refusal.
    w.gems = hour - 1;
    // The code is read right after the call, so the refusal has to reach the callback before the
    // call returns.
    w.system->OpenInstantly("p1", "p1", {}, [&](int32_t c) { code = c; });
    EXPECT_EQ(code, ErrorCodes::ChestsNotEnoughResources);
    w.gems = hour;
    // A finish at 13600 leaves 3600 seconds at 10000, so the price is the same hour as above.
    EXPECT_TRUE(w.system->ValidateResources(*Chest(true, 0, 10'000 + 3600)));
    w.gems = 0;
    EXPECT_FALSE(w.system->ValidateResources(*Chest(true, 0, 10'000 + 3600)));
}

TEST(ChestSystemTest, FreeChestsAreFoundFirstAndRemovalUsesTheIndex)
{
    Chests w;
    // This chest has been ready since second 1, so a finish on it would pass the checks. The free
    // chest below shares its id but was not started, which makes the two distinguishable.
    w.PlayerChest("c", Chest(true, 0, 1));
    auto free = Chest(false, 0, 0);
    free->id = "c";
    w.model->SetFreeChest("c", free);
    bool isFree = false;
    EXPECT_EQ(w.system->GetChest("c", isFree), free);
    EXPECT_TRUE(isFree);
    int32_t code = 0;
    w.system->FinishOpen("c", "c", {}, [&](int32_t c) { code = c; });
    // The invalid state shows that the request went to the free chest and not to the ready one of
    // the player.
    EXPECT_EQ(code, ErrorCodes::ChestsInvalidState);

    // With true, only the free record is removed and the player's stays. The warehouse is indexed
    // by id alone, so its entry goes too, although it was built from the player's record.
    w.system->RemoveChest("c", "c", true);
    EXPECT_EQ(w.model->GetFreeChest("c"), nullptr);
    EXPECT_NE(w.model->GetPlayerChest("c"), nullptr);
    EXPECT_EQ(w.warehouse->Find("c"), nullptr);
    w.system->FinishOpen("zz", "zz", {}, [&](int32_t c) { code = c; });
    EXPECT_EQ(code, ErrorCodes::ChestsInvalidInstanceId);
}

} // namespace
