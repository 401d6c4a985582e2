/*
 * Connects the simulation components and assets to the JSON files. The JsonFields methods pair
 * file keys with members, and RegisterSimulationTypes makes the types known to the registry,
 * giving most assets a reader function. A key is part of the file format: renaming a member only
 * needs its pointer changed here, while renaming a key stops existing files from setting that
 * field.
 */
#include "platform/engine/SimulationTypes.h"

#include "platform/engine/AnimationClip.h"
#include "platform/engine/Animator.h"
#include "platform/engine/AnimatorController.h"
#include "platform/engine/AudioClip.h"
#include "platform/engine/Material.h"
#include "platform/engine/MeshRenderer.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/engine/AudioMixer.h"
#include "platform/engine/AudioSource.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Collider.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/RenderTexture.h"
#include "platform/engine/ParticleSystemRenderer.h"
#include "platform/engine/Rigidbody.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/json/FieldList.h"
#include "platform/json/GlmFields.h"

namespace platform::engine {

// Only the listed members can be set from a scene file. As a member function, this may name
// private fields such as `_speed`.
void Animator::JsonFields(platform::json::FieldList<Animator>& f)
{
    f.Field("controller", &Animator::controllerPath);
    f.Field("speed", &Animator::_speed);
}

void ParticleSystem::JsonFields(platform::json::FieldList<ParticleSystem>& f)
{
    f.Field("duration", &ParticleSystem::_duration);
    f.Field("loop", &ParticleSystem::_loop);
    f.Field("playOnAwake", &ParticleSystem::_playOnAwake);
}

// Keys need not match member names: "mesh" fills `_meshName` and "sortingLayer" fills
// `_sortingLayerName`.
void ParticleSystemRenderer::JsonFields(platform::json::FieldList<ParticleSystemRenderer>& f)
{
    f.Field("mesh", &ParticleSystemRenderer::_meshName);
    f.Field("sortingOrder", &ParticleSystemRenderer::_sortingOrder);
    f.Field("sortingLayer", &ParticleSystemRenderer::_sortingLayerName);
}

// The clip and mixer keys fill path members, so this list itself loads no audio.
void AudioSource::JsonFields(platform::json::FieldList<AudioSource>& f)
{
    f.Field("clip", &AudioSource::clipPath);
    f.Field("mixer", &AudioSource::mixerPath);
    f.Field("mixerGroup", &AudioSource::mixerGroup);
    f.Field("volume", &AudioSource::_volume);
    f.Field("loop", &AudioSource::_loop);
    f.Field("playOnAwake", &AudioSource::_playOnAwake);
    f.Field("mute", &AudioSource::_mute);
}

void BoxCollider::JsonFields(platform::json::FieldList<BoxCollider>& f)
{
    f.Field("isTrigger", &BoxCollider::_isTrigger);
    f.Field("center", &BoxCollider::_center);
    f.Field("size", &BoxCollider::_size);
}

// The trigger flag and centre are listed here as well as in BoxCollider, because neither list
// calls a shared one. A field meant for both shapes must be added to both.
void SphereCollider::JsonFields(platform::json::FieldList<SphereCollider>& f)
{
    f.Field("isTrigger", &SphereCollider::_isTrigger);
    f.Field("center", &SphereCollider::_center);
    f.Field("radius", &SphereCollider::_radius);
}

void Rigidbody::JsonFields(platform::json::FieldList<Rigidbody>& f)
{
    f.Field("velocity", &Rigidbody::_velocity);
    f.Field("useGravity", &Rigidbody::_useGravity);
    f.Field("isKinematic", &Rigidbody::_isKinematic);
    f.Field("mass", &Rigidbody::_mass);
}

// This type is not registered as a component. Its list serves the nested "rect" object of a
// camera, for example {"x": 0.5, "y": 0, "width": 0.5, "height": 1}.
void ViewportRect::JsonFields(platform::json::FieldList<ViewportRect>& f)
{
    f.Field("x", &ViewportRect::x);
    f.Field("y", &ViewportRect::y);
    f.Field("width", &ViewportRect::width);
    f.Field("height", &ViewportRect::height);
}

void Camera::JsonFields(platform::json::FieldList<Camera>& f)
{
    f.Field("orthographic", &Camera::_orthographic);
    f.Field("fieldOfView", &Camera::_fieldOfView);
    f.Field("orthographicSize", &Camera::_orthographicSize);
    f.Field("nearClipPlane", &Camera::_nearClipPlane);
    f.Field("farClipPlane", &Camera::_farClipPlane);
    // The value is itself an object, read through the field list of ViewportRect.
    f.Field("rect", &Camera::_rect);
    f.Field("main", &Camera::_isMain);
    f.Field("depth", &Camera::_depth);
    f.Field("cullingMask", &Camera::_cullingMask);
}

// Adds the component types first and then the asset types to the given registry. A new component
// needs a line here besides its field list, since a JsonFields method alone registers nothing.
void RegisterSimulationTypes(TypeRegistry& types)
{
    types.RegisterComponent<Animator>();
    types.RegisterComponent<ParticleSystem>();
    types.RegisterComponent<ParticleSystemRenderer>();
    types.RegisterComponent<AudioSource>();
    types.RegisterComponent<BoxCollider>();
    types.RegisterComponent<SphereCollider>();
    types.RegisterComponent<Rigidbody>();
    types.RegisterComponent<Camera>();
    // The field lists of this renderer and the sprite renderer are not among those above, so
    // changes to their keys belong elsewhere.
    types.RegisterComponent<MeshRenderer>();
    types.RegisterComponent<SpriteRenderer>();

    // The string is the type name used for registration. The lambda hands the object to fill, the
    // parsed document and the file name to the type's own Read and passes its result back, so
    // format rules stay with each asset class.
    types.RegisterAsset<AnimatorController>(
        "AnimatorController", [](AnimatorController& c, const nlohmann::json& doc, const std::string& file) {
            return AnimatorController::Read(c, doc, file);
        });
    types.RegisterAsset<AnimationClip>(
        "AnimationClip", [](AnimationClip& c, const nlohmann::json& doc, const std::string& file) {
            return AnimationClip::Read(c, doc, file);
        });
    types.RegisterAsset<AudioClip>("AudioClip", [](AudioClip& c, const nlohmann::json& doc, const std::string& file) {
        return AudioClip::Read(c, doc, file);
    });
    types.RegisterAsset<RenderTexture>(
        "RenderTexture", [](RenderTexture& t, const nlohmann::json& doc, const std::string& file) {
            return RenderTexture::Read(t, doc, file);
        });
    // A material file holds nothing but its type; the name comes from the file.
    types.RegisterAsset<Material>("Material");
    // Unlike Material, a mixer needs its content read, so it gets a reader like the other assets.
    types.RegisterAsset<AudioMixer>("AudioMixer",
                                    [](AudioMixer& m, const nlohmann::json& doc, const std::string& file) {
                                        return AudioMixer::Read(m, doc, file);
                                    });
}

} // namespace platform::engine
