/*
 * Answers a scene handle's queries by looking its id up again in the current world, so the handle
 * keeps no pointer that could dangle; without a world or a loaded record the answers are empty.
 */
#include "platform/engine/Scene.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"

namespace platform::engine {

namespace {
SceneRecord* Rec(uint32_t id)
{
    World* w = World::TryCurrent();
    if (!w) return nullptr;
    SceneRecord* s = w->FindScene(id);
    return s && s->loaded ? s : nullptr;
}
} // namespace

bool Scene::IsValid() const { return Rec(id_) != nullptr; }

const std::string& Scene::name() const
{
    // Static because the function returns a reference, which must outlive the call.
    static const std::string empty;
    SceneRecord* s = Rec(id_);
    return s ? s->name : empty;
}

std::string Scene::path() const
{
    SceneRecord* s = Rec(id_);
    return s ? s->path : std::string();
}

std::vector<GameObject*> Scene::GetRootGameObjects() const
{
    SceneRecord* s = Rec(id_);
    return s ? s->roots : std::vector<GameObject*>();
}

int Scene::rootCount() const
{
    SceneRecord* s = Rec(id_);
    return s ? static_cast<int>(s->roots.size()) : 0;
}

} // namespace platform::engine
