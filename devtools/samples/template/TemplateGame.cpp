#include "devtools/samples/template/TemplateGame.h"

#include <charconv>
#include <typeinfo>

#include <fmt/format.h>

#include "kernel/Kernel.h"
#include "platform/di/Container.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "ui/framework/UIAnimations.h"

namespace devtools::samples {

void ExampleGameplaySystem::Initialize()
{
    if (auto* ui = _uiSystem.get()) ui->Initialize();
    _isInitialized = true;
}

void ExampleGameplaySystem::Update() { Tick(platform::engine::Time::Current().deltaTime()); }

void ExampleGameplaySystem::Tick(float deltaTime)
{
    if (!_isPlaying) return;
    if (auto* ui = _uiSystem.get()) ui->Tick(deltaTime);
}

void TaskStartExmapleGameplay::DoStart()
{
    if (auto* gameplay = _gameplaySystem.get()) {
        gameplay->Initialize();
        gameplay->Resume();
    }
    Complete();
}

void ExampleUISystem::InitializeInternal() { ShowMainMenu(nullptr); }

platform::ui::CanvasGroup* ExampleMainMenu::Group()
{
    if (platform::ui::CanvasGroup* group = canvasGroup()) return group;
    if (!_canvasGroup.get())
        _canvasGroup = platform::engine::Handle<platform::ui::CanvasGroup>::From(GetComponent<platform::ui::CanvasGroup>());
    return _canvasGroup.get();
}

float ExampleMainMenu::RestingY()
{
    if (!_restingY) _restingY = platform::ui::RectTransform::Of(*gameObject()).anchoredPosition().y;
    return *_restingY;
}

platform::tween::Sequence ExampleMainMenu::ShowInternal()
{
    platform::ui::CanvasGroup* group = Group();
    if (!group) return NewSequence();
    const float rest = RestingY();
    return ui::UIAnimations::AppearVertical(*group, rest + 100.0f, rest, ANIMATIONS_DURATION);
}

platform::tween::Sequence ExampleMainMenu::HideInternal()
{
    platform::ui::CanvasGroup* group = Group();
    if (!group) return NewSequence();
    // The recipe adds its offsets to where the menu stands, so they are taken from there: the hide
    // always runs rest -> rest + 100, however far an earlier cycle left it.
    const float rest = RestingY();
    const float now = platform::ui::RectTransform::Of(*gameObject()).anchoredPosition().y;
    return ui::UIAnimations::DisappearVertical(*group, rest - now, rest + 100.0f - now, ANIMATIONS_DURATION);
}

void ExampleMainMenu::ShowInstantlyInternal()
{
    if (platform::ui::CanvasGroup* group = Group()) group->alpha = 1.0f;
}

void ExampleMainMenu::HideInstantlyInternal()
{
    if (platform::ui::CanvasGroup* group = Group()) group->alpha = 0.0f;
}

void LevelCellView::Inject(platform::di::Container& container) { _kernel = container.TryResolve<kernel::Kernel>(); }

void LevelCellView::Show(const std::shared_ptr<LevelData>& model)
{
    // Written in place: a row's text fits the label's own buffer, so a scroll copies no string.
    if (auto* label = text.get()) {
        if (model) label->text = model->text;
        else label->text.clear();
    }
}

void LevelCellView::OnCellViewClick()
{
    if (_kernel) _kernel->EnterScene(2, nullptr);
}

void LevelMenu::InitializeInternal()
{
    if (_dataList) return;
    if (auto* list = scroller.get()) list->SetDataSource(this);
    _dataList.emplace();
    _dataList->reserve(1000);
    for (int i = 0; i < 1000; ++i) {
        auto row = std::make_shared<LevelData>();
        row->text = fmt::format("Level {}", i);
        _dataList->push_back(std::move(row));
    }
    if (auto* list = scroller.get()) list->ReloadData();
}

int LevelMenu::GetNumberOfCells(platform::ui::ListView&) { return _dataList ? static_cast<int>(_dataList->size()) : 0; }

float LevelMenu::GetCellViewSize(platform::ui::ListView&, int) { return 100.0f; }

platform::ui::ListCellView* LevelMenu::GetCellView(platform::ui::ListView& listView, int dataIndex, int)
{
    platform::ui::ListCellView* cell = listView.GetCellView(_cellViewPrefab);
    // The template's own cells are exactly this type, which a type check tells without the search a
    // cross-cast makes.
    auto* view = cell && typeid(*cell) == typeid(LevelCellView) ? static_cast<LevelCellView*>(cell)
                                                                 : dynamic_cast<LevelCellView*>(cell);
    if (!view) return cell;
    // Named after its row, as "LevelCell 12"; written by hand, as a scroll renames a cell every row.
    char name[32] = "LevelCell ";
    constexpr size_t kPrefix = sizeof("LevelCell ") - 1;
    const auto written = std::to_chars(name + kPrefix, name + sizeof(name), dataIndex);
    view->gameObject()->SetName(std::string(name, written.ptr));
    view->UpdateView((*_dataList)[static_cast<size_t>(dataIndex)]);
    return cell;
}

} // namespace devtools::samples
