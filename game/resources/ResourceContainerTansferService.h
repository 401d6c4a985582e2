#pragma once

#include "game/generators/IGeneratorController.h"
#include "game/generators/eVehicleType.h"
#include "game/resources/IResourceContainerTransferService.h"
#include "game/resources/eContainerType.h"
#include "platform/di/IInjectable.h"
#include "platform/di/Need.h"

#include <cstdint>
#include <memory>
#include <deque>
#include <vector>

namespace meta {
class ITimedBonusService;
}
namespace game {
class IGlobalsService;
}
namespace game::districts {
class DistrictController;
class IDistrictsSystem;
}
namespace game::generators {
class GeneratorCalculator;
class IGeneratorController;
}

namespace game::resources {

// The game's transfer rule. Water from a tank into a fire removes -"WATER_TO_FIRE_RATIO" fire per unit at
// "FIRE_EXTINGUISH_SPEED" plus the district's hose bonus; anything into a tank refills it at
// "WATER_TRANSFER_SPEED" plus the pump bonus; both doubled by the running speed video. Other pairs are
// logged and run at rate 1, speed 1.
class ResourceContainerTansferService : public IResourceContainerTransferService, public platform::di::IInjectable {
    // Where a steady term's level points while its entry must go through Sum (never its seen level),
    // and while it has no generator.
    static constexpr int32_t kUnmatchedLevel = -1;
    static constexpr int32_t kNoGeneratorLevel = 0;
    // Where a steady term's workshop flag points while it has none.
    static constexpr bool kNoWorkshop = false;

public:
    static platform::di::NeedList Needs();
    void Inject(platform::di::Container& container) override;

    float CalculateTransferRate(const IResourceContainerController& source,
                                const IResourceContainerController& target) override;
    float CalculateTransferSpeed(const IResourceContainerController& source,
                                 const IResourceContainerController& target) override;

    Transfer CalculateTransfer(const IResourceContainerController& source,
                               const IResourceContainerController& target) override;
    std::shared_ptr<const void> PrepareTransfer(const IResourceContainerController& source,
                                                const IResourceContainerController& target) override;
    Transfer CalculateTransfer(const IResourceContainerController& source, const IResourceContainerController& target,
                               const void* prepared) override;
    // Every vehicle's hose and pump matched to the district's workshop and the record of every pair of
    // kinds made: what the district's first transfer would do, done ahead.
    void PrepareDistrict(int32_t district) override;

    float CalculateTransferRate(eContainerType source, eContainerType target);
    float CalculateTransferSpeed(eContainerType source, eContainerType target, int32_t districtNumber);

    static bool IsUnit(eContainerType type);
    static bool IsFire(eContainerType type);

    // The district's workshop total for the vehicle's hose (pump) upgrades; 0 without such a district.
    float WorkshopBonus(int32_t districtNumber, generators::eVehicleType vehicle, bool hose);

    // Whether TickTransfer answers for the record: one this rule prepared for a pair it knows.
    static bool TicksInLine(const void* prepared);
    // CalculateTransfer(source, target, prepared) for a record TicksInLine takes, in line and without
    // a call: the transfers' tick asks it for every running transfer every frame.
    inline Transfer TickTransfer(const void* prepared);

    // What the transfers' steady tick reads of a transfer at every pour, kept at the front of its
    // workshop's entry: the level field of the entry's one generator and the level the term was worked
    // out at, the pair's balance speed plus the workshop sum, its rate, and the flag of the workshop
    // matched (DistrictWorkshopSubController::Alive). The term holds while the level reads as seen and
    // the workshop lives; a term whose speed or rate the steady pour cannot take (below 0 or not a
    // number, a rate of 0) keeps a level that never reads as seen, and so does an entry of several
    // generators: TickTransfer works those out, and finds a district gone.
    struct SteadyTerm {
        const int32_t* level = &kUnmatchedLevel;
        int32_t seen = 0;
        float speed = 0.0f;
        float rate = 1.0f;
        const bool* workshop = &kNoWorkshop;
        bool Holds() const { return *level == seen && *workshop; }
    };
    // The term of a transfer the steady tick never takes.
    static const SteadyTerm kNeverSteady;
    // The term of a prepared record: its workshop's, when this rule prepared it for a pair it knows in
    // a district, the speed video is read where the bonus service keeps it and its multiplier is a
    // number of at least 0; kNeverSteady otherwise.
    const SteadyTerm* SteadyTermOf(const void* prepared) const;
    // The speed video for the steady tick, for a rule that gave a term other than kNeverSteady: where
    // the bonus service keeps whether it runs, and its multiplier, which never changes once a term is
    // given (the balance is read before). The tick keeps both beside its transfers.
    const bool* SteadyVideoFlag() const { return _speedX2Active; }
    float SteadyVideoMultiplier() const { return _videoSpeedMultiplier; }

private:
    // The workshop generators of one (district, vehicle, hose or pump), found once per district controller;
    // the sum always reads their current levels. Levels change far less often than transfers tick, so each
    // generator's bonus is kept with the level it was worked out for, and the total with them: a tick whose
    // levels all read as before costs one level read per generator.
    struct WorkshopPart {
        generators::IGeneratorController* generator = nullptr;
        generators::GeneratorCalculator* calculator = nullptr;
        // Where the generator keeps its level (read without a call), or none: ask Level().
        const int32_t* levelField = nullptr;
        int32_t level = 0;
        float bonus = 0.0f;
        int32_t CurrentLevel() const;
    };
    // What a tick reads comes first, and an entry starts a cache line: every running transfer reads one.
    struct alignas(64) WorkshopEntry {
        SteadyTerm steady;
        float sum = 0.0f;
        bool matched = false;
        std::weak_ptr<districts::DistrictController> controller;
        std::shared_ptr<const bool> workshopAlive; // where steady.workshop points, kept
        std::vector<WorkshopPart> parts; // beside generators and calculators, which keep them alive
        int32_t district = 0;
        generators::eVehicleType vehicle = generators::eVehicleType::Undefined;
        bool hose = false;
        std::vector<std::shared_ptr<generators::IGeneratorController>> generators;
        std::vector<std::shared_ptr<generators::GeneratorCalculator>> calculators;
    };
    static constexpr int32_t kIndexedDistricts = 32;
    static constexpr int32_t kVehicleKinds = 5;
    WorkshopEntry& Entry(int32_t districtNumber, generators::eVehicleType vehicle, bool hose);
    // Asked for every running transfer every tick: the levels read as before answer the kept total
    // here; a changed level or a district to match again goes to Recompute.
    float Sum(WorkshopEntry& entry);
    [[gnu::noinline]] float Recompute(WorkshopEntry& entry);

    // A pair's kinds and district, taken when its transfer starts, after the balance is read.
    struct Prepared {
        enum class Mode { Extinguish, Refill, Invalid } mode = Mode::Invalid;
        eContainerType source = eContainerType::StationDeposit;
        eContainerType target = eContainerType::StationDeposit;
        WorkshopEntry* workshop = nullptr;
        // The mode's rate and balance speed (the balance never changes once read).
        float rate = 1.0f;
        float speed = 1.0f;
    };
    // Every pair's record, made once: the records never change, and transfers start all through play,
    // so a start shares the one its pair already has. A handful of kinds and districts make them few.
    std::vector<std::shared_ptr<const Prepared>> _prepared;
    static constexpr int32_t kContainerKinds = 5; // eContainerType's members
    Prepared PairOf(eContainerType source, eContainerType target, int32_t district);
    const std::shared_ptr<const Prepared>& Kept(const Prepared& pair);

    [[gnu::noinline, gnu::cold]] Transfer InvalidTransfer(const Prepared& pair);

    // The balance values never change while the game runs; read once, on first use.
    void ReadBalance();
    // Read from where the bonus service keeps it when it does; asked otherwise.
    float SpeedBonus() const;
    [[gnu::noinline, gnu::cold]] float AskSpeedBonus() const;

    std::shared_ptr<meta::ITimedBonusService> _timedBonus;
    // Where the bonus service keeps whether the speed video runs, when it keeps it (see ActiveFlag).
    const bool* _speedX2Active = nullptr;
    std::shared_ptr<IGlobalsService> _globals;
    // Held weakly: the districts hold stations whose deposits pour through this rule.
    std::weak_ptr<districts::IDistrictsSystem> _districtSystem;
    bool _hasDistricts = false;
    std::vector<WorkshopEntry> _indexed;
    std::deque<WorkshopEntry> _workshop; // entries keep their place: prepared transfers point at them
    bool _balanceRead = false;
    float _waterToFireRatio = 0.0f;
    float _fireExtinguishSpeed = 0.0f;
    float _waterTransferSpeed = 0.0f;
    float _videoSpeedMultiplier = 1.0f;
};

inline int32_t ResourceContainerTansferService::WorkshopPart::CurrentLevel() const
{
    return levelField ? *levelField : generator->Level();
}

inline float ResourceContainerTansferService::Sum(WorkshopEntry& entry)
{
    if (!entry.matched || entry.controller.expired()) [[unlikely]]
        return Recompute(entry);
    // A generator that keeps no level field is asked by Recompute, out of the way of the others.
    for (const WorkshopPart& part : entry.parts)
        if (!part.levelField || *part.levelField != part.level) [[unlikely]]
            return Recompute(entry);
    return entry.sum;
}

inline float ResourceContainerTansferService::SpeedBonus() const
{
    if (_speedX2Active) return *_speedX2Active ? _videoSpeedMultiplier : 1.0f;
    return AskSpeedBonus();
}

inline IResourceContainerTransferService::Transfer ResourceContainerTansferService::TickTransfer(const void* prepared)
{
    const auto& pair = *static_cast<const Prepared*>(prepared);
    const float workshop = pair.workshop ? Sum(*pair.workshop) : 0.0f;
    return {pair.rate, (pair.speed + workshop) * SpeedBonus()};
}

} // namespace game::resources
