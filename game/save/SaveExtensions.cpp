/*
 * Turns an old save's model into one sum of money: MVPSaveConversion reads its inputs, has
 * RemovePersistentData reset the model in place, then writes the sum into the emptied model.
 */
#include "game/save/SaveExtensions.h"

#include "game/globals/IGlobalsService.h"
#include "game/save/GamePersistentModel.h"
#include "kernel/save/ISaveService.h"

namespace game {

double SaveExtensions::MVPSaveConversion(kernel::ISaveService& saveService, const IGlobalsService& globals)
{
    auto model = saveService.GetPersistentModel<GamePersistentModel>();
    if (!model) return 0.0;
    // The conversion rates were 32-bit values; narrowing them first keeps the old game's results.
    const float perTech = static_cast<float>(globals.GetFloat("MPV_MONEY_PER_TECH_POINT"));
    const float perDistrict = static_cast<float>(globals.GetFloat("MPV_MONEY_PER_DISTRICT2_UNLOCKED"));
    const float perLevel = static_cast<float>(globals.GetFloat("MPV_MONEY_PER_GENERATOR_LEVEL"));
    const float fixed = static_cast<float>(globals.GetFloat("MPV_MONEY_FIXED"));

    // With 100 money, 10 tech at 5, a district bonus of 20, 10 generator levels at 2, prestige
    // level 2 and 50 fixed: (100 + 50 + 20 + 20) * 2 + 50 = 430.
    double amount = model->currenciesPersistentModel.money.amount +
                    model->currenciesPersistentModel.tech.amount * static_cast<double>(perTech);
    // Fewer than two districts never earn the bonus, so an empty map does not pass as fully
    // unlocked.
    bool everyDistrictUnlocked = model->districts.size() >= 2;
    for (const auto& [id, district] : model->districts) everyDistrictUnlocked = everyDistrictUnlocked && district.isUnlocked;
    if (everyDistrictUnlocked) amount += perDistrict;
    for (const auto& [id, generator] : model->generators)
        amount += perLevel * static_cast<float>(generator.level);
    const double level = model->prestige.level;

    // The prestige level is copied above because this resets it, and the money is written below
    // because this would erase it.
    RemovePersistentData(saveService);
    const double money = amount * level + fixed;
    model->currenciesPersistentModel.money.amount = money;
    return money;
}

void SaveExtensions::RemovePersistentData(kernel::ISaveService& saveService)
{
    auto model = saveService.GetPersistentModel<GamePersistentModel>();
    if (!model) return;
    // Assigned in place, so a caller already holding the model sees it emptied.
    model->currenciesPersistentModel = {};
    model->dangers = {};
    model->managers = {};
    model->prestige = {};
    model->statistics = {};
    model->tutorial = {};
    model->videoProfits = {};
    model->buildings.clear();
    model->districts.clear();
    model->fireStations.clear();
    model->generators.clear();
    model->gameVersion = MPV_VERSION;
}

} // namespace game
