/*
 * Hands an implementer the bonus controller, as a mutable reference.
 */
#pragma once

namespace game::bonus {

class BonusController;

class IBonusEventsListener {
public:
    virtual ~IBonusEventsListener() = default;
    virtual void OnBonusApplied(BonusController& bonus) = 0;
};

} // namespace game::bonus
