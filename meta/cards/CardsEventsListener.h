#pragma once

#include "meta/cards/CardPorts.h"
#include "platform/di/IInjectable.h"
#include "platform/di/TypeInfo.h"

#include <memory>

namespace ui {
class FireUISystem;
class GachaPrizesMenuController;
}

namespace meta {

// Takes the loading popup down when an opening ends, then shows the prizes or the error popup.
class CardsEventsListener final : public ICardsEventsListener, public platform::di::IInjectable {
public:
    using Interfaces = platform::di::TypeList<ICardsEventsListener>;
    static platform::di::NeedList Needs();
    void Inject(platform::di::Container& container) override;
    void InjectDependencies(std::shared_ptr<ui::FireUISystem> uiSystem) { _uiSystem = std::move(uiSystem); }

    void OnCardPackOpeningPreparationStarted(const std::string&) override {}
    void OnCardPackOpeningPreparationFinished(const CardPackOpeningResult& result) override;
    void OnCardPackOpeningPreparationFailed(const CardPackOpeningResult& result) override;

private:
    std::shared_ptr<ui::FireUISystem> _uiSystem;
};

} // namespace meta
