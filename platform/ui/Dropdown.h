#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Handle.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/HandleFields.h"
#include "platform/json/FieldList.h"
#include "platform/ui/EventHandlers.h"
#include "platform/ui/UiDump.h"

namespace platform::ui {

class Text;

// A selectable list of texts. A tap opens the options on the root canvas above everything: one
// object per option, "<name> Option <i>" holding its text, over a full-screen "Blocker". Tapping
// an option selects it and closes the list; tapping the blocker only closes it.
class Dropdown : public platform::engine::Component, public IPointerClickHandler, public IUiDumpTags {
public:
    Dropdown() = default;
    Dropdown(const Dropdown& other)
        : Component(other), interactable(other.interactable), options(other.options), captionText(other.captionText),
          value_(other.value_)
    {
    }

    bool interactable = true;
    std::vector<std::string> options;
    platform::engine::Handle<Text> captionText;
    // Raised with the new index on a change only.
    platform::engine::Event<int> onValueChanged;

    int value() const { return value_; }
    // Clamped into the options (0 without any).
    void SetValue(int index);
    void SetValueWithoutNotify(int index);
    void ClearOptions();
    void AddOptions(std::vector<std::string> texts);
    std::optional<std::string> SelectedText() const;
    // The caption shows the selected text.
    void RefreshShownValue();

    bool IsOpen() const { return list_.get() != nullptr; }
    void Show();
    void Hide();

    void OnPointerClick(PointerEventData& eventData) override;
    void OnDisable() override;
    void OnDestroy() override;
    void AppendDumpTags(std::vector<std::string>& tags) const override;

    // Called by the list's objects.
    void OptionChosen(int index);

    static void JsonFields(platform::json::FieldList<Dropdown>& f)
    {
        f.Field("interactable", &Dropdown::interactable);
        f.Field("options", &Dropdown::options);
        f.Field("captionText", &Dropdown::captionText);
        f.Field("value", &Dropdown::value_);
    }

private:
    int Clamp(int index) const;

    int value_ = 0;
    platform::engine::Handle<platform::engine::GameObject> list_;
};

// An option of an open dropdown's list (index >= 0) or its blocker (-1).
class DropdownItem : public platform::engine::Component, public IPointerClickHandler {
public:
    platform::engine::Handle<Dropdown> owner;
    int index = -1;

    void OnPointerClick(PointerEventData& eventData) override;
};

} // namespace platform::ui
