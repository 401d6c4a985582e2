#pragma once

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cstdint>
#include <string>
#include <string_view>

namespace kernel {

// Copies of scene objects and colour helpers. Colours are RGBA in 0..1 (glm::vec4), or 0..255
// (glm::u8vec4) where eight bits are asked for.
class Tools {
public:
    // A copy of the template at the origin with no rotation; its component T (null without one).
    template <class T>
    static T* Instantiate(const platform::engine::GameObject& original)
    {
        platform::engine::GameObject* copy =
            platform::engine::Instantiate(original, glm::vec3(0.0f), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
        return copy != nullptr ? copy->GetComponent<T>() : nullptr;
    }

    // A copy of the component's object placed at the pose under the parent: as a world pose when
    // worldPositionStays, as the local pose otherwise. Answers the copy's matching component.
    template <class T>
    static T* Instantiate(const T& original, platform::engine::Transform* parent, const glm::vec3& position,
                          const glm::quat& rotation, bool worldPositionStays)
    {
        T* copy = platform::engine::Instantiate(original, parent);
        if (copy != nullptr) Place(*copy->gameObject(), position, rotation, worldPositionStays);
        return copy;
    }

    static platform::engine::GameObject* Instantiate(const platform::engine::GameObject& original,
                                                     platform::engine::Transform* parent, const glm::vec3& position,
                                                     const glm::quat& rotation, bool worldPositionStays);

    // The colour of the hexadecimal byte pairs at 0, 2 and 4 (no leading mark), alpha full.
    // Throws std::invalid_argument when the text is shorter than six or a pair is not hexadecimal.
    static glm::vec4 HexToRGB(std::string_view hex);
    // Six upper-case hexadecimal digits of red, green and blue.
    static std::string ColorToHex(const glm::u8vec4& color);
    // Sum over red, green and blue of |difference| x 255, each term truncated.
    static int Distance(const glm::vec4& a, const glm::vec4& b);
    // CIE94 difference (all weights 1) between the colours' L*a*b* values, computed from XYZ on a
    // 0..100 scale without a reference white. Not symmetric: the chroma weights use a's chroma.
    static double ColorDistance(const glm::vec4& a, const glm::vec4& b);
    static glm::dvec3 ColorToXYZ(const glm::vec4& color);
    static glm::dvec3 XYZToCIE_LAB(const glm::dvec3& xyz);
    // Editor-only shortcut key; there is no editor here.
    static bool IsEditorInputPrefixPressed() { return false; }

private:
    static void Place(platform::engine::GameObject& copy, const glm::vec3& position, const glm::quat& rotation,
                      bool worldPositionStays);
};

} // namespace kernel
