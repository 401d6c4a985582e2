/*
 * Loads game data, card rules, settings and the gacha definition from the content root, and
 * carries a user's records between the database and the game model. ServerGameData is filled by
 * its constructor; its gacha calls then take one mutex, as they share a controller and a random
 * source. UserRecords reads the stored maps into a model when built, Save writes back only what
 * has changed in that model since, and Records picks from the state last saved. The remaining
 * helpers read amounts, parameters and settings, each with a defined result for absent input.
 */
#include "localserver/ServerGameData.h"

#include "kernel/json/JsonSystem.h"
#include "localserver/FrameworkStore.h"
#include "localserver/UserStore.h"
#include "platform/engine/Log.h"

#include <charconv>
#include <fstream>
#include <limits>
#include <sstream>

namespace localserver {

using platform::engine::Log;

namespace {
std::optional<std::string> ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}
} // namespace

ServerGameData::ServerGameData(const std::string& contentRoot, std::function<int32_t(int32_t)> gachaRandom)
    : _static(std::make_shared<server::gamedata::GameStaticModel>()), _gachaRandom(std::move(gachaRandom))
{
    // Both ends of the distribution are included, so n = 6 draws 0 to 5, and n must be at least 1.
    // The lambda holds `this`, so the object must stay at its address.
    if (!_gachaRandom)
        _gachaRandom = [this](int32_t n) { return static_cast<int32_t>(std::uniform_int_distribution<int32_t>(0, n - 1)(_random)); };
    // Without a content root the static model and the cards stay empty, and the launch methods
    // return nullopt.
    if (contentRoot.empty()) return;
    if (auto text = ReadFile(contentRoot + "/gamedata/gamedata.json")) {
        auto bundle = nlohmann::json::parse(*text, nullptr, false);
        if (bundle.is_object() && bundle.contains("gameData") && bundle["gameData"].is_object()) {
            // Cards are taken from the raw JSON before the model is filled, so they remain
            // available when PopulateObject throws.
            ReadCards(bundle["gameData"]);
            try {
                kernel::JsonSystem json(nullptr);
                json.PopulateObject(bundle["gameData"].dump(), *_static);
            } catch (const std::exception& e) {
                // A bundle that does not fit the model is only logged; construction goes on with
                // the settings and the gacha file.
                Log::Error(std::string("#LocalServer# the game-data bundle does not read: ") + e.what());
            }
        } else {
            Log::Error("#LocalServer# the game-data bundle has no \"gameData\" object; the framework routes have no data");
        }
    }
    if (auto text = ReadFile(contentRoot + "/config/LocalServerSettings.json")) {
        auto settings = nlohmann::json::parse(*text, nullptr, false);
        if (settings.is_object() && settings.contains("buildingTimeWindowSeconds") &&
            settings["buildingTimeWindowSeconds"].is_number_integer())
            _buildingTimeWindow = settings["buildingTimeWindowSeconds"].get<int>();
        // A value outside 0 to 1,000,000 is replaced by 1, not clamped to the nearer limit.
        if (settings.is_object())
            _gemsPerRecycledFragment = SettingInt(settings, "gemsPerRecycledFragment", 1, 0, 1'000'000);
    }
    if (auto text = ReadFile(contentRoot + "/localserver/gacha.json")) {
        // This controller is kept for HasGacha and Launch and draws from _random directly; a
        // gachaRandom passed in is used by LaunchFresh.
        _gacha = std::make_unique<ornavik::gacha::GachaController>([this](int32_t n) {
            return static_cast<int32_t>(std::uniform_int_distribution<int32_t>(0, n - 1)(_random));
        });
        _gacha->SetDefinition(*text);
        _gachaText = *text;
    }
}

void ServerGameData::ReadCards(const nlohmann::json& gameData)
{
    auto cards = gameData.find("cards");
    if (cards == gameData.end() || !cards->is_object()) return;
    for (const auto& [id, record] : cards->items()) {
        if (!record.is_object()) continue;
        CardRule rule;
        rule.maxLevel = record.value("maxLevel", 0);
        // An entry that is not an integer becomes 0 instead of being dropped, so later entries
        // keep their index: [2, "x", 8] is read as 2, 0, 8.
        auto table = record.find("fragmentsToLevelUp");
        if (table != record.end() && table->is_array())
            for (const auto& entry : *table) rule.fragmentsToLevelUp.push_back(entry.is_number_integer() ? entry.get<int32_t>() : 0);
        _cards[id] = std::move(rule);
    }
}

std::optional<ServerGameData::CardRule> ServerGameData::Card(const std::string& cardId) const
{
    auto it = _cards.find(cardId);
    if (it == _cards.end()) return std::nullopt;
    return it->second;
}

// Builds a new controller from the kept text on each call, so no controller state passes from one
// launch to the next, whereas Launch reuses a single controller.
std::optional<std::string> ServerGameData::LaunchFresh(const std::string& gacha)
{
    // Needed although the controller is local: the default _gachaRandom draws from _random, which
    // the kept controller uses as well.
    std::lock_guard lock(_gachaMutex);
    if (!_gachaText) return std::nullopt;
    ornavik::gacha::GachaController controller([this](int32_t n) { return _gachaRandom(n); });
    controller.SetDefinition(*_gachaText);
    return controller.Launch(gacha);
}

bool ServerGameData::HasGacha(const std::string& gacha)
{
    std::lock_guard lock(_gachaMutex);
    return _gacha && _gacha->gachas.Contains(gacha);
}

std::optional<std::string> ServerGameData::Launch(const std::string& gacha)
{
    std::lock_guard lock(_gachaMutex);
    if (!_gacha) return std::nullopt;
    return _gacha->Launch(gacha);
}

UserRecords::UserRecords(Database& db, std::string userId)
    : _db(db), _userId(std::move(userId)), _model(std::make_shared<server::gamedata::GameDynamicModel>())
{
    _stored = FrameworkStore::DynamicMaps(_db, _userId);
    kernel::JsonSystem json(nullptr);
    json.PopulateObject(_stored.dump(), *_model);
    // Compared in the model's own form, so a seeded record written differently is not taken for a change.
    _stored = Current();
}

nlohmann::ordered_json UserRecords::Current()
{
    auto& m = *_model;
    // Text that is not a JSON object becomes an empty map, so Save can look up keys in the result
    // without checking its type.
    auto parse = [](const std::string& text) {
        auto v = nlohmann::ordered_json::parse(text, nullptr, false);
        return v.is_object() ? v : nlohmann::ordered_json::object();
    };
    nlohmann::ordered_json now = nlohmann::ordered_json::object();
    // These names must match those of FrameworkStore::Maps(), by which Save looks them up; a
    // listed map that is not filled here is empty on both sides and is never written.
    now["players"] = parse(m.GetSerializedPlayerData());
    now["characters"] = parse(m.GetSerializedCharacterData());
    now["items"] = parse(m.GetSerializedItemsData());
    now["buildings"] = parse(m.GetSerializedBuildingsData());
    now["inventories"] = parse(m.GetSerializedInventoryData());
    now["playerChests"] = parse(m.GetSerializedPlayerChestData());
    now["freeChests"] = parse(m.GetSerializedFreeChestData());
    return now;
}

// Returns the ids written or removed, by map. With {a: 1, b: 2} stored and {a: 3, b: null, c: 4}
// now, a and c are put, b is removed, and all three ids are returned.
std::map<std::string, std::set<std::string>> UserRecords::Save()
{
    std::map<std::string, std::set<std::string>> touched;
    const nlohmann::ordered_json now = Current();
    for (const auto& map : FrameworkStore::Maps()) {
        // The conditional mixes a stored value with a temporary and so yields a copy, whose life
        // the reference extends.
        const auto& before = _stored.contains(map) ? _stored[map] : nlohmann::ordered_json::object();
        const auto& after = now.contains(map) ? now[map] : nlohmann::ordered_json::object();
        for (auto it = after.begin(); it != after.end(); ++it) {
            // A null record counts as deleted and is left to the second loop.
            if (it.value().is_null()) continue;
            // contains must come first, because operator[] on a const object may not be given a
            // missing key.
            if (!before.contains(it.key()) || before[it.key()] != it.value()) {
                FrameworkStore::Put(_db, _userId, map, it.key(), it.value().dump());
                touched[map].insert(it.key());
            }
        }
        for (auto it = before.begin(); it != before.end(); ++it)
            if (!after.contains(it.key()) || after[it.key()].is_null()) {
                FrameworkStore::Remove(_db, _userId, map, it.key());
                touched[map].insert(it.key());
            }
    }
    // Makes the saved state the new baseline, so the next Save does not put unchanged records
    // again and Records shows what was just written.
    _stored = now;
    return touched;
}

// Takes ids in the shape Save returns and reads the baseline, so changes to the model show up only
// after Save. A removed id is left out, but its map still appears, if need be as an empty object.
nlohmann::ordered_json UserRecords::Records(const std::map<std::string, std::set<std::string>>& ids)
{
    nlohmann::ordered_json out = nlohmann::ordered_json::object();
    for (const auto& [map, set] : ids) {
        nlohmann::ordered_json records = nlohmann::ordered_json::object();
        if (_stored.contains(map))
            for (const auto& id : set)
                if (_stored[map].contains(id) && !_stored[map][id].is_null()) records[id] = _stored[map][id];
        out[map] = std::move(records);
    }
    return out;
}

// An absent resource reads as 0, and a stored amount beyond 32 bits is clamped: 3,000,000,000
// reads as 2147483647.
int32_t StoredAmounts::Get(const std::string& resource)
{
    auto amount = UserStore::ResourceAmount(_db, _userId, resource);
    if (!amount) return 0;
    if (*amount > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
    if (*amount < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(*amount);
}

// Hands on the change, not a new total computed from Get, so clamping there does not cut the
// stored amount. A resource the user does not have is ignored, not created.
void StoredAmounts::Add(const std::string& resource, int32_t amount)
{
    if (amount == 0 || !UserStore::ResourceAmount(_db, _userId, resource)) return;
    UserStore::AddResource(_db, _userId, resource, amount);
}

std::optional<long long> IntegerParameter(const nlohmann::json& data, const char* key)
{
    auto it = data.find(key);
    if (it == data.end()) return std::nullopt;
    if (it->is_number_integer()) return it->get<long long>();
    if (!it->is_string()) return std::nullopt;
    const std::string& text = it->get_ref<const std::string&>();
    long long value = 0;
    // The whole text must be one number: "-3" gives -3, while "12a", "+5", " 7" and a value too
    // large for long long give none.
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// The id is returned as a copy, and the limit of 64 counts bytes, so non-ASCII text reaches it
// with fewer characters.
std::optional<std::string> IdParameter(const nlohmann::json& data, const char* key)
{
    auto it = data.find(key);
    if (it == data.end() || !it->is_string()) return std::nullopt;
    const std::string& text = it->get_ref<const std::string&>();
    if (text.empty() || text.size() > 64) return std::nullopt;
    return text;
}

int SettingInt(const nlohmann::json& object, const char* key, int fallback, int low, int high)
{
    auto it = object.find(key);
    if (it == object.end() || !it->is_number_integer()) return fallback;
    const auto v = it->get<long long>();
    // Compared as long long before the cast, so a value too large for int gives the fallback
    // instead of wrapping into the range.
    return v >= low && v <= high ? static_cast<int>(v) : fallback;
}

} // namespace localserver
