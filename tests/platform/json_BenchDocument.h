/*
 * Builds a large JSON text from a seed, together with models that can take it in. MakeDocument
 * draws its random values from one generator, so adding, removing or moving a draw changes all the
 * random values after it. Keys in the text must match those in the JsonFields lists, and
 * GeneratorId is shared with MakeExistingModels so that the prepared entries meet the same ids.
 * Call both functions with the same counts, or the prepared half no longer lines up with the
 * document.
 */
#pragma once

// A seeded, game-data-like JSON document and the models it populates: id-keyed maps of
// records with texts, ints, doubles, float lists and nested records. Used by the
// json_populate benchmark and checked by a test.

#include "platform/json/FieldList.h"

#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace jsonbench {

namespace pj = platform::json;

struct Upgrade {
    int32_t level = 0;
    double cost = 0;
    std::string name;
    static void JsonFields(pj::FieldList<Upgrade>& f)
    {
        f.Field("level", &Upgrade::level);
        f.Field("cost", &Upgrade::cost);
        f.Field("name", &Upgrade::name);
    }
};

struct Generator {
    std::string id;
    std::string name;
    int32_t level = 0;
    int64_t count = 0;
    double income = 0;
    // Starts at 1, while the document always carries a value between 1 and 2.
    double multiplier = 1;
    bool unlocked = false;
    std::vector<float> curve;
    Upgrade upgrade;
    static void JsonFields(pj::FieldList<Generator>& f)
    {
        f.Field("id", &Generator::id);
        f.Field("name", &Generator::name);
        f.Field("level", &Generator::level);
        f.Field("count", &Generator::count);
        f.Field("income", &Generator::income);
        f.Field("multiplier", &Generator::multiplier);
        f.Field("unlocked", &Generator::unlocked);
        f.Field("curve", &Generator::curve);
        f.Field("upgrade", &Generator::upgrade);
    }
};

struct District {
    std::string id;
    int32_t tier = 0;
    std::vector<float> weights;
    static void JsonFields(pj::FieldList<District>& f)
    {
        f.Field("id", &District::id);
        f.Field("tier", &District::tier);
        f.Field("weights", &District::weights);
    }
};

struct GameData {
    int32_t version = 0;
    // Generators are held through pointers and districts by value, so a read goes through both
    // kinds of map entry.
    pj::OrderedMap<std::string, std::shared_ptr<Generator>> generators;
    pj::OrderedMap<std::string, District> districts;
    static void JsonFields(pj::FieldList<GameData>& f)
    {
        f.Field("version", &GameData::version);
        f.Field("generators", &GameData::generators);
        f.Field("districts", &GameData::districts);
    }
};

// The prefix comes from integer division: 250 gives "D2_GEN_250", and 99 gives "D0_GEN_99".
inline std::string GeneratorId(int i) { return "D" + std::to_string(i / 100) + "_GEN_" + std::to_string(i); }

// About 1 MB with the default counts.
inline std::string MakeDocument(uint32_t seed, int generators = 3600, int districts = 400)
{
    // The engine's sequence is fixed by the standard but the distributions' algorithms are not, so
    // compare texts made by the same build rather than against a stored copy.
    std::mt19937 rng(seed);
    std::uniform_int_distribution<int> level(0, 500);
    std::uniform_real_distribution<double> money(0, 1e9);
    std::uniform_real_distribution<float> unit(0, 1);
    std::string t = "{\"version\":" + std::to_string(seed % 100) + ",\"generators\":{";
    // Must hold the longest formatted piece, the upgrade record, which stays under 100 characters.
    // A longer one would be cut by snprintf and break the JSON.
    char buf[160];
    for (int i = 0; i < generators; ++i) {
        const std::string id = GeneratorId(i);
        if (i)
            t += ',';
        t += "\"" + id + "\":{\"id\":\"" + id + "\",\"name\":\"Fire truck model " + std::to_string(rng() % 1000) + "\"";
        // The count is a raw draw of up to 4294967295, too large for int32_t, which is why the
        // model's field is 64 bits wide.
        t += ",\"level\":" + std::to_string(level(rng)) + ",\"count\":" + std::to_string(rng());
        // Seventeen significant digits are enough to read back exactly the same double.
        std::snprintf(buf, sizeof buf, ",\"income\":%.17g", money(rng));
        t += buf;
        std::snprintf(buf, sizeof buf, ",\"multiplier\":%.9g", 1.0 + unit(rng));
        t += buf;
        // The std::string wrapper is needed because two character pointers cannot be joined with
        // +.
        t += std::string(",\"unlocked\":") + (rng() % 2 ? "true" : "false") + ",\"curve\":[";
        for (int k = 0; k < 6; ++k) {
            std::snprintf(buf, sizeof buf, "%s%.7g", k ? "," : "", unit(rng) * 10);
            t += buf;
        }
        // Ends the curve list first, then closes two objects: the upgrade and the generator around
        // it.
        std::snprintf(buf, sizeof buf, "],\"upgrade\":{\"level\":%d,\"cost\":%.17g,\"name\":\"up_%d\"}}", level(rng), money(rng), i);
        t += buf;
    }
    t += "},\"districts\":{";
    for (int i = 0; i < districts; ++i) {
        const std::string id = "DISTRICT_" + std::to_string(i);
        if (i)
            t += ',';
        t += "\"" + id + "\":{\"id\":\"" + id + "\",\"tier\":" + std::to_string(i % 7) + ",\"weights\":[";
        for (int k = 0; k < 4; ++k) {
            std::snprintf(buf, sizeof buf, "%s%.7g", k ? "," : "", unit(rng));
            t += buf;
        }
        t += "]}";
    }
    t += "}}";
    return t;
}

// Models that already hold every second id of the document.
inline GameData MakeExistingModels(int generators = 3600, int districts = 400)
{
    // Stepping by two makes a read meet half its keys as existing entries and half as new ones;
    // 3600 generators give 1800 here.
    GameData d;
    for (int i = 0; i < generators; i += 2) {
        auto g = std::make_shared<Generator>();
        g->id = GeneratorId(i);
        d.generators[g->id] = g;
    }
    for (int i = 0; i < districts; i += 2)
        d.districts["DISTRICT_" + std::to_string(i)].tier = 1;
    return d;
}

} // namespace jsonbench
