/*
 * Turns a list of gacha prizes into views and clears them away after the menu is hidden.
 * AssociatePrizes picks a creation function by prize type; that function instantiates a template,
 * lets the view fill itself from the prize, and places the copy under the grid or the character
 * holder. Handles to the copies are kept in two lists, which PostHide uses to destroy them.
 * InitializeInternal must run before AssociatePrizes, as it fills the table of functions.
 */
#include "devtools/samples/gacha/ExampleGachaMenu.h"

#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/ui/CanvasGroup.h"
#include "ui/framework/UIAnimations.h"

namespace devtools::samples {

using platform::engine::GameObject;
using platform::engine::Handle;

void GachaPrizeView::Setup(const coresystems::GachaPrizesModel& prize)
{
    // Stored before Show, because the three setup steps read the prize from this member.
    model = prize;
    Show();
}

void GachaPrizeView::Show()
{
    SetupJson();
    SetupValue();
    SetupHighlitght();
}

void IconGachaView::SetupJson()
{
    // The resources folder refuses names that leave it and treats them as missing, so a name from
    // the server never reads anything outside.
    const std::string name = model.json + "Icon";
    GameObject* root = platform::engine::Resources::Current().LoadTemplate(name);
    auto* sprite = root ? root->GetComponent<platform::engine::SpriteRenderer>() : nullptr;
    // Covers both a missing template and one without a sprite renderer. The icon and the image
    // then keep what they had, and the value and highlight steps still run.
    if (!sprite) {
        platform::engine::Log::Error("Unable to load " + name + " from resources");
        return;
    }
    icon = sprite->sprite;
    if (auto* image = imgHolder.get()) image->spriteName = icon;
}

void IconGachaView::SetupValue()
{
    if (auto* text = valueText.get()) text->text = std::to_string(model.value);
}

void IconGachaView::SetupHighlitght()
{
    // A plain prize leaves the colour untouched rather than resetting it, so a view set up again
    // after a highlighted prize keeps the highlight colour.
    if (!model.highlight) return;
    if (auto* image = imgHolder.get()) image->color = highlightColor;
}

void CharacterGachaView::SetupJson()
{
    GameObject* root = platform::engine::Resources::Current().LoadTemplate(model.json);
    if (!root) {
        platform::engine::Log::Error("Unable to find " + model.json + " in resources");
        return;
    }
    // The character is created under this view's transform, so it moves along when the menu later
    // places the view in its holder.
    GameObject* copy = platform::engine::Instantiate(*root, transform());
    if (copy && !copy->activeSelf()) copy->SetActive(true);
    _prefab = Handle<GameObject>::From(copy);
}

void ExampleGachaMenu::InitializeInternal()
{
    // The functions capture this menu's address, so the table must not be handed to another object
    // or outlive the menu.
    _creationFunctions = {
        {coresystems::GachaType::RESOURCES, [this](const coresystems::GachaPrizesModel& p) { CreateIconGachaView(p); }},
        {coresystems::GachaType::CHARACTERS,
         [this](const coresystems::GachaPrizesModel& p) { CreateCharacterGachaView(p); }},
    };
    _iconsCreated.clear();
    // The preview camera stays off until PreShow turns it on.
    SetCameraActive(false);
}

void ExampleGachaMenu::SetCameraActive(bool active)
{
    if (auto* camera = _previewCamera.get()) camera->gameObject()->SetActive(active);
}

void ExampleGachaMenu::AssociatePrizes(const std::vector<coresystems::GachaPrizesModel>& prizes)
{
    for (const auto& prize : prizes) {
        const coresystems::GachaType type = prize.Type();
        auto it = _creationFunctions.find(type);
        // An unknown type costs one warning and is skipped. A resource, an unknown type and a
        // character in one list still reach two creation functions.
        if (it == _creationFunctions.end()) {
            platform::engine::Log::Warning("ExampleGachaMenu: no view for a prize of type " +
                                           coresystems::GachaTypeName(type));
            continue;
        }
        it->second(prize);
    }
}

void ExampleGachaMenu::CreateIconGachaView(const coresystems::GachaPrizesModel& prize)
{
    platform::engine::TemplateRef ref = _iconGachaView;
    // Uses the template's root if it is already there and calls Load otherwise; with neither, the
    // prize gets no view.
    GameObject* original = ref.root ? ref.root : ref.Load();
    if (!original) return;
    GameObject* copy = platform::engine::Instantiate(*original, nullptr);
    if (!copy) return;
    if (!copy->activeSelf()) copy->SetActive(true);
    if (auto* view = copy->GetComponent<IconGachaView>()) view->Setup(prize);
    if (auto* grid = _iconsGrid.get()) copy->transform()->SetParent(grid->transform(), false);
    // Recorded even if the copy has no IconGachaView or there is no grid, so that PostHide can
    // still destroy it.
    _iconsCreated.push_back(Handle<GameObject>::From(copy));
}

void ExampleGachaMenu::CreateCharacterGachaView(const coresystems::GachaPrizesModel& prize)
{
    platform::engine::TemplateRef ref = _characterGachaView;
    GameObject* original = ref.root ? ref.root : ref.Load();
    if (!original) return;
    GameObject* copy = platform::engine::Instantiate(*original, nullptr);
    if (!copy) return;
    if (!copy->activeSelf()) copy->SetActive(true);
    // Setup runs before the copy is placed, so the character is already attached when its view
    // moves under the holder.
    if (auto* view = copy->GetComponent<CharacterGachaView>()) view->Setup(prize);
    if (auto* holder = _characterPlaceHolder.get()) copy->transform()->SetParent(holder, false);
    _charactersCreated.push_back(Handle<GameObject>::From(copy));
}

// Prefers the base menu's group, then one found on this object, which is cached. It can still
// return null, so the callers check.
platform::ui::CanvasGroup* ExampleGachaMenu::Group()
{
    if (platform::ui::CanvasGroup* group = canvasGroup()) return group;
    if (!_canvasGroup.get())
        _canvasGroup = Handle<platform::ui::CanvasGroup>::From(GetComponent<platform::ui::CanvasGroup>());
    return _canvasGroup.get();
}

platform::tween::Sequence ExampleGachaMenu::ShowInternal()
{
    platform::ui::CanvasGroup* group = Group();
    // HideInternal passes the same distances in reverse with the same 0.2 duration; change them
    // together to keep the two movements matched.
    return group ? ui::UIAnimations::AppearVertical(*group, -200.0f, 0.0f, 0.2f) : NewSequence();
}

platform::tween::Sequence ExampleGachaMenu::HideInternal()
{
    platform::ui::CanvasGroup* group = Group();
    return group ? ui::UIAnimations::DisappearVertical(*group, 0.0f, -200.0f, 0.2f) : NewSequence();
}

void ExampleGachaMenu::ShowInstantlyInternal()
{
    if (auto* group = Group()) group->alpha = 1.0f;
}

void ExampleGachaMenu::HideInstantlyInternal()
{
    if (auto* group = Group()) group->alpha = 0.0f;
}

void ExampleGachaMenu::PreShow() { SetCameraActive(true); }

void ExampleGachaMenu::PostHide()
{
    SetCameraActive(false);
    if (auto* holder = _characterPlaceHolder.get()) {
        // Works on a copied list, because each SetParent(nullptr) takes a child out of the holder
        // during the loop.
        const auto children = holder->children();
        for (auto* child : children) child->SetParent(nullptr, true);
    }
    // A handle whose object is already gone gives null and is skipped. Clearing the list
    // afterwards lets the next showing start with no old entries.
    for (auto& h : _charactersCreated)
        if (GameObject* g = h.get()) platform::engine::Destroy(g);
    _charactersCreated.clear();
    if (auto* grid = _iconsGrid.get()) {
        const auto children = grid->transform()->children();
        for (auto* child : children) child->SetParent(nullptr, true);
    }
    for (auto& h : _iconsCreated)
        if (GameObject* g = h.get()) platform::engine::Destroy(g);
    _iconsCreated.clear();
}

} // namespace devtools::samples
