#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/json/FieldList.h"


namespace meta {

// Told when an explosion goes off near it (a crew member, for one).
class IExplosionListener {
public:
    virtual ~IExplosionListener() = default;
    virtual void OnExplosionNearby() = 0;
};

// A scripted explosion placed in a scene.
class ExplosionTrigger : public platform::engine::Component {
public:
    float radius = 5.0f;
    platform::engine::Handle<platform::engine::ParticleSystem> particles;

    static void JsonFields(platform::json::FieldList<ExplosionTrigger>& f)
    {
        f.Field("radius", &ExplosionTrigger::radius);
        f.Field("particles", &ExplosionTrigger::particles);
    }

    // Waits hidden until it goes off.
    void Start() override;
    // Activates the trigger's object, tells every listener within the radius, plays the particles
    // and the audio source beside it.
    void Explode();
    int explosions = 0;
};

} // namespace meta
