/*
 * Declares the balance model as one object that answers several narrow service interfaces. Each
 * lookup goes straight to one of its record maps, so the interfaces share the same data and hold
 * no copies. The maps fill through the JSON field list when a bundle is applied, and the two
 * overridden apply methods add a consistency check to that step. Callers that depend on a single
 * service interface see only its lookups, while cards, dangers, bonuses and managers are reached
 * through the concrete class.
 */
#pragma once

#include "game/dangers/DangerStaticModel.h"
#include "game/districts/IDistrictsStaticModelService.h"
#include "game/generators/IGeneratorStaticModelService.h"
#include "game/globals/IGlobalsStaticModelsService.h"
#include "game/managers/ManagerStaticModel.h"
#include "game/prestige/IPrestigeStaticModelsService.h"
#include "game/stations/IFireStationStaticModelService.h"
#include "meta/bonus/FireBonusStaticModel.h"
#include "meta/cards/CardStaticModel.h"
#include "meta/vip/IVipStaticModelsService.h"
#include "platform/di/TypeInfo.h"
#include "server/gamedata/GameStaticModel.h"
#include "server/gamedata/RecordMap.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace game {

using districts::DistrictStaticModel;
using districts::IDistrictsStaticModelService;
using stations::FireStationStaticModel;
using stations::IFireStationStaticModelService;

// The game's balance: the framework's game data plus ten maps read from the bundle keys of the same
// names, each in the bundle's key order. Filled at login, read-only for the game afterwards, and kept
// for the whole process. Lookups of unknown ids answer none without a message: callers decide.
class FireStaticModel : public server::gamedata::GameStaticModel,
                        public generators::IGeneratorStaticModelService,
                        public IDistrictsStaticModelService,
                        public IFireStationStaticModelService,
                        public meta::IVipStaticModelsService,
                        public IGlobalsStaticModelsService,
                        public IPrestigeStaticModelsService {
public:
    using Interfaces = platform::di::TypeList<server::gamedata::IGameStaticModel, server::gamedata::GameStaticModel,
                                              generators::IGeneratorStaticModelService, IDistrictsStaticModelService,
                                              IFireStationStaticModelService, meta::IVipStaticModelsService,
                                              IGlobalsStaticModelsService, IPrestigeStaticModelsService>;
    // Shorthand for the framework's record map, used for the ten maps below.
    template <class R>
    using Map = server::gamedata::RecordMap<R>;

    // Defined in the source file, where it also chooses the record type for the inherited spins.
    FireStaticModel();
    ~FireStaticModel() override;

    // Reports the derived type, so code that holds only a base reference still reaches the fields
    // added here.
    const platform::json::TypeInfo& JsonType() const override { return platform::json::TypeOf<FireStaticModel>(); }

    // Ids in map order.
    std::vector<std::string> GeneratorIds() const override { return generators.Ids(); }
    std::vector<std::string> DistrictsIds() const override { return districts.Ids(); }
    // Not an override: no service interface declares it, so callers need the concrete model. The
    // same goes for CardsIds.
    std::vector<std::string> DangersIds() const { return dangers.Ids(); }
    std::vector<std::string> FireStationIds() const override { return fireStations.Ids(); }
    std::vector<std::string> CardsIds() const { return cards.Ids(); }
    std::vector<std::string> VipStaticIds() const override { return vips.Ids(); }

    // Looks up by map key, as do the other finders that take a text id.
    std::shared_ptr<generators::GeneratorStaticModel> FindGeneratorStaticModel(const std::string& id) const override
    {
        return generators.Get(id);
    }
    std::shared_ptr<DistrictStaticModel> FindDistrictStaticModel(const std::string& id) const override
    {
        return districts.Get(id);
    }
    std::shared_ptr<DangerStaticModel> FindDangerDataStaticModel(const std::string& id) const { return dangers.Get(id); }
    // This overload matches the key a station is filed under, while the one taking a number
    // matches the id inside the record. The two agree only as long as key and id are the same.
    std::shared_ptr<FireStationStaticModel> FindFireStation(const std::string& id) const override
    {
        return fireStations.Get(id);
    }
    // Builds the station id from the number, then walks the map. For district 3 it looks for a
    // record whose id is D03_STATION and answers null if there is none.
    std::shared_ptr<FireStationStaticModel> FindFireStation(int32_t districtNumber) const override;
    std::shared_ptr<meta::CardStaticModel> FindCardStaticModel(const std::string& id) const { return cards.Get(id); }
    std::shared_ptr<meta::FireBonusStaticModel> FindBonusStaticModel(const std::string& id) const
    {
        return bonuses.Get(id);
    }
    std::shared_ptr<managers::ManagerStaticModel> FindManagerStaticModel(const std::string& id) const
    {
        return managers.Get(id);
    }
    // The bare name comes from the VIP service interface; it searches the VIP map and no other.
    std::shared_ptr<meta::FireVipStaticModel> Find(const std::string& id) const override { return vips.Get(id); }
    std::shared_ptr<GlobalStaticModel> FindGlobalBalanceEntry(const std::string& id) const override
    {
        return globals.Get(id);
    }
    std::shared_ptr<PrestigeStaticModel> GetPrestigeStaticModel(const std::string& id) const override
    {
        return prestiges.Get(id);
    }

    // A bundle applied from the cache or from the server is checked once; problems are logged, nothing changes.
    bool UseBundleInCache(server::gamedata::JsonTarget target, const std::string& bundleName,
                          const std::string& crc) override;
    // Takes the bundle text itself, unlike UseBundleInCache, which gets only the name and crc. The
    // check afterwards is the same.
    bool SetAndSave(server::gamedata::JsonTarget target, const std::string& bundleName, const std::string& crc,
                    const std::string& text) override;

    // The maps, in field order; each is also its bundle key.
    Map<generators::GeneratorStaticModel> generators;
    // The maps are public and not const, so the read-only rule after login is kept by the callers
    // and not by the compiler.
    Map<DistrictStaticModel> districts;
    Map<DangerStaticModel> dangers;
    Map<FireStationStaticModel> fireStations;
    Map<meta::CardStaticModel> cards;
    Map<meta::FireBonusStaticModel> bonuses;
    Map<managers::ManagerStaticModel> managers;
    Map<meta::FireVipStaticModel> vips;
    Map<GlobalStaticModel> globals;
    Map<PrestigeStaticModel> prestiges;

    // Ties each map to its key. A map missing from this list would not be read from the bundle.
    static void JsonFields(platform::json::FieldList<FireStaticModel>& f);

    // "D{0:00}_STATION" for the district (D03_STATION, D12_STATION, D100_STATION).
    static std::string FireStationId(int32_t districtNumber);

protected:
    // Empties the ten maps declared above; the inherited ones are outside its reach.
    void ClearAddedMaps() override;
};

} // namespace game
