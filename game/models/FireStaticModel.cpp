/*
 * Implements the parts of the balance model that are more than a map lookup: the field list that
 * ties maps to bundle keys, the station search by district number, and the two ways a bundle is
 * applied. Both ways let the framework's model do the work first and run the balance check only if
 * it reports success.
 */
#include "game/models/FireStaticModel.h"

#include "game/models/BalanceCheck.h"
#include "meta/purchases/FireGachaSpinStaticModel.h"

#include <fmt/format.h>

namespace game {

// The spins are card packs here: their records carry the pack's tier and fragments per tier.
FireStaticModel::FireStaticModel() { spins.UseRecordType<meta::FireGachaSpinStaticModel>(); }
FireStaticModel::~FireStaticModel() = default;

// The strings are the bundle keys, so changing one cuts its map off from the data, while renaming
// a member does not.
void FireStaticModel::JsonFields(platform::json::FieldList<FireStaticModel>& f)
{
    using M = FireStaticModel;
    f.Base<server::gamedata::GameStaticModel>();
    f.Field("generators", &M::generators);
    f.Field("districts", &M::districts);
    f.Field("dangers", &M::dangers);
    f.Field("fireStations", &M::fireStations);
    f.Field("cards", &M::cards);
    f.Field("bonuses", &M::bonuses);
    f.Field("managers", &M::managers);
    f.Field("vips", &M::vips);
    f.Field("globals", &M::globals);
    f.Field("prestiges", &M::prestiges);
}

std::string FireStaticModel::FireStationId(int32_t districtNumber) { return fmt::format("D{:02}_STATION", districtNumber); }

std::shared_ptr<FireStationStaticModel> FireStaticModel::FindFireStation(int32_t districtNumber) const
{
    // The record's own id decides, not the key it is filed under.
    const std::string wanted = FireStationId(districtNumber);
    // A linear search in map order, so the first match wins should two records share an id. Null
    // records are skipped.
    for (const auto& [key, record] : fireStations)
        if (record && record->id == wanted) return record;
    return nullptr;
}

bool FireStaticModel::UseBundleInCache(server::gamedata::JsonTarget target, const std::string& bundleName,
                                       const std::string& crc)
{
    const bool applied = GameStaticModel::UseBundleInCache(target, bundleName, crc);
    // The check must follow the base call, because it reads the maps of this model. Its problem
    // count is dropped: a bundle with problems still returns true.
    if (applied) BalanceCheck::Run(*this);
    return applied;
}

bool FireStaticModel::SetAndSave(server::gamedata::JsonTarget target, const std::string& bundleName,
                                 const std::string& crc, const std::string& text)
{
    const bool applied = GameStaticModel::SetAndSave(target, bundleName, crc, text);
    if (applied) BalanceCheck::Run(*this);
    return applied;
}

// Lists the same ten maps as JsonFields; a map added there belongs here too.
void FireStaticModel::ClearAddedMaps()
{
    generators.Clear();
    districts.Clear();
    dangers.Clear();
    fireStations.Clear();
    cards.Clear();
    bonuses.Clear();
    managers.Clear();
    vips.Clear();
    globals.Clear();
    prestiges.Clear();
}

} // namespace game
