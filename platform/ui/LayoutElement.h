/*
 * Stores per-child size requests that layout groups and size fitters read on their passes. Setters
 * go through Set, which reports real changes to Changed; enabling and disabling are reported
 * separately, because a disabled element is treated as absent.
 */
#pragma once

#include "platform/engine/Component.h"
#include "platform/json/FieldList.h"

namespace platform::ui {

// Sizes a layout group's child asks for; -1 is unset. With ignoreLayout the groups skip it.
class LayoutElement : public platform::engine::Component {
public:
    bool ignoreLayout() const { return ignoreLayout_; }
    float minWidth() const { return minWidth_; }
    float minHeight() const { return minHeight_; }
    float preferredWidth() const { return preferredWidth_; }
    float preferredHeight() const { return preferredHeight_; }
    float flexibleWidth() const { return flexibleWidth_; }
    float flexibleHeight() const { return flexibleHeight_; }
    void SetIgnoreLayout(bool v) { Set(ignoreLayout_, v); }
    void SetMinWidth(float v) { Set(minWidth_, v); }
    void SetMinHeight(float v) { Set(minHeight_, v); }
    void SetPreferredWidth(float v) { Set(preferredWidth_, v); }
    void SetPreferredHeight(float v) { Set(preferredHeight_, v); }
    void SetFlexibleWidth(float v) { Set(flexibleWidth_, v); }
    void SetFlexibleHeight(float v) { Set(flexibleHeight_, v); }

    // By axis (0 horizontal, 1 vertical).
    float minSize(int axis) const { return axis == 0 ? minWidth_ : minHeight_; }
    float preferredSize(int axis) const { return axis == 0 ? preferredWidth_ : preferredHeight_; }
    // The groups test this for being above zero, to fill the cross axis; it does not act as a
    // weight between children.
    float flexibleSize(int axis) const { return axis == 0 ? flexibleWidth_ : flexibleHeight_; }

    void OnEnable() override;
    void OnDisable() override;

    // Binds the private fields directly, so values handled here bypass Set and its change notice.
    static void JsonFields(platform::json::FieldList<LayoutElement>& f)
    {
        f.Field("ignoreLayout", &LayoutElement::ignoreLayout_);
        f.Field("minWidth", &LayoutElement::minWidth_);
        f.Field("minHeight", &LayoutElement::minHeight_);
        f.Field("preferredWidth", &LayoutElement::preferredWidth_);
        f.Field("preferredHeight", &LayoutElement::preferredHeight_);
        f.Field("flexibleWidth", &LayoutElement::flexibleWidth_);
        f.Field("flexibleHeight", &LayoutElement::flexibleHeight_);
    }

private:
    template <class V>
    void Set(V& field, V v)
    {
        // Writing the same value again is free, so callers may set sizes every frame without
        // causing layout work.
        if (field == v) return;
        field = v;
        Changed();
    }
    void Changed();

    bool ignoreLayout_ = false;
    // Readers test for >= 0, so zero is a real request while a negative value falls through to the
    // next source of a size.
    float minWidth_ = -1.0f;
    float minHeight_ = -1.0f;
    float preferredWidth_ = -1.0f;
    float preferredHeight_ = -1.0f;
    float flexibleWidth_ = -1.0f;
    float flexibleHeight_ = -1.0f;
};

} // namespace platform::ui
