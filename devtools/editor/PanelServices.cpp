/*
 * Picks the scene container for the panels in steps, each tried only when the one before yields
 * nothing.
 */
#include "devtools/editor/PanelServices.h"

#include "devtools/editor/GameEditor.h"
#include "platform/di/Container.h"
#include "platform/di/Contexts.h"
#include "platform/engine/GameObject.h"

namespace devtools {

std::shared_ptr<platform::di::Container> PanelContainer()
{
    auto* contexts = platform::di::Contexts::TryCurrent();
    if (!contexts) return nullptr;
    if (GameEditor* editor = GameEditor::instance(); editor && editor->gameObject())
        if (auto container = contexts->SceneContainer(editor->gameObject()->scene())) return container;
    // Also reached when the overlay has no game object, or when its scene has no container.
    return contexts->FirstSceneContainer();
}

} // namespace devtools
