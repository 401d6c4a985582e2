#pragma once

#include "coresystems/rules/BuildingOperations.h"
#include "coresystems/rules/GachaController.h"
#include "localserver/Database.h"
#include "server/gamedata/GameDynamicModel.h"
#include "server/gamedata/GameStaticModel.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace localserver {

// What the server knows of the game data: the bundle read once at start into its own static model (the
// client's record readers), the gacha definition of "<content root>/localserver/gacha.json" and the
// settings of the framework routes. Read-only apart from the gacha's qty counts, which sit behind a mutex
// and last until the server restarts.
class ServerGameData {
public:
    // `gachaRandom` (n -> [0, n)) replaces the seeded engine of the spins; tests script the draws with it.
    explicit ServerGameData(const std::string& contentRoot, std::function<int32_t(int32_t)> gachaRandom = nullptr);

    const std::shared_ptr<server::gamedata::GameStaticModel>& Static() const { return _static; }
    int BuildingTimeWindowSeconds() const { return _buildingTimeWindow; }

    bool HasGacha(const std::string& gacha);
    // The launch answer (a JSON array), none when there is no gacha file or the gacha is unknown.
    std::optional<std::string> Launch(const std::string& gacha);
    // A launch on a controller of its own, read afresh from the definition: a row's qty is what it gives
    // in one launch, so nothing one spin draws lowers the next. None when there is no gacha file or the
    // gacha is unknown.
    std::optional<std::string> LaunchFresh(const std::string& gacha);

    // The levelling table of a card of the bundle; none for an id the bundle does not list.
    struct CardRule {
        int32_t maxLevel = 0;
        std::vector<int32_t> fragmentsToLevelUp;
    };
    std::optional<CardRule> Card(const std::string& cardId) const;
    int GemsPerRecycledFragment() const { return _gemsPerRecycledFragment; }

private:
    void ReadCards(const nlohmann::json& gameData);

    std::shared_ptr<server::gamedata::GameStaticModel> _static;
    int _buildingTimeWindow = 120;
    int _gemsPerRecycledFragment = 1;
    std::map<std::string, CardRule> _cards;
    std::optional<std::string> _gachaText;
    std::function<int32_t(int32_t)> _gachaRandom;
    std::mutex _gachaMutex;
    std::mt19937 _random{std::random_device{}()};
    std::unique_ptr<ornavik::gacha::GachaController> _gacha;
};

// An integer setting of the server's game settings: `fallback` when it is absent, not an integer or
// outside [low, high], so a bad setting never reaches a route.
int SettingInt(const nlohmann::json& object, const char* key, int fallback, int low, int high);

// One user's stored framework records for one request, read into a dynamic model of their own. Save writes
// back what changed and tells which records it touched, by map.
class UserRecords {
public:
    UserRecords(Database& db, std::string userId);

    server::gamedata::GameDynamicModel& Model() { return *_model; }
    const std::shared_ptr<server::gamedata::GameDynamicModel>& ModelPtr() const { return _model; }
    // map -> ids written or removed.
    std::map<std::string, std::set<std::string>> Save();
    // {map: {id: record}} of the given ids as they are now (a removed id is absent).
    nlohmann::ordered_json Records(const std::map<std::string, std::set<std::string>>& ids);

private:
    nlohmann::ordered_json Current();

    Database& _db;
    std::string _userId;
    nlohmann::ordered_json _stored;
    std::shared_ptr<server::gamedata::GameDynamicModel> _model;
};

// The user's stored resource amounts as the shared operations read and change them.
class StoredAmounts final : public ornavik::buildings::IResourceAmounts {
public:
    StoredAmounts(Database& db, std::string userId) : _db(db), _userId(std::move(userId)) {}
    int32_t Get(const std::string& resource) override;
    void Add(const std::string& resource, int32_t amount) override;

private:
    Database& _db;
    std::string _userId;
};

// Request values: an integer or the decimal text of one; none otherwise.
std::optional<long long> IntegerParameter(const nlohmann::json& data, const char* key);
// A text parameter of 1 to 64 characters; none otherwise.
std::optional<std::string> IdParameter(const nlohmann::json& data, const char* key);

} // namespace localserver
