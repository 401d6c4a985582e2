/*
 * Decides whether the generators that an owner's record asks for have reached their levels, and
 * words the message when one has not. Ids and levels are two parallel lists in the record, paired
 * by index. Initialize must run first: it sets the count that the overall check and the first
 * message loop over, and the positions of the research ids. Frequent checks go through Required,
 * which remembers found generators, while the getters that return shared pointers look the id up
 * in the system each time.
 */
#include "game/generators/GeneratorRequirementsSubController.h"

#include "game/generators/IGeneratorsSystem.h"
#include "kernel/assertions/Debug.h"
#include "platform/localization/Localization.h"

#include <fmt/format.h>

#include <algorithm>
#include <string_view>

namespace game::generators {

namespace {

// Matched as a substring with letter case counting, so an id that contains it anywhere is taken
// for a research.
constexpr const char* kResearchMark = "RESEARCH";
constexpr std::string_view kMaxLevelBonusType = "MaxLevel";

// Gives the base key only. GetRequirementNotMetMessage may add "_LEVEL" to it, so a new key here
// needs a text under both forms in the sheet.
const char* RequiredKeyFor(eGeneratorCategory category)
{
    switch (category) {
    case eGeneratorCategory::Vehicle: return "GE_VEHICLE_REQUIRED";
    case eGeneratorCategory::Research: return "GE_RESEARCH_REQUIRED";
    case eGeneratorCategory::Upgrade: return "GE_UPGRADE_REQUIRED";
    case eGeneratorCategory::Station: return "GE_STATION_REQUIRED";
    default: return "GE_GENERIC_REQUIRED";
    }
}

// Texts come from the content; one with stray braces is shown as it is rather than failing.
std::string FormatText(const std::string& text, const std::string& name, int32_t level)
{
    // The text is known only at run time, so a bad format shows up as an exception here. "Needs {}
    // at level {}" with "Depot" and 5 gives "Needs Depot at level 5"; a text that uses only the
    // first placeholder simply leaves the level out.
    try {
        return fmt::format(fmt::runtime(text), name, level);
    } catch (const fmt::format_error&) {
        return text;
    }
}

} // namespace

platform::di::NeedList GeneratorRequirementsSubController::Needs()
{
    return {platform::di::Need::Of<IGeneratorsSystem>()};
}

void GeneratorRequirementsSubController::Inject(platform::di::Container& container)
{
    _generatorsSystem = container.Resolve<IGeneratorsSystem>();
}

// Returns a plain pointer that does not keep the record alive, so callers use it within one call
// and do not store it.
const GeneratorStaticModel* GeneratorRequirementsSubController::Record() const
{
    if (generator == nullptr) return nullptr;
    const std::shared_ptr<GeneratorModel>& model = generator->GeneratorBaseModel();
    return model ? model->generatorStaticModel.get() : nullptr;
}

void GeneratorRequirementsSubController::Initialize()
{
    const GeneratorStaticModel* record = Record();
    // The shorter list decides: three ids with two levels give a count of 2, and the third id then
    // plays no part in AreAllRequirementsMet or the first unmet message.
    RequirementsCount = record == nullptr ? 0
                                          : static_cast<int32_t>(std::min(record->requiredGeneratorsIds.size(),
                                                                          record->requiredGeneratorsLevels.size()));
    _resolved.clear();
    _researchIndices.clear();
    if (record == nullptr) return;
    // Goes over all ids, not just the counted ones, so a research without a paired level can still
    // cap levels.
    for (size_t i = 0; i < record->requiredGeneratorsIds.size(); ++i) {
        if (record->requiredGeneratorsIds[i].find(kResearchMark) != std::string::npos) _researchIndices.push_back(i);
    }
}

const IGeneratorController* GeneratorRequirementsSubController::Required(size_t index) const
{
    const GeneratorStaticModel* record = Record();
    return record == nullptr ? nullptr : Required(*record, index);
}

// Serves a generator from the kept entry while that is still valid and otherwise finds it by id.
// The result is a plain pointer that does not keep the generator alive; a null means the index is
// out of range, the id is empty or the system has no such generator.
const IGeneratorController* GeneratorRequirementsSubController::Required(const GeneratorStaticModel& record,
                                                                         size_t index) const
{
    if (index >= record.requiredGeneratorsIds.size()) return nullptr;
    // The slots are made on first use and match the ids one to one; a different size drops
    // everything kept.
    if (_resolved.size() != record.requiredGeneratorsIds.size()) {
        _resolved.assign(record.requiredGeneratorsIds.size(), Resolved{});
    }
    Resolved& kept = _resolved[index];
    // The order matters: the weak owner is tested before the plain pointer is followed, because
    // that pointer dangles once the generator is gone.
    if (kept.generator != nullptr && !kept.owner.expired() && kept.generator->IsInitialized()) return kept.generator;
    // Cleared before the new lookup, so a failed one leaves no old pointer behind.
    kept = Resolved{};
    const std::string& id = record.requiredGeneratorsIds[index];
    if (id.empty()) return nullptr;
    std::shared_ptr<IGeneratorController> found = FindGenerator(id);
    // One not initialised is never kept, so it is looked up again next time as before.
    if (found && found->IsInitialized()) kept = Resolved{found, found.get()};
    return found.get();
}

std::shared_ptr<IGeneratorController> GeneratorRequirementsSubController::FindGenerator(const std::string& id) const
{
    // The system may already be gone, in which case the lookup reports the generator as not found.
    std::shared_ptr<IGeneratorsSystem> system = _generatorsSystem.lock();
    return system ? system->Find(id) : nullptr;
}

std::string GeneratorRequirementsSubController::GetRequiredGeneratorId(int32_t index) const
{
    const GeneratorStaticModel* record = Record();
    // The sign is tested before the cast, since a negative index would turn into a huge unsigned
    // one.
    if (record == nullptr || index < 0 || static_cast<size_t>(index) >= record->requiredGeneratorsIds.size()) return {};
    return record->requiredGeneratorsIds[static_cast<size_t>(index)];
}

int32_t GeneratorRequirementsSubController::GetRequiredLevel(int32_t index) const
{
    const GeneratorStaticModel* record = Record();
    if (record == nullptr || index < 0 || static_cast<size_t>(index) >= record->requiredGeneratorsLevels.size()) return 0;
    return record->requiredGeneratorsLevels[static_cast<size_t>(index)];
}

std::shared_ptr<IGeneratorController> GeneratorRequirementsSubController::GetRequiredController(int32_t index) const
{
    const std::string id = GetRequiredGeneratorId(index);
    return id.empty() ? nullptr : FindGenerator(id);
}

bool GeneratorRequirementsSubController::IsRequirementMet(int32_t index) const
{
    // Read in place: the badges ask this of every research and upgrade each time they count.
    const GeneratorStaticModel* record = Record();
    return record != nullptr && index >= 0 && IsRequirementMet(*record, static_cast<size_t>(index));
}

bool GeneratorRequirementsSubController::IsRequirementMet(const GeneratorStaticModel& record, size_t i) const
{
    // An empty id counts as not met, so a blank entry among the counted ones keeps the whole set
    // from being met.
    if (i >= record.requiredGeneratorsIds.size() || record.requiredGeneratorsIds[i].empty()) return false;
    // An id without a paired level needs level 0, which an existing generator at level 0 already
    // meets. With a required level of 5, level 4 fails and level 5 passes.
    const int32_t level = i < record.requiredGeneratorsLevels.size() ? record.requiredGeneratorsLevels[i] : 0;
    const IGeneratorController* required = Required(record, i);
    return required && required->Level() >= level;
}

bool GeneratorRequirementsSubController::AreAllRequirementsMet() const
{
    // Comes before the record check on purpose: an owner with nothing counted, even one without a
    // record, passes, while a count above zero with no record fails.
    if (RequirementsCount <= 0) return true;
    // The record once for all of them: each reading is a call through the owner.
    const GeneratorStaticModel* record = Record();
    if (record == nullptr) return false;
    for (int32_t i = 0; i < RequirementsCount; ++i) {
        if (!IsRequirementMet(*record, static_cast<size_t>(i))) return false;
    }
    return true;
}

bool GeneratorRequirementsSubController::Requires(const std::string& generatorId) const
{
    const GeneratorStaticModel* record = Record();
    if (record == nullptr) return false;
    const auto& ids = record->requiredGeneratorsIds;
    return std::find(ids.begin(), ids.end(), generatorId) != ids.end();
}

// Returns an empty text when every counted requirement is met, so callers can take empty as
// "nothing to tell".
std::string GeneratorRequirementsSubController::GetFirstRequirementNotMetMessage() const
{
    for (int32_t i = 0; i < RequirementsCount; ++i) {
        if (!IsRequirementMet(i)) return GetRequirementNotMetMessage(i);
    }
    return {};
}

std::string GeneratorRequirementsSubController::GetRequirementNotMetMessage(int32_t index) const
{
    const std::string id = GetRequiredGeneratorId(index);
    std::shared_ptr<IGeneratorController> required = id.empty() ? nullptr : FindGenerator(id);
    // A missing generator has no name or category to build a text from, so the logged error
    // message is returned in place of a localised one.
    if (!required || !required->GeneratorBaseModel()) {
        std::shared_ptr<GeneratorModel> own = generator ? generator->GeneratorBaseModel() : nullptr;
        const std::string message =
            "No generator " + id + " found for requisite for generator " + (own ? own->id : std::string());
        kernel::Debug::LogError(message);
        return message;
    }
    const int32_t level = GetRequiredLevel(index);
    std::string key = RequiredKeyFor(required->GeneratorBaseModel()->category);
    // Level 1 only means having the generator, so the plain key is used: a Station gives
    // "GE_STATION_REQUIRED" at level 1 and "GE_STATION_REQUIRED_LEVEL" at level 3.
    if (level > 1) key += "_LEVEL";
    platform::localization::Localization* texts = platform::localization::Localization::Shared();
    const std::string text = texts != nullptr ? texts->Get(key, LOCALIZATION_SHEET) : key;
    return FormatText(text, required->GeneratorBaseModel()->Name(), level);
}

std::shared_ptr<IGeneratorController> GeneratorRequirementsSubController::GetResearchRequirement() const
{
    const GeneratorStaticModel* record = Record();
    if (record == nullptr) return nullptr;
    for (const std::string& id : record->requiredGeneratorsIds) {
        // The first marked id settles it: if the system has no generator for it, the result is
        // null and later ids are not tried.
        if (id.find(kResearchMark) != std::string::npos) return FindGenerator(id);
    }
    return nullptr;
}

const IGeneratorController* GeneratorRequirementsSubController::LevelCappingResearch() const
{
    const GeneratorStaticModel* record = Record();
    if (record == nullptr) return nullptr;
    // Uses the positions gathered by Initialize, so before that call, or after Dispose, no
    // research is found here. A research that does not exist or has another bonus type is passed
    // over and the next one is tried.
    for (const size_t i : _researchIndices) {
        const IGeneratorController* research = Required(*record, i);
        if (!research) continue;
        const std::shared_ptr<GeneratorModel>& model = research->GeneratorBaseModel();
        if (model && model->generatorStaticModel && model->generatorStaticModel->bonusType == kMaxLevelBonusType) {
            return research;
        }
    }
    return nullptr;
}

// Reads the ids directly, so it does not depend on Initialize, and returns a pointer that keeps
// the research alive. The test for what caps levels is the same as in LevelCappingResearch, so a
// change to it belongs in both.
std::shared_ptr<IGeneratorController> GeneratorRequirementsSubController::GetLevelCappingResearch() const
{
    const GeneratorStaticModel* record = Record();
    if (record == nullptr) return nullptr;
    for (const std::string& id : record->requiredGeneratorsIds) {
        if (id.find(kResearchMark) == std::string::npos) continue;
        std::shared_ptr<IGeneratorController> research = FindGenerator(id);
        if (!research) continue;
        std::shared_ptr<GeneratorModel> model = research->GeneratorBaseModel();
        if (model && model->generatorStaticModel && model->generatorStaticModel->bonusType == kMaxLevelBonusType) {
            return research;
        }
    }
    return nullptr;
}

} // namespace game::generators
