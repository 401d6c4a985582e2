/*
 * Loads the fixture texts and turns a missing template or building into an exception that names
 * it. LoadRuleFixtures hands back raw text, which UnitTests::setup passes to the Init calls. The
 * exceptions are plain runtime errors, so TestRunner marks such a test 'E' and not 'F'.
 */
#include "devtools/ruletests/RuleTestSupport.h"

#include "coresystems/rules/RuleModelsJson.h"
#include "devtools/ruletests/FileText.h"

#include <stdexcept>

namespace devtools::ruletests {

RuleFixtures LoadRuleFixtures()
{
    RuleFixtures f{ReadWholeFile(kResourcesFixture), ReadWholeFile(kBuildingsFixture)};
    std::string error;
    // The parsed lists are dropped on return. Parsing here makes a malformed file fail with its
    // name and the reader's error, before a test builds on it.
    std::vector<std::shared_ptr<ornavik::resources::ResourceStaticModel>> definitions;
    if (!ornavik::ReadResourceDefinitions(f.resources, definitions, error))
        throw std::runtime_error(std::string("the file ") + kResourcesFixture + " is not valid: " + error);
    std::vector<std::shared_ptr<ornavik::buildings::BuildingStaticModel>> templates;
    if (!ornavik::ReadBuildingTemplates(f.buildings, templates, error))
        throw std::runtime_error(std::string("the file ") + kBuildingsFixture + " is not valid: " + error);
    return f;
}

std::shared_ptr<ornavik::buildings::BuildingStaticModel> RequireTemplate(ornavik::buildings::BuildingsController& c,
                                                                          const std::string& id)
{
    auto t = c.GetTemplate(id);
    if (!t)
        throw std::runtime_error("the template " + id + " is missing from " + kBuildingsFixture);
    return t;
}

std::shared_ptr<ornavik::buildings::BuildingDynamicModel> RequireData(ornavik::buildings::BuildingsController& c,
                                                                       const std::string& id)
{
    auto d = c.GetData(id);
    if (!d)
        throw std::runtime_error("the building " + id + " does not exist");
    return d;
}

} // namespace devtools::ruletests
