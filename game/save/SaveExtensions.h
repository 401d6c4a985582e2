#pragma once

namespace kernel {
class ISaveService;
}

namespace game {

class IGlobalsService;

// The one-time conversion of a save written before versions existed.
struct SaveExtensions {
    // The version a converted save from before versions carries until its next save.
    static constexpr const char* MPV_VERSION = "MPV";

    // Turns the save service's current model into money: money, tech at its rate, a bonus for a city
    // with every district unlocked and one per generator level, times the prestige level, plus a fixed
    // amount. The model is emptied and marked converted; the money is its only part kept (and returned).
    static double MVPSaveConversion(kernel::ISaveService& saveService, const IGlobalsService& globals);
    // Empties the save service's current model (keeping its timestamp) and marks it converted.
    static void RemovePersistentData(kernel::ISaveService& saveService);
};

} // namespace game
