/*
 * Pairs a district's fixed record with the state that changes in play, and defines the part of
 * that state that is saved. DistrictController writes the level and the flag, while the price
 * methods combine the record with the card bonus.
 */
#pragma once

#include "game/districts/DistrictStaticModel.h"
#include "platform/di/IInjectable.h"
#include "platform/di/PlaceholderFactory.h"
#include "platform/json/FieldList.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>

namespace meta {
class ICardsService;
}

namespace game::districts {

// The live state of one district.
class DistrictModel : public platform::di::IInjectable {
public:
    using Factory = platform::di::PlaceholderFactory<DistrictModel, std::shared_ptr<DistrictStaticModel>>;

    explicit DistrictModel(std::shared_ptr<DistrictStaticModel> record);
    static platform::di::NeedList Needs();
    void Inject(platform::di::Container& container) override;

    std::string id;
    std::shared_ptr<DistrictStaticModel> staticModel;
    int32_t number = 0;
    bool isUnlocked = false;
    // 0 while locked; unlocking sets it to 1, and it also picks the upgrade price.
    int32_t level = 0;

    std::string Name() const;
    std::string Description() const;
    std::string IconName() const;
    double GetUnlockCost() const;
    // The price of going from the current level to the next; +infinity when the record gives none.
    double GetUpgradeCost() const;

private:
    std::shared_ptr<meta::ICardsService> _cardsService;
    // Mutable because GetUpgradeCost is const and still has to remember that it logged.
    mutable bool _reportedNoUpgradeCost = false;
};

struct DistrictPersistentModel {
    int32_t level = 0;
    bool isUnlocked = false;
    // Keyed by level. GeneratePersistentData writes true entries only, so a missing level means
    // not shown.
    std::map<int32_t, bool> levelUpShown;

    static void JsonFields(platform::json::FieldList<DistrictPersistentModel>& f)
    {
        f.Field("level", &DistrictPersistentModel::level);
        f.Field("isUnlocked", &DistrictPersistentModel::isUnlocked);
        f.Field("levelUpShown", &DistrictPersistentModel::levelUpShown);
    }
};

} // namespace game::districts
