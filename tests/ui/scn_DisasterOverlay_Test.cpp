// The booted game's first disaster on a special building: the overlay covers the city while the camera
// tours the building, the main screen comes back once it has gone, and the interface flow returns to
// the main screen on the overlay's own closing event.

#include "game/GameSystem.h"
#include "game/districts/DistrictController.h"
#include "game/districts/DistrictSubControllers.h"
#include "game/districts/IDistrictsSystem.h"
#include "kernel/fsm/IFsm.h"
#include "platform/engine/LogCapture.h"
#include "platform/ui/UiDump.h"
#include "tests/ui/scn_InterfaceScenario.h"
#include "ui/FireUISystem.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using scntest::Block;

bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

class DisasterOverlayScenario : public scntest::InterfaceScenario {
protected:
    DisasterOverlayScenario() : InterfaceScenario("scn_disaster") {}
};

TEST_F(DisasterOverlayScenario, TheFirstDisasterPlaysUnderTheOverlayAndTheMainScreenComesBack)
{
    ASSERT_EQ(FlowState(), "Main");
    game->app->RunFrames(70, 1.0f / 60.0f);
    platform::engine::LogCapture log;
    auto system = c->Resolve<game::GameSystem>();
    system->SetFlows(nullptr, nullptr); // the scene's own game flow forces the disaster
    kernel::IFsm* flow = system->GameFlow();
    ASSERT_NE(flow, nullptr);
    flow->SendEvent("FORCE_DISASTER");
    auto district = c->Resolve<game::districts::IDistrictsSystem>()->FindByNumber(1);
    for (int i = 0; i < 60 && !district->Disasters()->ActiveDisaster(); ++i) game->app->Step(1.0f / 60.0f);
    ASSERT_TRUE(district->Disasters()->ActiveDisaster());

    game->app->RunFrames(45, 1.0f / 60.0f);
    std::string dump = platform::ui::DumpVisibleTree();
    EXPECT_EQ(FlowState(), "DisasterCinematic");
    EXPECT_TRUE(Has(Block(dump, "DisasterCinematicMenu"), "menu(visible")) << dump;
    EXPECT_EQ(Block(dump, "MainMenu"), "") << "the main screen is hidden under the overlay\n" << dump;

    game->app->RunFrames(6 * 60, 1.0f / 60.0f);
    dump = platform::ui::DumpVisibleTree();
    EXPECT_EQ(Block(dump, "DisasterCinematicMenu"), "") << dump;
    EXPECT_TRUE(Has(Block(dump, "MainMenu"), "menu(visible")) << dump;
    EXPECT_EQ(FlowState(), "Main");
    std::string errors;
    for (const std::string& line : log.Texts(platform::engine::LogLevel::Error)) errors += line + "\n";
    EXPECT_EQ(errors, "");
}

} // namespace
