#pragma once

#include "game/bonus/BonusModel.h"
#include "game/bonus/IBonusApplicator.h"
#include "game/bonus/IBonusEventsListener.h"

#include <memory>

namespace game::bonus {

// One live bonus. Applying goes to the applicator (when there is one) and then tells the listener;
// removing only reaches the applicator.
class BonusController {
public:
    BonusController(std::shared_ptr<BonusModel> model, std::shared_ptr<IBonusApplicator> applicator,
                    std::shared_ptr<IBonusEventsListener> dispatcher)
        : _model(std::move(model)), _applicator(std::move(applicator)), _dispatcher(std::move(dispatcher))
    {
    }

    BonusModel& Model() const { return *_model; }
    const std::shared_ptr<BonusModel>& ModelPtr() const { return _model; }

    void Apply()
    {
        if (_applicator) _applicator->Apply(*_model);
        if (_dispatcher) _dispatcher->OnBonusApplied(*this);
    }
    void Remove()
    {
        if (_applicator) _applicator->Remove(*_model);
    }

private:
    std::shared_ptr<BonusModel> _model;
    std::shared_ptr<IBonusApplicator> _applicator;
    std::shared_ptr<IBonusEventsListener> _dispatcher;
};

} // namespace game::bonus
