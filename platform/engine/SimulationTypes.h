#pragma once

namespace platform::engine {

class TypeRegistry;

// Registers the animation, audio, particle, physics and camera types: the components Animator,
// ParticleSystem, ParticleSystemRenderer, AudioSource, BoxCollider, SphereCollider, Rigidbody and
// Camera, and the assets AnimatorController, AnimationClip, AudioClip and AudioMixer.
void RegisterSimulationTypes(TypeRegistry& types);

} // namespace platform::engine
