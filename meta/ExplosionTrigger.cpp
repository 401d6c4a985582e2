#include "meta/ExplosionTrigger.h"

#include "platform/engine/AudioSource.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

#include <glm/geometric.hpp>

namespace meta {

void ExplosionTrigger::Start()
{
    if (gameObject() && explosions == 0) gameObject()->SetActive(false);
}

void ExplosionTrigger::Explode()
{
    if (!gameObject()) return;
    gameObject()->SetActive(true);
    ++explosions;
    const glm::vec3 centre = transform()->position();
    platform::engine::ForEachLoadedObject(false, [&](platform::engine::GameObject& object) {
        for (auto* listener : object.GetComponents<IExplosionListener>())
            if (glm::distance(object.transform()->position(), centre) <= radius) listener->OnExplosionNearby();
        return true;
    });
    if (auto* effect = particles.get()) effect->Play(true);
    if (auto* source = gameObject()->GetComponent<platform::engine::AudioSource>(); source && source->clip()) source->Play();
}

} // namespace meta
