#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "kernel/mvc/IModel.h"
#include "kernel/mvc/View.h"
#include "kernel/tasks/Task.h"
#include "platform/di/IInjectable.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/HandleFields.h"
#include "platform/engine/TemplateRef.h"
#include "platform/json/FieldList.h"
#include "platform/ui/ListView.h"
#include "platform/ui/Text.h"
#include "ui/framework/Menu.h"
#include "ui/framework/UISystem.h"

namespace kernel {
class Kernel;
}

namespace devtools::samples {

// Drives a UI system and ticks it while the game plays.
class ExampleGameplaySystem : public platform::engine::Component {
public:
    platform::engine::Handle<ui::UISystem> _uiSystem;

    void Initialize();
    void Pause() { _isPlaying = false; }
    void Resume() { _isPlaying = true; }
    bool IsInitialized() const { return _isInitialized; }
    bool IsPlaying() const { return _isPlaying; }

    void Update() override;

    static void JsonFields(platform::json::FieldList<ExampleGameplaySystem>& f)
    {
        f.Field("_uiSystem", &ExampleGameplaySystem::_uiSystem);
    }

private:
    void Tick(float deltaTime);

    bool _isInitialized = false;
    bool _isPlaying = false;
};

// The start-up task: initialises the gameplay system and starts play.
class TaskStartExmapleGameplay : public kernel::Task {
public:
    platform::engine::Handle<ExampleGameplaySystem> _gameplaySystem;

    void DoStart() override;

    static void JsonFields(platform::json::FieldList<TaskStartExmapleGameplay>& f)
    {
        f.Base<kernel::Task>();
        f.Field("_gameplaySystem", &TaskStartExmapleGameplay::_gameplaySystem);
    }
};

// A UI system that asks for its main menu as soon as it initialises.
class ExampleUISystem : public ui::UISystem {
public:
    ui::Menu* MainMenu() const { return _mainMenu.get(); }

    static void JsonFields(platform::json::FieldList<ExampleUISystem>& f) { f.Base<ui::UISystem>(); }

protected:
    void InitializeInternal() override;
};

// A menu that slides up 100 and fades in, and back, in 0.2 s each way, around where it rests.
class ExampleMainMenu : public ui::Menu {
public:
    static constexpr float ANIMATIONS_DURATION = 0.2f;

    static void JsonFields(platform::json::FieldList<ExampleMainMenu>& f) { f.Base<ui::Menu>(); }

    // The resting anchored y, read the first time a show or hide needs it.
    std::optional<float> restingY() const { return _restingY; }

protected:
    void InitializeInternal() override {}
    void DisposeInternal() override {}
    void SubscribeToEventsInternal() override {}
    void UnSubscribeToEventsInternal() override {}
    platform::tween::Sequence ShowInternal() override;
    platform::tween::Sequence HideInternal() override;
    void ShowInstantlyInternal() override;
    void HideInstantlyInternal() override;

private:
    // The show can be asked for before the base takes the canvas group at initialisation.
    platform::ui::CanvasGroup* Group();
    float RestingY();

    std::optional<float> _restingY;
};

// One row of the level list.
class LevelData : public kernel::IModel {
public:
    std::string id;
    std::string text;

    std::string Id() const override { return id; }
    void SetId(const std::string& value) override { id = value; }
};

// A level row's cell: enters scene 2 when clicked.
class LevelCellView : public kernel::View<LevelData>, public platform::ui::ListCellView, public platform::di::IInjectable {
public:
    LevelCellView() = default;
    LevelCellView(const LevelCellView& other) : View<LevelData>(other), ListCellView(), IInjectable(), text(other.text) {}

    platform::engine::Handle<platform::ui::Text> text;

    void Inject(platform::di::Container& container) override;
    void OnCellViewClick();
    void RefreshCellView() override {}

    static void JsonFields(platform::json::FieldList<LevelCellView>& f) { f.Field("text", &LevelCellView::text); }

protected:
    void Show(const std::shared_ptr<LevelData>& model) override;

private:
    std::shared_ptr<kernel::Kernel> _kernel;
};

// A thousand levels in a recycling list.
class LevelMenu : public ui::Menu, public platform::ui::IListViewDataSource {
public:
    LevelMenu() = default;
    LevelMenu(const LevelMenu& other)
        : Menu(other), IListViewDataSource(), scroller(other.scroller), _cellViewPrefab(other._cellViewPrefab)
    {
    }

    platform::engine::Handle<platform::ui::ListView> scroller;
    platform::engine::TemplateRef _cellViewPrefab;

    int GetNumberOfCells(platform::ui::ListView& listView) override;
    float GetCellViewSize(platform::ui::ListView& listView, int dataIndex) override;
    platform::ui::ListCellView* GetCellView(platform::ui::ListView& listView, int dataIndex, int cellIndex) override;

    const std::vector<std::shared_ptr<LevelData>>* dataList() const { return _dataList ? &*_dataList : nullptr; }

    static void JsonFields(platform::json::FieldList<LevelMenu>& f)
    {
        f.Base<ui::Menu>();
        f.Field("scroller", &LevelMenu::scroller);
        f.Field("_cellViewPrefab", &LevelMenu::_cellViewPrefab);
    }

protected:
    void InitializeInternal() override;
    void DisposeInternal() override {}
    void SubscribeToEventsInternal() override {}
    void UnSubscribeToEventsInternal() override {}
    platform::tween::Sequence ShowInternal() override { return NewSequence(); }
    platform::tween::Sequence HideInternal() override { return NewSequence(); }
    void ShowInstantlyInternal() override {}
    void HideInstantlyInternal() override {}

private:
    std::optional<std::vector<std::shared_ptr<LevelData>>> _dataList;
};

// An empty screen of the template (not the game's settings screen).
class SettingsMenu : public ui::Menu {
public:
    static void JsonFields(platform::json::FieldList<SettingsMenu>& f) { f.Base<ui::Menu>(); }

protected:
    void InitializeInternal() override {}
    void DisposeInternal() override {}
    void SubscribeToEventsInternal() override {}
    void UnSubscribeToEventsInternal() override {}
    platform::tween::Sequence ShowInternal() override { return NewSequence(); }
    platform::tween::Sequence HideInternal() override { return NewSequence(); }
    void ShowInstantlyInternal() override {}
    void HideInstantlyInternal() override {}
};

// Draws nothing.
class GameTemplateMenu : public platform::engine::Component {};

} // namespace devtools::samples
