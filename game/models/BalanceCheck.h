#pragma once

#include <string>
#include <vector>

namespace game {

class FireStaticModel;

// The consistency checks of an applied balance. They only read: a faulty balance is reported, never mended.
class BalanceCheck {
public:
    // Every problem found, one text each, in a stable order.
    static std::vector<std::string> Problems(const FireStaticModel& model);
    // Logs each problem as an error; returns how many there were.
    static std::size_t Run(const FireStaticModel& model);
};

} // namespace game
