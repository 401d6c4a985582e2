#pragma once

#include "coresystems/rules/BuildingsController.h"
#include "coresystems/rules/ResourcesWarehouse.h"
#include "devtools/ruletests/TestCase.h"

#include <memory>

namespace ornavik::rooms::test {

// The room production tests, on the main building producing "Gold" at 60 per hour.
class UnitTests : public devtools::ruletests::TestCase {
public:
    std::shared_ptr<resources::ResourcesWarehouse> resources;
    std::shared_ptr<buildings::BuildingsController> controller;

    UnitTests();
    void setup() override;

    void testInvalidParameters();
    void testProductionAtStart();
    void testProductionWithoutWorkers();
    void testProductionWithOneWorker();
    void testProductionWithVariousWorkers();
};

class DoTests {
public:
    // Runs the room rule tests; 0 when every test passed, 1 otherwise.
    static int main();
};

} // namespace ornavik::rooms::test
