/*
 * Shows or hides a badge and writes its digit from the count of a calculator found in the badge's
 * own object tree. Initialize must run before Refresh, which changes nothing while there is no
 * calculator; Dispose drops what was found. The visible state is read from the animator when there
 * is one, otherwise from a field.
 */
#include "ui/alerts/Alert.h"

#include "kernel/assertions/Debug.h"
#include "platform/engine/GameObject.h"
#include "ui/alerts/IAlertsCalculator.h"

#include <string>

namespace ui {

bool Alert::IsVisible() const
{
    if (const auto* animator = _animator.get()) return animator->GetBool(IS_VISIBLE);
    return _visible;
}

void Alert::SetVisible(bool visible)
{
    // Kept even with an animator, so IsVisible still has the last state to answer with if the
    // animator goes away.
    _visible = visible;
    if (auto* animator = _animator.get()) animator->SetBool(IS_VISIBLE, visible);
}

IAlertsCalculator* Alert::Calculator() const
{
    // The interface was taken from the very component the handle names, which only Initialize sets:
    // while the handle still finds it, the kept pointer is that component's.
    return _calculator.get() ? _calculatorInterface : nullptr;
}

void Alert::Initialize()
{
    platform::engine::GameObject* object = gameObject();
    if (!object) return;
    if (!_label) _label = object->GetComponentInChildren<platform::ui::Text>(true);
    if (!_animator) _animator = object->GetComponentInChildren<platform::engine::Animator>(true);
    _calculatorInterface = object->GetComponentInChildren<IAlertsCalculator>(true);
    _calculator = dynamic_cast<platform::engine::Component*>(_calculatorInterface);
    // Without a component for the handle to watch, the raw pointer could outlive its object, so it
    // is dropped.
    if (!_calculator.get()) _calculatorInterface = nullptr;
    if ((!_label || !_animator) && !_reportedMissing) {
        _reportedMissing = true;
        kernel::Debug::LogWarning("#UI# Alert " + Path() + " has no " + (!_label ? "label" : "animator") +
                                  "; it shows what it has");
    }
}

void Alert::Dispose()
{
    _label = {};
    _animator = {};
    _calculator = {};
    _calculatorInterface = nullptr;
}

void Alert::Refresh()
{
    IAlertsCalculator* calculator = Calculator();
    if (!calculator) return;
    const int count = calculator->CalculateNumberOfAlerts();
    auto* label = _label.get();
    if (count <= 0) {
        SetVisible(false);
        if (label) label->text.clear();
        return;
    }
    SetVisible(true);
    if (!label) return;
    // 9 reads "9" and 10 reads "+9"; the character arithmetic holds only for 1 to 9.
    if (count > MAX_SHOWN) label->text = "+9";
    else label->text.assign(1, static_cast<char>('0' + count));
}

void Alert::AppendDumpTags(std::vector<std::string>& tags) const
{
    tags.emplace_back(IsVisible() ? "alert(visible)" : "alert(hidden)");
}

} // namespace ui
