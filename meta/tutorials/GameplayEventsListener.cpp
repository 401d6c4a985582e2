/*
 * Translates game happenings into string ids and sends them to the tutorials service. Fixed ids
 * are made once at injection, the others are filled from a format with a name, id or level. Many
 * handlers first ask Running() and build or send nothing while no tutorial runs; the generator,
 * square and tab handlers send regardless of it. The service is held weakly, so events are dropped
 * when it is absent or gone.
 */
#include "meta/tutorials/GameplayEventsListener.h"

#include "game/districts/DistrictController.h"
#include "game/generators/GeneratorTypeUtility.h"
#include "game/generators/IGeneratorController.h"
#include "game/squares/SquareController.h"
#include "meta/tutorials/ITutorialsService.h"
#include "meta/tutorials/TutorialFsmEvents.h"
#include "platform/di/Container.h"
#include "ui/framework/Menu.h"

#include <string_view>

namespace meta::tutorials {

namespace {

// Culture-free: the names are ASCII, and a culture's rules would change ids the graphs wait for.
std::string AsciiUpper(std::string_view text)
{
    std::string out(text);
    for (char& c : out)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return out;
}

// Fills "{0}" and "{1}" of an id format.
std::string Fill(std::string_view format, std::string_view first, std::string_view second = {})
{
    std::string out;
    out.reserve(format.size() + first.size() + second.size());
    for (std::size_t i = 0; i < format.size(); ++i) {
        // The placeholder needs its closing brace two places on, so the test against the size
        // keeps the look ahead inside the format. With "a_{0}_{1}", "X" and "3" the result is
        // "a_X_3"; other braces such as "{2}" are copied as they stand. Inserted text is not
        // searched for placeholders.
        if (format[i] == '{' && i + 2 < format.size() && format[i + 2] == '}') {
            if (format[i + 1] == '0') { out += first; i += 2; continue; }
            if (format[i + 1] == '1') { out += second; i += 2; continue; }
        }
        out += format[i];
    }
    return out;
}

// Fill(format, AsciiUpper(name)) into `out`, whose storage is kept.
void FillUpperInto(std::string& out, std::string_view format, std::string_view name)
{
    out.clear();
    for (std::size_t i = 0; i < format.size(); ++i) {
        // Only "{0}" is known here; unlike in Fill, a "{1}" stays in the text.
        if (format[i] == '{' && i + 2 < format.size() && format[i + 1] == '0' && format[i + 2] == '}') {
            for (char c : name) out += (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
            i += 2;
            continue;
        }
        out += format[i];
    }
}

// The fixed ids as strings made once: they are sent all through play (a unit's every pour starts and
// ends one), and the runner takes a string.
template <const char* const* ID>
const std::string& GameplayEventsListenerId()
{
    // Each ID argument gives its own function and so its own static string, built on the first
    // call. The returned reference stays good until the program's statics are destroyed.
    static const std::string id(*ID);
    return id;
}

// Makes every fixed id ahead, with the listener: the first pour or fire put out in play would make its
// own on its frame otherwise.
void MakeGameplayEventsListenerIds()
{
    // The calls are made only for their effect of building the statics. A fixed id added to a
    // handler belongs here too; left out, it still works but is built on its first use.
    GameplayEventsListenerId<&TutorialFsmEvents::WATER_CAPACITY_UPGRADED>();
    GameplayEventsListenerId<&TutorialFsmEvents::WATER_GENERATION_UPGRADED>();
    GameplayEventsListenerId<&TutorialFsmEvents::MONEY_COLLECTED>();
    GameplayEventsListenerId<&TutorialFsmEvents::WATER_TRANSFER_STARTED>();
    GameplayEventsListenerId<&TutorialFsmEvents::WATER_TRANSFER_FINISHED>();
    GameplayEventsListenerId<&TutorialFsmEvents::FIRE_EXTINGUISED>();
    GameplayEventsListenerId<&TutorialFsmEvents::FIRE_STATION_TAPPED>();
    GameplayEventsListenerId<&TutorialFsmEvents::SQUARE_LEVEL_UP_GENERIC>();
}

} // namespace

platform::di::NeedList GameplayEventsListener::Needs()
{
    using platform::di::Need;
    return {Need::Optional<Primary::ITutorialsService>()};
}

void GameplayEventsListener::Inject(platform::di::Container& container)
{
    InjectDependencies(container.TryResolve<Primary::ITutorialsService>());
}

void GameplayEventsListener::InjectDependencies(std::shared_ptr<Primary::ITutorialsService> tutorials)
{
    // Kept weakly: the listener does not prolong the service's life, and the uses below lock it
    // first.
    _tutorials = std::move(tutorials);
    MakeGameplayEventsListenerIds();
}

bool GameplayEventsListener::Running() const
{
    auto tutorials = _tutorials.lock();
    return tutorials && tutorials->IsAnyTutorialRunning();
}

void GameplayEventsListener::Send(const std::string& eventId)
{
    // The locked pointer holds the service alive until the call returns, even if its other owners
    // let go meanwhile.
    if (auto tutorials = _tutorials.lock()) tutorials->OnGameplayEventTriggered(eventId);
}

void GameplayEventsListener::SendMenuEvent(std::string_view format, std::string_view menuName)
{
    // True when sending a menu event has led to another menu opening or closing. The outer call
    // has passed _menuEventId by reference and the service may still be reading it, so the inner
    // one builds its id in a string of its own.
    if (_sendingMenuEvent) {
        std::string id;
        FillUpperInto(id, format, menuName);
        Send(id);
        return;
    }
    _sendingMenuEvent = true;
    // Resets the flag on leaving, also by an exception; left set, it would send every later menu
    // event through the local string.
    struct Done {
        bool& flag;
        ~Done() { flag = false; }
    } done{_sendingMenuEvent};
    FillUpperInto(_menuEventId, format, menuName);
    Send(_menuEventId);
}

void GameplayEventsListener::OnMenuOpen(ui::Menu& menu)
{
    // Asked before the id is built, so menus cost no string work while no tutorial runs.
    if (Running()) SendMenuEvent(TutorialFsmEvents::MENU_OPEN_FORMAT, menu.name());
}

void GameplayEventsListener::OnMenuClosed(ui::Menu& menu)
{
    if (Running()) SendMenuEvent(TutorialFsmEvents::MENU_CLOSED_FORMAT, menu.name());
}

void GameplayEventsListener::OnGeneratorLevelUp(game::generators::IGeneratorController& generator)
{
    const auto& model = generator.GeneratorBaseModel();
    // Without a model the type falls back to Unknown and the level is asked of the generator
    // itself, so the event is still sent.
    const auto type = model ? model->type : game::generators::eGeneratorType::Unknown;
    const int level = model ? model->level : generator.Level();
    // Fill takes views of the two temporary strings, which live until the whole statement ends,
    // and returns a string of its own.
    Send(Fill(TutorialFsmEvents::GENERATOR_LEVEL_UP_FORMAT,
              AsciiUpper(game::generators::GeneratorTypeUtility::ToString(type)), std::to_string(level)));
}

void GameplayEventsListener::OnWaterCapacityUpgraded()
{
    if (Running()) Send(GameplayEventsListenerId<&TutorialFsmEvents::WATER_CAPACITY_UPGRADED>());
}

void GameplayEventsListener::OnWaterGenerationUpgraded(int /*level*/)
{
    if (Running()) Send(GameplayEventsListenerId<&TutorialFsmEvents::WATER_GENERATION_UPGRADED>());
}

void GameplayEventsListener::OnMoneyCollected()
{
    if (Running()) Send(GameplayEventsListenerId<&TutorialFsmEvents::MONEY_COLLECTED>());
}

void GameplayEventsListener::OnDistrictLevelUp(game::districts::DistrictController* district)
{
    if (!Running() || !district || !district->model) return;
    // The district's id goes in as it is, without the upper-casing that generator and tab names
    // get.
    Send(Fill(TutorialFsmEvents::DISTRICT_LEVEL_UP_FORMAT, district->model->id));
}

void GameplayEventsListener::OnWaterTransferStarted(int /*vehicleId*/, int /*fireId*/)
{
    if (Running()) Send(GameplayEventsListenerId<&TutorialFsmEvents::WATER_TRANSFER_STARTED>());
}

void GameplayEventsListener::OnWaterTransferFinished(int /*vehicleId*/, int /*fireId*/)
{
    if (Running()) Send(GameplayEventsListenerId<&TutorialFsmEvents::WATER_TRANSFER_FINISHED>());
}

void GameplayEventsListener::OnFireExtinguised(int /*fireId*/)
{
    if (Running()) Send(GameplayEventsListenerId<&TutorialFsmEvents::FIRE_EXTINGUISED>());
}

void GameplayEventsListener::OnFireStationTapped()
{
    if (Running()) Send(GameplayEventsListenerId<&TutorialFsmEvents::FIRE_STATION_TAPPED>());
}

void GameplayEventsListener::OnSquareLevelUp(game::squares::SquareController* square, int level)
{
    if (!square || !square->model) return;
    // One level up sends two ids, first the one with this square and level, then the generic one,
    // so a tutorial can wait for a certain square or for any.
    Send(Fill(TutorialFsmEvents::SQUARE_LEVEL_UP_FORMAT, square->Id(), std::to_string(level)));
    Send(GameplayEventsListenerId<&TutorialFsmEvents::SQUARE_LEVEL_UP_GENERIC>());
}

void GameplayEventsListener::OnFireStationMenuTabSwitch(const std::string& tab)
{
    // The tab name is upper-cased first, so "Water" and "water" give the same id.
    Send(Fill(TutorialFsmEvents::TAB_SWITCH_FORMAT, AsciiUpper(tab)));
}

} // namespace meta::tutorials
