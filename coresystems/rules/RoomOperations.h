#pragma once

#include "coresystems/rules/Worker.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace ornavik::buildings {
class BuildingsController;
}

namespace ornavik::rooms {

// A room's production: the building produces by its own rule, then its workers add the sum of their
// factors times what was produced, floored once after summing, within the building's storage.
// Every argument may be missing: a null controller, a null or empty building id, or a null list answer 0.
class RoomOperations {
public:
    using WorkerList = std::vector<std::shared_ptr<characters::Worker>>;

    // How much the building's store grew: produced plus the bonus that fitted; -1 for a missing instance
    // or template; 0 while the building is not complete.
    static int32_t ProduceResources(buildings::BuildingsController* buildingsController, const char* building,
                                    WorkerList* workers);
    static int32_t ProduceResourcesCombined(buildings::BuildingsController* buildingsController,
                                            const char* building, WorkerList* workers);
    static int32_t ProduceResourcesClient(buildings::BuildingsController* buildingsController, const char* building,
                                          const std::shared_ptr<characters::Worker>* workers, int32_t count);
    static int32_t ProduceResourcesCombinedClient(buildings::BuildingsController* buildingsController,
                                                  const char* building,
                                                  const std::shared_ptr<characters::Worker>* workers, int32_t count);
};

} // namespace ornavik::rooms
