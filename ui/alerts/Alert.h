#pragma once

#include "platform/engine/Animator.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/json/FieldList.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiDump.h"
#include "ui/alerts/IAlert.h"

#include <string>
#include <vector>

namespace ui {

class IAlertsCalculator;

// A badge: its count comes from the calculator placed beneath it, and its animator's "IsVisible"
// pops it in and out. Counts above 9 read "+9".
class Alert : public platform::engine::Component, public IAlert, public platform::ui::IUiDumpTags {
public:
    static constexpr const char* IS_VISIBLE = "IsVisible";
    static constexpr int MAX_SHOWN = 9;

    Alert() = default;
    // A copy keeps the scene references; the calculator is looked up again at initialisation.
    Alert(const Alert& other) : Component(other), _label(other._label), _animator(other._animator) {}

    platform::engine::Handle<platform::ui::Text> _label;
    platform::engine::Handle<platform::engine::Animator> _animator;

    bool IsVisible() const override;
    void Initialize() override;
    void Dispose() override;
    void Refresh() override;

    IAlertsCalculator* Calculator() const;

    // alert(visible) or alert(hidden).
    void AppendDumpTags(std::vector<std::string>& tags) const override;

    static void JsonFields(platform::json::FieldList<Alert>& f)
    {
        f.Field("_label", &Alert::_label);
        f.Field("_animator", &Alert::_animator);
    }

private:
    void SetVisible(bool visible);

    platform::engine::Handle<platform::engine::Component> _calculator;
    // The same component as its calculator, kept at initialisation so that a refresh needs no cast.
    IAlertsCalculator* _calculatorInterface = nullptr;
    // What the badge shows when it has no animator to hold it.
    bool _visible = false;
    bool _reportedMissing = false;
};

} // namespace ui
