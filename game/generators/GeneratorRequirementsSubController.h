#pragma once

#include "game/generators/IGeneratorController.h"
#include "platform/di/Container.h"
#include "platform/di/PlaceholderFactory.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace game::generators {

class IGeneratorsSystem;

// The generators a generator needs levelled first, and what to tell the player when one is missing.
class GeneratorRequirementsSubController : public platform::di::IInjectable {
public:
    using Factory = platform::di::PlaceholderFactory<GeneratorRequirementsSubController, IGeneratorController*>;

    static constexpr const char* LOCALIZATION_SHEET = "GENERATORS";

    // The owner outlives its requirements part.
    explicit GeneratorRequirementsSubController(IGeneratorController* owner) : generator(owner) {}

    static platform::di::NeedList Needs();
    void Inject(platform::di::Container& container) override;

    void Initialize();
    void Dispose()
    {
        RequirementsCount = 0;
        _resolved.clear();
        _researchIndices.clear();
    }

    std::string GetRequiredGeneratorId(int32_t index) const;
    std::shared_ptr<IGeneratorController> GetRequiredController(int32_t index) const;
    int32_t GetRequiredLevel(int32_t index) const;
    bool IsRequirementMet(int32_t index) const;
    bool AreAllRequirementsMet() const;
    bool Requires(const std::string& generatorId) const;
    std::string GetFirstRequirementNotMetMessage() const;
    std::string GetRequirementNotMetMessage(int32_t index) const;
    // The generator of the first required id containing "RESEARCH".
    std::shared_ptr<IGeneratorController> GetResearchRequirement() const;
    // The first required research that exists and caps levels (bonus type "MaxLevel").
    std::shared_ptr<IGeneratorController> GetLevelCappingResearch() const;
    // The same research, not kept: for the cap checks every price and badge makes.
    const IGeneratorController* LevelCappingResearch() const;

    IGeneratorController* generator = nullptr;
    int32_t RequirementsCount = 0;

private:
    const GeneratorStaticModel* Record() const;
    std::shared_ptr<IGeneratorController> FindGenerator(const std::string& id) const;
    // The required generator at `index` of the record's ids, found by id once and then kept.
    const IGeneratorController* Required(size_t index) const;
    const IGeneratorController* Required(const GeneratorStaticModel& record, size_t index) const;
    // IsRequirementMet on the owner's record, read once by the caller.
    bool IsRequirementMet(const GeneratorStaticModel& record, size_t index) const;

    // A generator found for a required id. The system disposes a generator it removes or replaces and
    // drops its pointer, so one that is gone or no longer initialised is looked up by id again.
    struct Resolved {
        std::weak_ptr<IGeneratorController> owner;
        const IGeneratorController* generator = nullptr;
    };
    mutable std::vector<Resolved> _resolved;
    // Where the record's required ids name a research: the ids are fixed, and every cap check of a
    // vehicle would otherwise search each of them for the mark.
    std::vector<size_t> _researchIndices;

    // Weak: the system owns the generators that own this part.
    std::weak_ptr<IGeneratorsSystem> _generatorsSystem;
};

} // namespace game::generators
