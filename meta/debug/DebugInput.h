#pragma once

#include "platform/di/IInjectable.h"
#include "platform/engine/Handle.h"

#include <memory>
#include <string>

namespace ui {
class FireUISystem;
}
namespace game::currencies {
class ICurrenciesService;
}
namespace meta::statistics::Primary {
class IStatisticsSystem;
}

namespace meta {

class FireQuestSystem;
class ICardsService;

// The debug keyboard of development runs: Left Shift with 1, 2 or 3 gives money, parts or tech, with I
// pushes the fire statistics, with G opens a card pack behind the loading popup, with O takes a
// screenshot. A release run reads no key.
class DebugInput : public platform::di::IInjectable {
public:
    ~DebugInput() override = default;
    static platform::di::NeedList Needs();
    platform::di::NeedList GetNeeds() const override { return Needs(); }
    void Inject(platform::di::Container& container) override;

    virtual void Tick(float deltaTime);
    // `<data folder>/Screenshots/Scr_Fire_<unix seconds>.png`; the folder is made when missing.
    static std::string ScreenshotPath(const std::string& dataFolder, long long unixSeconds);

    int ticks = 0;

private:
    void AddCurrency(const std::string& name, double amount);
    void PushFireStatistics();
    void TakeScreenshot();
    void OpenCardPack();

    // A scene component: gone with the game scene.
    platform::engine::Handle<ui::FireUISystem> _uISystem;
    std::shared_ptr<ICardsService> _cards;
    std::shared_ptr<game::currencies::ICurrenciesService> _currencies;
    std::shared_ptr<statistics::Primary::IStatisticsSystem> _statisticsSystem;
    std::weak_ptr<FireQuestSystem> _fireQuestSystem;
};

// Adds a currency by name (the editor's cheat command).
class CheatsService : public platform::di::IInjectable {
public:
    static platform::di::NeedList Needs();
    platform::di::NeedList GetNeeds() const override { return Needs(); }
    void Inject(platform::di::Container& container) override;
    void AddAmount(const std::string& currencyName, double amount);

private:
    std::shared_ptr<game::currencies::ICurrenciesService> _currencies;
};

} // namespace meta
