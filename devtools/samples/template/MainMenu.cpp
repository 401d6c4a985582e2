/*
 * Looks up the scene's container once, takes the video ad system from it, and passes button clicks
 * on to that system.
 */
#include "devtools/samples/template/MainMenu.h"

#include "meta/video/VideoAdSystem.h"
#include "platform/di/Container.h"
#include "platform/di/Contexts.h"
#include "platform/engine/GameObject.h"

namespace devtools::samples {

void MainMenu::InitializeInternal()
{
    if (_container) return;
    auto* contexts = platform::di::Contexts::TryCurrent();
    if (!contexts) return;
    _container = contexts->SceneContainer(gameObject()->scene());
    // Falls back to the first scene container when this object's own scene has none.
    if (!_container) _container = contexts->FirstSceneContainer();
    if (_container) _videoAdSystem = _container->TryResolve<meta::video::VideoAdSystem>();
}

void MainMenu::OnVideoAdsButtonClick()
{
    if (_videoAdSystem) _videoAdSystem->ShowVideo("MAIN_MENU", nullptr);
}

} // namespace devtools::samples
