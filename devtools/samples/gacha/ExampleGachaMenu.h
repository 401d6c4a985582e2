/*
 * Declares a menu that turns a list of gacha prizes into view objects, and the views it makes.
 * AssociatePrizes is the entry point, and _creationFunctions ties a GachaType to a function that
 * takes one prize, with a creator each for icons and characters. A view receives its prize through
 * Setup and splits the work into three hooks that its subclass fills in. The menu keeps handles to
 * the icons and characters made, and SampleRunner reads both lists to describe the menu in text.
 */
#pragma once

#include <functional>
#include <map>
#include <vector>

#include <glm/vec4.hpp>

#include "coresystems/gacha/GachaPrizesModel.h"
#include "coresystems/gacha/GachaType.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/engine/HandleFields.h"
#include "platform/engine/TemplateRef.h"
#include "platform/json/FieldList.h"
#include "platform/json/GlmFields.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/framework/Menu.h"

namespace devtools::samples {

// The view of one prize of a gacha result.
class GachaPrizeView : public platform::engine::Component {
public:
    coresystems::GachaPrizesModel model;

    virtual void Setup(const coresystems::GachaPrizesModel& prize);

protected:
    // These three hooks are pure virtual, so a new kind of prize view has to define them all, with
    // an empty body where it has nothing to do, before it can be instantiated.
    virtual void SetupJson() = 0;
    virtual void SetupValue() = 0;
    virtual void SetupHighlitght() = 0;
    void Show();
};

// A prize of resources: its picture (the resource named json + "Icon") and its amount.
class IconGachaView : public GachaPrizeView {
public:
    IconGachaView() = default;
    // The member list leaves out icon, so a clone of a template starts with an empty icon even if
    // the template had one.
    IconGachaView(const IconGachaView& other)
        : GachaPrizeView(other), imgHolder(other.imgHolder), highlightColor(other.highlightColor), valueText(other.valueText)
    {
    }

    platform::engine::Handle<platform::ui::Image> imgHolder;
    // Belongs to one prize rather than to the template, so JsonFields leaves it out too.
    // SampleRunner::GachaLine prints "noicon" for a view where this is empty.
    std::string icon;
    glm::vec4 highlightColor{1.0f, 1.0f, 1.0f, 1.0f};
    platform::engine::Handle<platform::ui::Text> valueText;

    static void JsonFields(platform::json::FieldList<IconGachaView>& f)
    {
        f.Field("imgHolder", &IconGachaView::imgHolder);
        f.Field("highlightColor", &IconGachaView::highlightColor);
        f.Field("valueText", &IconGachaView::valueText);
    }

protected:
    void SetupJson() override;
    void SetupValue() override;
    void SetupHighlitght() override;
};

// A prize of a character: an instance of the template json names, under the view.
class CharacterGachaView : public GachaPrizeView {
public:
    // Can be null, as the handle stays empty until an instance exists.
    platform::engine::GameObject* prefab() const { return _prefab.get(); }

protected:
    void SetupJson() override;
    void SetupValue() override {}
    void SetupHighlitght() override {}

private:
    platform::engine::Handle<platform::engine::GameObject> _prefab;
};

// Shows the prizes of a gacha result: icons in a grid, characters before a preview camera.
class ExampleGachaMenu : public ui::Menu {
public:
    ExampleGachaMenu() = default;
    // Copies the five scene references only. The creation map and both created lists start empty,
    // so a copy neither calls into the original through stored functions nor claims the objects
    // the original made.
    ExampleGachaMenu(const ExampleGachaMenu& other)
        : Menu(other), _iconsGrid(other._iconsGrid), _previewCamera(other._previewCamera),
          _characterPlaceHolder(other._characterPlaceHolder), _iconGachaView(other._iconGachaView),
          _characterGachaView(other._characterGachaView)
    {
    }

    platform::engine::Handle<platform::ui::RectTransform> _iconsGrid;
    platform::engine::Handle<platform::engine::Camera> _previewCamera;
    platform::engine::Handle<platform::engine::Transform> _characterPlaceHolder;
    platform::engine::TemplateRef _iconGachaView;
    platform::engine::TemplateRef _characterGachaView;

    void AssociatePrizes(const std::vector<coresystems::GachaPrizesModel>& prizes);

    // An entry may resolve to null, so callers test get() before using the object, as GachaLine
    // does.
    const std::vector<platform::engine::Handle<platform::engine::GameObject>>& iconsCreated() const { return _iconsCreated; }
    const std::vector<platform::engine::Handle<platform::engine::GameObject>>& charactersCreated() const
    {
        return _charactersCreated;
    }

    static void JsonFields(platform::json::FieldList<ExampleGachaMenu>& f)
    {
        // Adds the fields of the base menu, which the names below do not cover.
        f.Base<ui::Menu>();
        f.Field("_iconsGrid", &ExampleGachaMenu::_iconsGrid);
        f.Field("_previewCamera", &ExampleGachaMenu::_previewCamera);
        f.Field("_characterPlaceHolder", &ExampleGachaMenu::_characterPlaceHolder);
        f.Field("_iconGachaView", &ExampleGachaMenu::_iconGachaView);
        f.Field("_characterGachaView", &ExampleGachaMenu::_characterGachaView);
    }

protected:
    void InitializeInternal() override;
    void DisposeInternal() override {}
    void SubscribeToEventsInternal() override {}
    void UnSubscribeToEventsInternal() override {}
    platform::tween::Sequence ShowInternal() override;
    platform::tween::Sequence HideInternal() override;
    void ShowInstantlyInternal() override;
    void HideInstantlyInternal() override;
    void PreShow() override;
    void PostHide() override;

private:
    void CreateIconGachaView(const coresystems::GachaPrizesModel& prize);
    void CreateCharacterGachaView(const coresystems::GachaPrizesModel& prize);
    platform::ui::CanvasGroup* Group();
    void SetCameraActive(bool active);

    // Looking up a missing type with operator[] would insert an empty std::function, and calling
    // that throws std::bad_function_call.
    std::map<coresystems::GachaType, std::function<void(const coresystems::GachaPrizesModel&)>> _creationFunctions;
    std::vector<platform::engine::Handle<platform::engine::GameObject>> _iconsCreated;
    // Every character view made since the last clean-up, so none is orphaned when a result holds several.
    std::vector<platform::engine::Handle<platform::engine::GameObject>> _charactersCreated;
};

} // namespace devtools::samples
