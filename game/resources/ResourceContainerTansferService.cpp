/*
 * Works out how fast one container pours into another, and at what rate, from balance values, the
 * district's workshop generators and the speed video. PrepareTransfer resolves a pair into a
 * shared Prepared record that points at a workshop entry; later ticks go through that record, or
 * through the entry's steady term. Sum answers from the entry while its levels read as before and
 * hands over to Recompute otherwise. ReadBalance has to run before a record is made, because the
 * record copies the balance values.
 */
#include "game/resources/ResourceContainerTansferService.h"

#include "game/districts/DistrictController.h"
#include "game/districts/DistrictSubControllers.h"
#include "game/districts/IDistrictsSystem.h"
#include "game/generators/GeneratorCalculator.h"
#include "game/generators/IGeneratorController.h"
#include "game/globals/GlobalKeys.h"
#include "game/globals/IGlobalsService.h"
#include "game/resources/IResourceContainerController.h"
#include "game/resources/ResourceContainerBaseModel.h"
#include "game/resources/ResourceExtensions.h"
#include "kernel/assertions/Debug.h"
#include "meta/ITimedBonusService.h"
#include "platform/di/Container.h"

#include <cmath>
#include <string>

namespace game::resources {

namespace {

// A model that gives no district answers 0, which is then looked up like any other district
// number.
int32_t DistrictOf(const IResourceContainerController& container) { return container.BaseModel().OwnerDistrict(); }

} // namespace

platform::di::NeedList ResourceContainerTansferService::Needs()
{
    return {platform::di::Need::Optional<meta::ITimedBonusService>(), platform::di::Need::Of<IGlobalsService>(),
            platform::di::Need::Optional<districts::IDistrictsSystem>()};
}

void ResourceContainerTansferService::Inject(platform::di::Container& container)
{
    _timedBonus = container.TryResolve<meta::ITimedBonusService>();
    // The address of the flag is kept, so a tick reads it without a call. When it is null,
    // SpeedBonus goes through AskSpeedBonus instead.
    _speedX2Active = _timedBonus ? _timedBonus->ActiveFlag(meta::eTimedBonus::SpeedX2) : nullptr;
    _globals = container.Resolve<IGlobalsService>();
    const std::shared_ptr<districts::IDistrictsSystem> districts = container.TryResolve<districts::IDistrictsSystem>();
    _districtSystem = districts;
    // Stays true even after the weak pointer expires; an entry matched after that finds no
    // district and sums to 0.
    _hasDistricts = districts != nullptr;
}

// The namespace must be spelled out here and in IsFire: the bare name would find the member itself
// and recurse without end.
bool ResourceContainerTansferService::IsUnit(eContainerType type) { return resources::IsUnit(type); }

bool ResourceContainerTansferService::IsFire(eContainerType type) { return resources::IsFire(type); }

void ResourceContainerTansferService::ReadBalance()
{
    if (_balanceRead) return;
    // Set before the globals are tested, so without them the defaults stay (0 for the ratio and
    // speeds, 1 for the video multiplier) and later calls return at once.
    _balanceRead = true;
    if (!_globals) return;
    const auto read = [this](std::string_view key) { return static_cast<float>(_globals->GetFloat(std::string(key))); };
    _waterToFireRatio = read(GlobalKeys::WaterToFireRatio);
    _fireExtinguishSpeed = read(GlobalKeys::FireExtinguishSpeed);
    _waterTransferSpeed = read(GlobalKeys::WaterTransferSpeed);
    _videoSpeedMultiplier = read(GlobalKeys::VideoForSpeedMultiplier);
}

float ResourceContainerTansferService::AskSpeedBonus() const
{
    // The && binds tighter than the ?:, so a missing service gives 1 just as an idle bonus does.
    return _timedBonus && _timedBonus->IsTimedBonusActive(meta::eTimedBonus::SpeedX2) ? _videoSpeedMultiplier : 1.0f;
}

float ResourceContainerTansferService::CalculateTransferRate(const IResourceContainerController& source,
                                                             const IResourceContainerController& target)
{
    return CalculateTransferRate(static_cast<eContainerType>(source.ContainerType()),
                                 static_cast<eContainerType>(target.ContainerType()));
}

float ResourceContainerTansferService::CalculateTransferSpeed(const IResourceContainerController& source,
                                                              const IResourceContainerController& target)
{
    // The district is the source's in both directions: a refill gets the pump bonus of the
    // district the water comes from, although the vehicle kind is taken from the target.
    return CalculateTransferSpeed(static_cast<eContainerType>(source.ContainerType()),
                                  static_cast<eContainerType>(target.ContainerType()), DistrictOf(source));
}

IResourceContainerTransferService::Transfer ResourceContainerTansferService::CalculateTransfer(
    const IResourceContainerController& source, const IResourceContainerController& target)
{
    const auto from = static_cast<eContainerType>(source.ContainerType());
    const auto to = static_cast<eContainerType>(target.ContainerType());
    return {CalculateTransferRate(from, to), CalculateTransferSpeed(from, to, DistrictOf(source))};
}

// Needs the balance read first, as it copies the rate and speed. It takes the entry's address
// without matching its generators, so the caller can still see from matched whether the district
// was prepared. A refill keeps the default rate of 1, and a pair that fits neither case stays
// Invalid with rate and speed 1.
ResourceContainerTansferService::Prepared ResourceContainerTansferService::PairOf(eContainerType source,
                                                                                 eContainerType target,
                                                                                 int32_t district)
{
    Prepared pair;
    pair.source = source;
    pair.target = target;
    if (IsUnit(source) && IsFire(target)) {
        pair.mode = Prepared::Mode::Extinguish;
        pair.rate = _waterToFireRatio;
        pair.speed = _fireExtinguishSpeed;
        if (_hasDistricts) pair.workshop = &Entry(district, ToVehicleType(source), true);
    } else if (IsUnit(target)) {
        pair.mode = Prepared::Mode::Refill;
        pair.speed = _waterTransferSpeed;
        if (_hasDistricts) pair.workshop = &Entry(district, ToVehicleType(target), false);
    }
    return pair;
}

// The district is not compared by itself: the entry's address stands for it, so pairs without a
// workshop share one record across districts. The returned reference is good only until the next
// emplace_back, which may move the vector's pointers; the records they point at stay where they
// are.
const std::shared_ptr<const ResourceContainerTansferService::Prepared>&
ResourceContainerTansferService::Kept(const Prepared& pair)
{
    for (const std::shared_ptr<const Prepared>& kept : _prepared)
        if (kept->mode == pair.mode && kept->source == pair.source && kept->target == pair.target &&
            kept->workshop == pair.workshop)
            return kept;
    return _prepared.emplace_back(std::make_shared<const Prepared>(pair));
}

std::shared_ptr<const void> ResourceContainerTansferService::PrepareTransfer(const IResourceContainerController& source,
                                                                            const IResourceContainerController& target)
{
    ReadBalance();
    const int32_t district = DistrictOf(source);
    const Prepared pair = PairOf(static_cast<eContainerType>(source.ContainerType()),
                                 static_cast<eContainerType>(target.ContainerType()), district);
    // A district its scene did not prepare (see PrepareDistrict) is prepared whole by its first transfer,
    // so the first pours of its other units, all through play, find it ready.
    if (pair.workshop && !pair.workshop->matched) PrepareDistrict(district);
    return Kept(pair);
}

// Safe to repeat for a district: Entry and Kept find what is already there, and Sum does the
// matching only for entries that still need it.
void ResourceContainerTansferService::PrepareDistrict(int32_t district)
{
    ReadBalance();
    // Five vehicle kinds, each with a pump and a hose, make ten entries.
    if (_hasDistricts)
        for (int32_t v = 0; v < kVehicleKinds; ++v)
            for (const bool hose : {false, true}) Sum(Entry(district, static_cast<generators::eVehicleType>(v), hose));
    // All 25 pairs of kinds get a record, the Invalid ones too. This follows the ReadBalance above
    // because the records never change afterwards.
    for (int32_t from = 0; from < kContainerKinds; ++from)
        for (int32_t to = 0; to < kContainerKinds; ++to)
            Kept(PairOf(static_cast<eContainerType>(from), static_cast<eContainerType>(to), district));
}

// The cast is unchecked, so the pointer must be null or come from PrepareTransfer.
bool ResourceContainerTansferService::TicksInLine(const void* prepared)
{
    return prepared && static_cast<const Prepared*>(prepared)->mode != Prepared::Mode::Invalid;
}

const ResourceContainerTansferService::SteadyTerm ResourceContainerTansferService::kNeverSteady{};

const ResourceContainerTansferService::SteadyTerm* ResourceContainerTansferService::SteadyTermOf(const void* prepared) const
{
    // Written as a negated comparison so that a multiplier that is not a number is turned away
    // along with a negative one.
    if (!TicksInLine(prepared) || !_speedX2Active || !(_videoSpeedMultiplier >= 0.0f)) return &kNeverSteady;
    const WorkshopEntry* entry = static_cast<const Prepared*>(prepared)->workshop;
    // Hands out the address inside the entry, not a copy: Recompute rewrites the term in place,
    // and whoever holds the pointer sees the new values.
    return entry ? &entry->steady : &kNeverSteady;
}

IResourceContainerTransferService::Transfer ResourceContainerTansferService::CalculateTransfer(
    const IResourceContainerController& source, const IResourceContainerController& target, const void* prepared)
{
    if (!prepared) [[unlikely]]
        return CalculateTransfer(source, target);
    const auto& pair = *static_cast<const Prepared*>(prepared);
    if (pair.mode == Prepared::Mode::Invalid) [[unlikely]]
        return InvalidTransfer(pair);
    return TickTransfer(prepared);
}

// Kept out of the tick's way: a pair the rule does not know is rare and logs every tick.
IResourceContainerTransferService::Transfer ResourceContainerTansferService::InvalidTransfer(const Prepared& pair)
{
    kernel::Debug::LogErrorFormat("Invalid transfer mode. From: {0} to {1}", ToString(pair.source), ToString(pair.target));
    return {1.0f, 1.0f};
}

float ResourceContainerTansferService::CalculateTransferRate(eContainerType source, eContainerType target)
{
    ReadBalance();
    if (IsUnit(source) && IsFire(target)) return _waterToFireRatio;
    return 1.0f;
}

float ResourceContainerTansferService::CalculateTransferSpeed(eContainerType source, eContainerType target,
                                                              int32_t districtNumber)
{
    ReadBalance();
    // The bonus is added before the video multiplies: a balance speed of 10, a bonus of 2 and a
    // multiplier of 2 give (10 + 2) * 2 = 24. TickTransfer uses the same order.
    if (IsUnit(source) && IsFire(target))
        return (_fireExtinguishSpeed + WorkshopBonus(districtNumber, ToVehicleType(source), true)) * SpeedBonus();
    if (IsUnit(target))
        return (_waterTransferSpeed + WorkshopBonus(districtNumber, ToVehicleType(target), false)) * SpeedBonus();
    kernel::Debug::LogErrorFormat("Invalid transfer mode. From: {0} to {1}", ToString(source), ToString(target));
    return 1.0f;
}

ResourceContainerTansferService::WorkshopEntry& ResourceContainerTansferService::Entry(int32_t districtNumber,
                                                                                      generators::eVehicleType vehicle,
                                                                                      bool hose)
{
    // Small district numbers and the vehicle kinds index a flat table; anything else is searched.
    const auto v = static_cast<int32_t>(vehicle);
    if (districtNumber >= 0 && districtNumber < kIndexedDistricts && v >= 0 && v < kVehicleKinds) {
        // Sized once to its full 320 entries and never grown, because prepared records and steady
        // terms keep pointers into it.
        if (_indexed.empty()) _indexed.resize(static_cast<size_t>(kIndexedDistricts * kVehicleKinds * 2));
        // Pump and hose sit side by side: district 3, vehicle 2, hose gives (3 * 5 + 2) * 2 + 1 =
        // 35, and the last slot is 319.
        WorkshopEntry& entry = _indexed[static_cast<size_t>((districtNumber * kVehicleKinds + v) * 2 + (hose ? 1 : 0))];
        // Recompute looks the workshop up by these three fields, so a fresh slot must carry them
        // before its first Sum.
        if (!entry.matched) {
            entry.district = districtNumber;
            entry.vehicle = vehicle;
            entry.hose = hose;
        }
        return entry;
    }
    for (WorkshopEntry& e : _workshop)
        if (e.district == districtNumber && e.vehicle == vehicle && e.hose == hose) return e;
    WorkshopEntry& entry = _workshop.emplace_back();
    entry.district = districtNumber;
    entry.vehicle = vehicle;
    entry.hose = hose;
    return entry;
}

float ResourceContainerTansferService::WorkshopBonus(int32_t districtNumber, generators::eVehicleType vehicle, bool hose)
{
    if (!_hasDistricts) return 0.0f;
    return Sum(Entry(districtNumber, vehicle, hose));
}

// Matches the generators again if needed, refreshes the bonuses and the total, then rebuilds the
// steady term, even when no level changed.
float ResourceContainerTansferService::Recompute(WorkshopEntry& entry)
{
    // The districts live as long as this scene's rule; one that went (or was never looked up) is found
    // again and its workshop's generators matched anew.
    bool changed = false;
    if (!entry.matched || entry.controller.expired()) {
        entry.matched = true;
        changed = true;
        entry.generators.clear();
        entry.calculators.clear();
        // The parts hold raw pointers to what the two vectors above own, so all three are emptied
        // and refilled together.
        entry.parts.clear();
        const std::shared_ptr<districts::IDistrictsSystem> districts = _districtSystem.lock();
        const std::shared_ptr<districts::DistrictController> district =
            districts ? districts->FindByNumber(entry.district) : nullptr;
        // When no district was found this stays expired, so each later Sum comes back here and
        // picks up a district that appears afterwards.
        entry.controller = district;
        districts::DistrictWorkshopSubController* workshop = district ? district->Workshop() : nullptr;
        entry.workshopAlive = workshop ? workshop->Alive() : nullptr;
        if (workshop) {
            entry.generators = workshop->GetGenerators(
                entry.vehicle, entry.hose ? districts::WorkshopUpgradeType::Hose : districts::WorkshopUpgradeType::Pump);
            for (const auto& generator : entry.generators) entry.calculators.push_back(generator->GeneratorCalculator());
            for (size_t i = 0; i < entry.generators.size(); ++i)
                entry.parts.push_back({entry.generators[i].get(), entry.calculators[i].get(),
                                       entry.generators[i]->LevelField(), 0, 0.0f});
        }
    }
    // After a new match, changed is already true and forces every part through: parts start at
    // level 0, and a generator that really is at level 0 would otherwise be skipped with its bonus
    // left at 0. Once one part has changed, those after it are worked out again too.
    for (WorkshopPart& part : entry.parts) {
        const int32_t level = part.CurrentLevel();
        if (level == part.level && !changed) continue;
        part.level = level;
        part.bonus = part.calculator ? part.calculator->GetTotalBonusForLevel(level) : 0.0f;
        changed = true;
    }
    if (changed) {
        // The workshop's own total over the generators it matched, at their current levels, added in
        // their order as always.
        float sum = 0.0f;
        for (const WorkshopPart& part : entry.parts)
            if (part.calculator) sum += part.bonus;
        entry.sum = sum;
    }
    // The term of the pairs this entry serves: a hose's are a tank's pours into fires, a pump's are
    // refills, each at its mode's balance speed plus the sum, added as TickTransfer adds them.
    SteadyTerm& term = entry.steady;
    term.speed = (entry.hose ? _fireExtinguishSpeed : _waterTransferSpeed) + entry.sum;
    term.rate = entry.hose ? _waterToFireRatio : 1.0f;
    // The term starts as one that cannot hold: this level reads -1 and seen is 0. Only the
    // branches below can replace it.
    term.level = &kUnmatchedLevel;
    term.seen = 0;
    term.workshop = entry.workshopAlive ? entry.workshopAlive.get() : &kNoWorkshop;
    // WorkshopBonus can lead here before the balance is read, when the speeds are still 0, hence
    // the test of _balanceRead. The negated comparison also catches a speed that is not a number.
    if (!entry.workshopAlive || !_balanceRead || !(term.speed >= 0.0f) || !std::isfinite(term.rate) || term.rate == 0.0f) {
        // Poured by TickTransfer: no workshop to watch, or what the steady pour cannot take (the
        // general one refuses and logs what is not a number).
    } else if (entry.parts.empty()) {
        // This level reads 0, equal to seen, so the term holds for as long as the workshop's flag
        // is true.
        term.level = &kNoGeneratorLevel;
    } else if (entry.parts.size() == 1 && entry.parts.front().levelField) {
        term.level = entry.parts.front().levelField;
        // Matched at level 3, the term holds while the field reads 3; at 4 Holds() fails, and the
        // next Recompute takes the new bonus and sets seen to 4.
        term.seen = entry.parts.front().level;
    }
    return entry.sum;
}

} // namespace game::resources
