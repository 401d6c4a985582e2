/*
 * Checks how RoomOperations adds a worker bonus on top of what BuildingsController produces. Each
 * test takes a Room whose building has one hour of production waiting, passes workers with known
 * factors, and compares the returned amount with storedResources.
 */
#include "coresystems/rules/RoomOperations.h"
#include "rules_World.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using ornavik::characters::Worker;
using ornavik::rooms::RoomOperations;
using rules_test::World;

std::shared_ptr<Worker> W(double factor)
{
    return std::make_shared<Worker>("w", factor);
}

// "HOUSE" at 3 per hour, complete at time 0, produced at 3600.
struct Room : World {
    Room(int32_t storage = 100)
    {
        // The base World is built first, so its house can be edited here. The building is
        // completed at 0 and the clock moved to 3600, which leaves exactly 3 units to produce.
        house->resource_production = {3};
        house->resource_storage = {storage};
        house->boost_duration = 0;
        Complete("r", 0);
        c.UpdateTime(3600);
    }
};

// The factors add up to 1.0, so the bonus is floor(3 * 1.0) = 3 and the total 6. Flooring per
// worker would give 1 + 1 and a total of 5. The null entry is skipped.
TEST(RulesRooms, TheBonusIsFlooredOnceAfterTheFactorsAreSummed)
{
    Room room;
    RoomOperations::WorkerList workers{W(0.5), nullptr, W(0.5)};
    EXPECT_EQ(6, RoomOperations::ProduceResources(&room.c, "r", &workers));
    EXPECT_EQ(6, room.Data("r")->storedResources);
}

// Production 3 plus bonus 3 would be 6, but the storage of 4 caps it, and the returned amount is
// the capped one.
TEST(RulesRooms, TheBonusStopsAtTheStorage)
{
    Room room(4);
    RoomOperations::WorkerList workers{W(1.0)};
    EXPECT_EQ(4, RoomOperations::ProduceResources(&room.c, "r", &workers));
    EXPECT_EQ(4, room.Data("r")->storedResources);
}

// An unknown id answers -1, an empty id or a missing worker array answers 0. None of them uses up
// the waiting hour, so the valid call at the end still yields 6.
TEST(RulesRooms, MissingPiecesAnswerWithoutProducing)
{
    Room room;
    RoomOperations::WorkerList workers{W(0.5)};
    EXPECT_EQ(-1, RoomOperations::ProduceResources(&room.c, "nope", &workers));
    EXPECT_EQ(0, RoomOperations::ProduceResources(&room.c, "", &workers));
    EXPECT_EQ(0, RoomOperations::ProduceResourcesClient(&room.c, "r", nullptr, 0));
    EXPECT_EQ(0, room.Data("r")->storedResources);

    const std::shared_ptr<Worker> array[] = {W(0.5), W(0.5)};
    EXPECT_EQ(6, RoomOperations::ProduceResourcesClient(&room.c, "r", array, 2));
}

// The production counts the player's stock; the bonus is bounded by the building's own storage only.
TEST(RulesRooms, ACombinedRoomCountsThePlayersStockForItsProductionOnly)
{
    // With 98 of 100 in stock, production is cut from 3 to 2. The bonus is taken from those 2,
    // giving 4, although 98 + 4 passes 100.
    Room room;
    room.house->produce_when_full = false;
    room.store->Set("gold", 98);
    RoomOperations::WorkerList workers{W(1.0)};
    EXPECT_EQ(4, RoomOperations::ProduceResourcesCombined(&room.c, "r", &workers));
    EXPECT_EQ(4, room.Data("r")->storedResources);
}

} // namespace
