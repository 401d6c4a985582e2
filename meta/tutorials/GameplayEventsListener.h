#pragma once

#include "meta/IGameplayEventsListener.h"
#include "platform/di/IInjectable.h"
#include "platform/di/TypeInfo.h"

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

namespace meta::tutorials {

namespace Primary {
class ITutorialsService;
}

// Turns the game's moments into the event ids the running tutorial's graph waits on. Most are sent only while
// a tutorial runs; level-ups and tab switches always go, and the runner drops them when none is current.
class GameplayEventsListener final : public IGameplayEventsListener, public platform::di::IInjectable {
public:
    using Interfaces = platform::di::TypeList<IGameplayEventsListener>;

    static platform::di::NeedList Needs();
    platform::di::NeedList GetNeeds() const override { return Needs(); }
    void Inject(platform::di::Container& container) override;
    void InjectDependencies(std::shared_ptr<Primary::ITutorialsService> tutorials);

    void OnMenuOpen(ui::Menu& menu) override;
    void OnMenuClosed(ui::Menu& menu) override;
    void OnGeneratorLevelUp(game::generators::IGeneratorController& generator) override;
    void OnWaterCapacityUpgraded() override;
    void OnWaterGenerationUpgraded(int level) override;
    void OnMoneyCollected() override;
    void OnDistrictLevelUp(game::districts::DistrictController* district) override;
    void OnWaterTransferStarted(int vehicleId, int fireId) override;
    void OnWaterTransferFinished(int vehicleId, int fireId) override;
    void OnFireExtinguised(int fireId) override;
    void OnFireStationTapped() override;
    void OnSquareLevelUp(game::squares::SquareController* square, int level) override;
    void OnFireStationMenuTabSwitch(const std::string& tab) override;

private:
    bool Running() const;
    void Send(const std::string& eventId);
    // Held weakly: the runner's controllers hold the game's systems, and the systems hold this relay.
    std::weak_ptr<Primary::ITutorialsService> _tutorials;
    void SendMenuEvent(std::string_view format, std::string_view menuName);
    // The menu ids are written here: menus open and close all through play. A menu event sent while
    // another is being handled gets a string of its own.
    std::string _menuEventId = std::string(kMenuEventRoom, '\0');
    bool _sendingMenuEvent = false;
    static constexpr std::size_t kMenuEventRoom = 64;
};

} // namespace meta::tutorials
