#include "server/login/TaskHideSplashScreen.h"

#include "platform/engine/Await.h"
#include "platform/engine/GameObject.h"
#include "server/login/SplashScreen.h"

namespace server {

void TaskHideSplashScreen::DoStart() { StartRoutine(HideAndWait()); }

platform::engine::Routine TaskHideSplashScreen::HideAndWait()
{
    SplashScreen* found = platform::engine::FindObjectOfType<SplashScreen>();
    const auto splash = platform::engine::Handle<SplashScreen>::From(found);
    // A hide asked for while the splash is still coming in would be ignored and leave it over the game
    // for good (a fast login ends before the show does), so the show is let finish first.
    while (splash.get() && splash.get()->InTransition()) co_await platform::engine::NextFrame{};
    if (SplashScreen* live = splash.get()) live->Hide();
    co_await platform::engine::WaitForSeconds{kWaitSeconds};
    Complete();
}

} // namespace server
