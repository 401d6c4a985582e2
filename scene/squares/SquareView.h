/*
 * Declares the scene component that stands for one square and answers for it through ISquareView.
 * Its number and starting level come from JSON, while the building and point lists are caches
 * filled by Initialize and RefreshPoints. The lists hold plain pointers to objects owned by the
 * scene, so they must be refreshed when the children change.
 */
#pragma once

#include "game/squares/ISquareView.h"
#include "platform/di/IInjectable.h"
#include "platform/engine/Animator.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/json/FieldList.h"

#include <memory>
#include <string>
#include <vector>

namespace scene {

class SquareUpgradeIndicator;

// A square's scene view: its building views (inactive ones included), the points on its direct
// children, and the upgrade indicator made from the "SquareUpgradeIndicator" template.
class SquareView : public platform::engine::Component, public game::squares::ISquareView, public platform::di::IInjectable {
public:
    int _number = 0;
    int _initialLevel = 0;

    // The strings are the JSON keys, so changing one stops existing data from reaching its field.
    static void JsonFields(platform::json::FieldList<SquareView>& f)
    {
        f.Field("_number", &SquareView::_number);
        f.Field("_initialLevel", &SquareView::_initialLevel);
    }
    static platform::di::NeedList Needs();
    platform::di::NeedList GetNeeds() const override { return Needs(); }
    void Inject(platform::di::Container& container) override;

    int Number() const override { return _number; }
    int InitialLevel() const override { return _initialLevel; }
    std::vector<game::buildings::IBuildingView*> Buildings() const override { return _buildings; }
    std::string Id() const override;
    // Returns a copy, so a caller may keep iterating while RefreshPoints runs. CopyPointsTo does
    // the same into the caller's vector and can reuse its capacity.
    std::vector<IPointView*> Points() const override { return _points; }
    void CopyPointsTo(std::vector<IPointView*>& out) const override { out.assign(_points.begin(), _points.end()); }
    void Initialize() override;
    void Dispose() override;
    // This view shows nothing of its own here or for the unlock, lock, level and tier events
    // below.
    void Show(game::squares::SquareController&) override {}
    void ShowUpgradeIndicator() override;
    void HideUpgradeIndicator() override;
    void OnSquareUnlocked(game::squares::SquareController&) override {}
    void OnSquareLocked(game::squares::SquareController&) override {}
    void OnSquareLevelUp(game::squares::SquareController&, int) override {}
    void OnSquareTierChanged(game::squares::SquareController&, int) override {}

    void RefreshPoints();
    // Renames the view "d{district}_s{number:00}" ("??" without a numbered district above it).
    void OnNumberChanged(int number);
    static std::string NameFor(int districtNumber, int number);

    // Null when no template was injected, before Initialize and after Dispose.
    platform::engine::GameObject* UpgradeIndicator() const { return _upgradeIndicator.get(); }
    bool IsUpgradeIndicatorShown() const { return _indicatorShown; }

private:
    // The shared template; Initialize copies its object and leaves the template itself alone.
    std::shared_ptr<SquareUpgradeIndicator> _upgradeIndicatorPrefab;
    std::vector<game::buildings::IBuildingView*> _buildings;
    std::vector<IPointView*> _points;
    // Handles instead of pointers, so an indicator destroyed with the scene reads as null.
    platform::engine::Handle<platform::engine::GameObject> _upgradeIndicator;
    platform::engine::Handle<platform::engine::Animator> _upgradeAnimator;
    // Tells whether showing was last asked for. The object's active state cannot tell that, since
    // it stays active after hiding.
    bool _indicatorShown = false;
};

} // namespace scene
