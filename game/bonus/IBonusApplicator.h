/*
 * Declares paired steps that take the same bonus as a mutable reference.
 */
#pragma once

namespace game::bonus {

class BonusModel;

class IBonusApplicator {
public:
    virtual ~IBonusApplicator() = default;
    virtual void Apply(BonusModel& bonus) = 0;
    virtual void Remove(BonusModel& bonus) = 0;
};

} // namespace game::bonus
