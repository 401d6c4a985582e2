#pragma once

#include "platform/engine/Handle.h"
#include "platform/json/FieldList.h"
#include "platform/tween/Sequence.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"
#include "ui/FireMenu.h"
#include "ui/framework/BarParticleUIEffect.h"

#include <glm/vec3.hpp>

#include <memory>
#include <vector>

namespace game {
class GameSystem;
}
namespace game::districts {
class DistrictController;
}
namespace scene {
class ICameraService;
}

namespace ui {

// The overlay that celebrates a new district: bars, a title banner, a shield with rays and the
// district's name fly in while the district cinematic pays, loads and binds the district. Its end
// moves the cinematic on ("FINISHED"), and the camera is handed back once it has gone. It plays its
// own show and hide, whatever menu animation it is given.
class DistrictCinematicMenu : public FireMenu {
public:
    static constexpr const char* FINISHED_EVENT = "FINISHED";
    static constexpr const char* SHOW_SOUND = "ui_sobre_pick";
    static constexpr const char* SHIELD_SOUND = "ui_daily_reward";

    DistrictCinematicMenu() = default;
    DistrictCinematicMenu(const DistrictCinematicMenu& other)
        : FireMenu(other), _background(other._background), _content(other._content),
          _topBackground(other._topBackground), _bottomBackground(other._bottomBackground), _titleTab(other._titleTab),
          _titleTopLine(other._titleTopLine), _titleBottomLine(other._titleBottomLine), _shieldTab(other._shieldTab),
          _rays(other._rays), _districtNameTab(other._districtNameTab), _districtName(other._districtName),
          _particles(other._particles)
    {
    }

    static platform::di::NeedList Needs();
    platform::di::NeedList GetNeeds() const override { return Needs(); }
    void Inject(platform::di::Container& container) override;

    // The name shown is the one set last.
    void SetDistrict(game::districts::DistrictController* district);
    game::districts::DistrictController* District() const { return _district; }

    platform::engine::Handle<game::GameSystem> _gameSystem; // a scene component: goes with its scene
    std::shared_ptr<scene::ICameraService> _cameraService;
    platform::engine::Handle<platform::ui::CanvasGroup> _background;
    platform::engine::Handle<platform::ui::CanvasGroup> _content;
    platform::engine::Handle<platform::ui::CanvasGroup> _topBackground;
    platform::engine::Handle<platform::ui::CanvasGroup> _bottomBackground;
    platform::engine::Handle<platform::ui::CanvasGroup> _titleTab;
    platform::engine::Handle<platform::ui::CanvasGroup> _titleTopLine;
    platform::engine::Handle<platform::ui::CanvasGroup> _titleBottomLine;
    platform::engine::Handle<platform::ui::CanvasGroup> _shieldTab;
    platform::engine::Handle<platform::ui::CanvasGroup> _rays;
    platform::engine::Handle<platform::ui::CanvasGroup> _districtNameTab;
    platform::engine::Handle<platform::ui::Text> _districtName;
    std::vector<platform::engine::Handle<BarParticleUIEffect>> _particles;

    static void JsonFields(platform::json::FieldList<DistrictCinematicMenu>& f)
    {
        f.Base<FireMenu>();
        f.Field("_background", &DistrictCinematicMenu::_background);
        f.Field("_content", &DistrictCinematicMenu::_content);
        f.Field("_topBackground", &DistrictCinematicMenu::_topBackground);
        f.Field("_bottomBackground", &DistrictCinematicMenu::_bottomBackground);
        f.Field("_titleTab", &DistrictCinematicMenu::_titleTab);
        f.Field("_titleTopLine", &DistrictCinematicMenu::_titleTopLine);
        f.Field("_titleBottomLine", &DistrictCinematicMenu::_titleBottomLine);
        f.Field("_shieldTab", &DistrictCinematicMenu::_shieldTab);
        f.Field("_rays", &DistrictCinematicMenu::_rays);
        f.Field("_districtNameTab", &DistrictCinematicMenu::_districtNameTab);
        f.Field("_districtName", &DistrictCinematicMenu::_districtName);
        f.Field("_particles", &DistrictCinematicMenu::_particles);
    }

protected:
    void InitializeInternal() override;
    void DisposeInternal() override;
    platform::tween::Sequence ShowInternal() override;
    platform::tween::Sequence HideInternal() override;
    void PostShow() override;
    void PostHide() override;

private:
    void PlaySound(const char* name) const;
    void KillSequence();

    game::districts::DistrictController* _district = nullptr;
    platform::tween::Sequence _sequence;
    // Where the moving parts rest; the show flies them in from afar to here every time.
    glm::vec3 _titleTabPlace{0.0f}, _titleTopLinePlace{0.0f}, _titleBottomLinePlace{0.0f}, _districtNameTabPlace{0.0f};
    bool _placesKnown = false;
};

} // namespace ui
