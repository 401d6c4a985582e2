#pragma once

#include "platform/engine/Component.h"
#include "platform/json/FieldList.h"

namespace platform::ui {

// The fading and input switches of a widget subtree. `alpha` multiplies down the tree and never
// changes a hit; `interactable` false makes the selectables beneath inert (they are still hit and
// still block); `blocksRaycasts` false takes the subtree out of ray casts, so taps fall through to
// what lies behind. With `ignoreParentGroups` the groups above stop counting from here down.
class CanvasGroup : public platform::engine::Component {
public:
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    // Whether its widgets answer taps now: interactable, taking touches, active in the hierarchy.
    bool AcceptsInput() const;

    void OnEnable() override;
    void OnDisable() override;

    // The effective alpha of `object`: the product of the groups at and above it (up to one that
    // ignores its parents).
    static float EffectiveAlpha(const platform::engine::GameObject& object);
    // Whether every group at and above `object` is interactable (ignoring inactive or disabled groups).
    static bool GroupsAllowInteraction(const platform::engine::GameObject& object);

    static void JsonFields(platform::json::FieldList<CanvasGroup>& f)
    {
        f.Field("alpha", &CanvasGroup::alpha);
        f.Field("interactable", &CanvasGroup::interactable);
        f.Field("blocksRaycasts", &CanvasGroup::blocksRaycasts);
        f.Field("ignoreParentGroups", &CanvasGroup::ignoreParentGroups);
    }
};

} // namespace platform::ui
