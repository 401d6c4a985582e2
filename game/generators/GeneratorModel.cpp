/*
 * Builds a generator's state from its balance record and looks up its localised texts by a key
 * made from that record.
 */
#include "game/generators/GeneratorModel.h"

#include "game/generators/GeneratorCategoryUtility.h"
#include "game/generators/GeneratorTypeUtility.h"
#include "platform/localization/Localization.h"

namespace game::generators {

// The base class is initialised before the member, so it reads the id before std::move empties
// staticModel; the body has to use generatorStaticModel. A null record gives an empty id and
// leaves type and category Unknown.
GeneratorModel::GeneratorModel(std::shared_ptr<GeneratorStaticModel> staticModel)
    : idle::IdleGeneratorModel(staticModel ? staticModel->id : std::string(), staticModel),
      generatorStaticModel(std::move(staticModel))
{
    if (generatorStaticModel) {
        type = GeneratorTypeUtility::ToGeneratorType(generatorStaticModel->type);
        category = GeneratorCategoryUtility::ToGeneratorCategory(generatorStaticModel->type);
    }
}

std::string GeneratorModel::Text(const char* suffix) const
{
    // With localizationKey "TRUCK" and suffix "_NAME" the key is "GE_TRUCK_NAME"; without a
    // localisation object the key itself is returned.
    const std::string key = "GE_" + (generatorStaticModel ? generatorStaticModel->localizationKey : std::string()) + suffix;
    platform::localization::Localization* texts = platform::localization::Localization::Shared();
    return texts != nullptr ? texts->Get(key, LOCALIZATION_SHEET) : key;
}

std::string GeneratorModel::Name() const { return Text("_NAME"); }
std::string GeneratorModel::Description() const { return Text("_DESC"); }
std::string GeneratorModel::LockedDescription() const { return Text("_LOCKED_DESC"); }

} // namespace game::generators
