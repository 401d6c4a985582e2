/*
 * Builds generator cards in code and reads back what they show. MakeCard assembles the object tree
 * with Child, Label and Effect and stores each part in the card's fields through H; it neither
 * injects, initialises nor binds, which the caller does afterwards in that order. The Shown
 * overloads answer visibility from an object's own active flag, and RecordingCardListener notes
 * level-ups.
 */
#pragma once

#include "tests/game/eco_Fixture.h"

#include "platform/engine/ParticleSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "ui/buttons/BuyButton.h"
#include "ui/generators/BonusWidget.h"
#include "ui/generators/GeneratorBonusSettings.h"
#include "ui/generators/GeneratorInfoWidget.h"
#include "ui/generators/GeneratorProgressBarWidget.h"
#include "ui/generators/GeneratorsTabWidget.h"
#include "ui/generators/IGeneratorInfoWidgetEventsListener.h"

#include <string>
#include <vector>

namespace cards_test {

using platform::engine::GameObject;
using platform::engine::Handle;

// Lets the compiler deduce T, so assignments need not spell out the handle's type. The handle's
// type follows the pointer's static type.
template <class T>
Handle<T> H(T* t)
{
    return Handle<T>::From(t);
}

// A null parent puts the object at the top of the hierarchy.
inline GameObject* Child(GameObject* parent, const std::string& name)
{
    return GameObject::Create(name, parent ? parent->transform() : nullptr);
}

// Effects play when asked, as the scene's do.
inline platform::engine::ParticleSystem* Effect(GameObject* parent, const std::string& name)
{
    auto* object = Child(parent, name);
    // Switched off before the component is added, so nothing can start playing before
    // play-on-awake is cleared. The object is still inactive when it is returned.
    object->SetActive(false);
    auto* fx = object->AddComponent<platform::engine::ParticleSystem>();
    fx->SetPlayOnAwake(false);
    return fx;
}

inline platform::ui::Text* Label(GameObject* parent, const std::string& name)
{
    return Child(parent, name)->AddComponent<platform::ui::Text>();
}

// A card laid out as the scene's template is, its bonus widget of type BONUS.
template <class BONUS = ui::BonusWidget>
ui::GeneratorInfoWidget* MakeCard(GameObject* parent, const std::string& name = "Card")
{
    auto* root = Child(parent, name);
    auto* card = root->AddComponent<ui::GeneratorInfoWidget>();
    card->_layoutElement = H(root->AddComponent<platform::ui::LayoutElement>());
    card->_topBar = H(Child(root, "TopBar"));
    // Icons, names and descriptions are lists on the card. One entry each is enough here, and the
    // tests read index 0.
    card->_icons = {H(Child(root, "Icon")->AddComponent<platform::ui::Image>())};
    card->_names = {H(Label(root, "Name"))};
    card->_levelLabel = H(Label(root, "Level"));
    card->_descriptions = {H(Label(root, "Description"))};
    auto* barObject = Child(root, "ProgressBar");
    auto* bar = barObject->AddComponent<ui::GeneratorProgressBarWidget>();
    bar->_progress = H(barObject->AddComponent<platform::ui::Slider>());
    bar->_current = H(Label(barObject, "Current"));
    bar->_next = H(Label(barObject, "Next"));
    bar->_currentMultiplier = H(Label(barObject, "CurrentMultiplier"));
    bar->_nextMultipier = H(Label(barObject, "NextMultiplier"));
    bar->_shineFx = H(Effect(barObject, "ShineFx"));
    bar->_progressFx = H(Effect(barObject, "ProgressFx"));
    card->_progressBarWidget = H(bar);
    auto* bonusObject = Child(root, "Bonus");
    auto* bonus = bonusObject->AddComponent<BONUS>();
    bonus->_currentLabel = H(Label(bonusObject, "Current"));
    bonus->_nextLabel = H(Label(bonusObject, "Next"));
    bonus->_iconNext = H(Child(bonusObject, "IconNext"));
    bonus->_icon = H(Child(bonusObject, "Icon")->AddComponent<platform::ui::Image>());
    bonus->_maxLevel = H(Child(bonusObject, "MaxLevel"));
    // The card holds the base type, so BONUS has to derive from BonusWidget; the cast makes H
    // produce a handle of that type.
    card->_bonusWidget = H(static_cast<ui::BonusWidget*>(bonus));
    // Both contents start active. Which one shows is decided when the card is bound, so reading
    // them before SetData says nothing about the generator.
    auto* locked = Child(root, "LockedContent");
    card->_lockedContent = H(locked);
    auto* unlock = Child(locked, "UnlockButton");
    unlock->AddComponent<platform::ui::Image>();
    card->_unlockButton = H(unlock->AddComponent<ui::BuyButton>());
    card->_unlockButton->priceLabel = H(Label(unlock, "Price"));
    auto* unlocked = Child(root, "UnlockedContent");
    card->_unlockedContent = H(unlocked);
    auto* upgrade = Child(unlocked, "UpgradeButton");
    upgrade->AddComponent<platform::ui::Image>();
    card->_upgradeButton = H(upgrade->AddComponent<ui::BuyButton>());
    card->_upgradeButton->priceLabel = H(Label(upgrade, "Price"));
    // The tab and the upgrade button are siblings inside UnlockedContent, so hiding that content
    // hides both without touching their own flags.
    card->_maxTab = H(Child(unlocked, "MaxTab"));
    card->_unlockTierFx = H(Effect(root, "UnlockTierFx"));
    card->_colorMaterial = "ui_color";
    card->_greyMaterial = "ui_grey";
    return card;
}

// A null object counts as not shown. Parents are ignored, so a child of a hidden object can still
// be reported as shown.
inline bool Shown(const GameObject* object) { return object && object->activeSelf(); }
// For handles to components, which are asked through the object they sit on.
template <class T>
bool Shown(const Handle<T>& handle)
{
    return handle.get() && handle->gameObject()->activeSelf();
}
// Chosen over the template for game objects, which carry the flag themselves.
inline bool Shown(const Handle<GameObject>& handle) { return handle.get() && handle->activeSelf(); }

// Keeps the ids in call order, repeats included, so a missing or doubled notification shows in the
// list.
class RecordingCardListener final : public ui::IGeneratorInfoWidgetEventsListener {
public:
    std::vector<std::string> levelUps;
    void OnGeneratorLevelUp(game::generators::IGeneratorController& generator) override
    {
        levelUps.push_back(generator.GeneratorBaseModel()->id);
    }
};

} // namespace cards_test
