/*
 * Keeps a selection clamped to a list of texts and mirrors it in a caption. A click builds a
 * temporary object tree under the root canvas; the DropdownItem on the blocker and on each option
 * reports back through its owner handle to OptionChosen, which closes the tree and may change the
 * value. The list handle is the open state: Show sets it last and Hide resets it.
 */
#include "platform/ui/Dropdown.h"

#include <algorithm>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "platform/engine/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace platform::ui {

using platform::engine::GameObject;

int Dropdown::Clamp(int index) const
{
    if (options.empty()) return 0;
    return std::clamp(index, 0, static_cast<int>(options.size()) - 1);
}

void Dropdown::SetValueWithoutNotify(int index)
{
    value_ = Clamp(index);
    RefreshShownValue();
}

void Dropdown::SetValue(int index)
{
    const int before = value_;
    SetValueWithoutNotify(index);
    // Compared after clamping: with three options and value 2, SetValue(9) lands on 2 again and
    // raises nothing.
    if (value_ != before) onValueChanged.Invoke(value_);
}

void Dropdown::ClearOptions()
{
    options.clear();
    value_ = 0;
    RefreshShownValue();
}

void Dropdown::AddOptions(std::vector<std::string> texts)
{
    for (auto& t : texts) options.push_back(std::move(t));
    value_ = Clamp(value_);
    RefreshShownValue();
}

std::optional<std::string> Dropdown::SelectedText() const
{
    if (options.empty()) return std::nullopt;
    // Clamped again on reading, because options is a public field and may have shrunk since value_
    // was set.
    return options[static_cast<size_t>(Clamp(value_))];
}

void Dropdown::RefreshShownValue()
{
    if (Text* caption = captionText.get()) caption->text = SelectedText().value_or(std::string());
}

void Dropdown::Show()
{
    if (IsOpen() || !gameObject()) return;
    Canvas* own = GetComponentInParent<Canvas>();
    Canvas* root = own ? own->rootCanvas() : nullptr;
    if (!root) return;
    // A canvas of its own sorted over every other, stretched over the root canvas.
    GameObject* list = GameObject::Create(name() + " List", root->transform());
    RectTransform& listRect = RectTransform::Of(*list);
    listRect.SetAnchorMin({0.0f, 0.0f});
    listRect.SetAnchorMax({1.0f, 1.0f});
    listRect.SetSizeDelta({0.0f, 0.0f});
    auto* canvas = list->AddComponent<Canvas>();
    canvas->sortingLayerName = root->sortingLayerName;
    canvas->sortingOrder = 30000;
    canvas->SetOverrideSorting(true);

    GameObject* blocker = GameObject::Create("Blocker", list->transform());
    RectTransform& blockerRect = RectTransform::Of(*blocker);
    blockerRect.SetAnchorMin({0.0f, 0.0f});
    blockerRect.SetAnchorMax({1.0f, 1.0f});
    blockerRect.SetSizeDelta({0.0f, 0.0f});
    // Fully transparent, yet still hit: RaycastAll looks at raycastTarget and not at the colour.
    blocker->AddComponent<Image>()->color = {0.0f, 0.0f, 0.0f, 0.0f};
    // index keeps its default of -1, which OptionChosen takes as closing without a choice.
    auto* blockerItem = blocker->AddComponent<DropdownItem>();
    blockerItem->owner = platform::engine::Handle<Dropdown>::From(this);

    // The options hang below the dropdown, each as large as it is, in screen pixels.
    const Rect bounds = RectTransform::Of(*gameObject()).WorldBounds();
    // Sizes are in canvas units, so pixels are divided by the scale: 200 pixels at scale 2 become
    // 100 units. A scale of zero or less counts as 1 to avoid dividing by it.
    const float scale = root->scaleFactor() > 0.0f ? root->scaleFactor() : 1.0f;
    for (size_t i = 0; i < options.size(); ++i) {
        GameObject* option = GameObject::Create(fmt::format("{} Option {}", name(), i), list->transform());
        RectTransform& r = RectTransform::Of(*option);
        r.SetSizeDelta({bounds.width / scale, bounds.height / scale});
        option->AddComponent<Image>();
        auto* text = option->AddComponent<Text>();
        text->text = options[i];
        auto* item = option->AddComponent<DropdownItem>();
        item->owner = platform::engine::Handle<Dropdown>::From(this);
        item->index = static_cast<int>(i);
        // Option i sits i + 1 heights below: for a centre at y 300 and height 40, the first two
        // are at 260 and 220.
        const glm::vec2 centre = bounds.center() - glm::vec2(0.0f, bounds.height * static_cast<float>(i + 1));
        option->transform()->SetPosition({centre.x, centre.y, 0.0f});
    }
    list_ = platform::engine::Handle<GameObject>::From(list);
}

void Dropdown::Hide()
{
    // Does nothing when no list is open, so OnDisable and OnDestroy may both call it.
    if (GameObject* list = list_.get()) {
        list->SetActive(false);
        platform::engine::Destroy(list);
    }
    list_.Reset();
}

void Dropdown::OptionChosen(int index)
{
    // Closed before the value changes, so listeners of onValueChanged find IsOpen() false.
    Hide();
    if (index >= 0) SetValue(index);
}

void Dropdown::OnPointerClick(PointerEventData& eventData)
{
    if (!interactable || !isActiveAndEnabled()) return;
    eventData.Use();
    if (IsOpen()) Hide();
    else Show();
}

void Dropdown::OnDisable() { Hide(); }
void Dropdown::OnDestroy() { Hide(); }

void Dropdown::AppendDumpTags(std::vector<std::string>& tags) const
{
    const auto text = SelectedText();
    // The JSON dump quotes and escapes the text, giving for example dropdown("Low" 0/3).
    std::string tag = fmt::format("dropdown({} {}/{})", nlohmann::json(text.value_or(std::string())).dump(),
                                  options.empty() ? 0 : value_, options.size());
    if (IsOpen()) tag += " (open)";
    tags.push_back(std::move(tag));
}

void DropdownItem::OnPointerClick(PointerEventData& eventData)
{
    eventData.Use();
    // Must stay the last step: the call destroys the list this item belongs to.
    if (Dropdown* d = owner.get()) d->OptionChosen(index);
}

} // namespace platform::ui
