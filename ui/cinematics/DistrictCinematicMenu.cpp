/*
 * Plays the overlay that presents a district: ShowInternal builds the entrance, HideInternal the
 * exit, and both keep their animation in _sequence so that starting one stops the other. The
 * resting places of the moving parts are read once at initialization, and every entrance ends on
 * them. When the show is over, PostShow sends the finished event to the district cinematic's state
 * machine, and PostHide unlocks the camera. Widgets and services may be absent, in which case
 * their step is skipped or replaced by a pause.
 */
#include "ui/cinematics/DistrictCinematicMenu.h"

#include "game/GameSystem.h"
#include "game/districts/DistrictController.h"
#include "game/districts/DistrictModel.h"
#include "kernel/audio/ISoundService.h"
#include "kernel/fsm/IFsm.h"
#include "platform/di/Container.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Transform.h"
#include "platform/tween/TweenShortcuts.h"
#include "platform/tween/WidgetShortcuts.h"
#include "scene/ICameraService.h"
#include "ui/framework/RectMove.h"

namespace ui {

using platform::di::Need;
using platform::engine::Handle;
using platform::tween::Ease;
using platform::tween::Sequence;

namespace {

using Group = Handle<platform::ui::CanvasGroup>;

// Returns null for an unbound group, which lets callers test for a missing part and fetch its
// transform in one step.
platform::engine::Transform* TransformOf(const Group& group)
{
    auto* g = group.get();
    return g ? g->transform() : nullptr;
}

void SetActive(const Group& group, bool active)
{
    // Switches only on a real change, so repeated calls do not touch an object already in the
    // wanted state.
    if (auto* g = group.get(); g && g->gameObject()->activeSelf() != active) g->gameObject()->SetActive(active);
}

void ResetScale(const Group& group)
{
    if (auto* t = TransformOf(group)) t->SetLocalScale(glm::vec3(1.0f));
}

// A missing part yields zero, which does no harm because the moves that use the place are skipped
// for such a part.
glm::vec3 PlaceOf(const Group& group)
{
    auto* t = TransformOf(group);
    return t ? t->localPosition() : glm::vec3(0.0f);
}

// Puts the part at `from` now and moves it back to `place`.
platform::tween::Tween MoveFrom(const Group& group, const glm::vec3& from, const glm::vec3& place, float duration)
{
    // Dereferences the transform unchecked, so callers must test TransformOf first, as
    // ShowInternal does.
    return LocalMoveInPlane(*TransformOf(group), from, place, duration, true);
}

// Shrinks the part to nothing now and grows it back to its full size.
platform::tween::Tween ScaleFromZero(const Group& group, float duration)
{
    // Has the same precondition as MoveFrom: the group must have a transform. The zero scale
    // applies when the sequence is built, so the part stays invisible until its turn comes.
    auto* t = TransformOf(group);
    t->SetLocalScale(glm::vec3(0.0f));
    return platform::tween::DoScale(*t, 1.0f, duration);
}

} // namespace

platform::di::NeedList DistrictCinematicMenu::Needs()
{
    platform::di::NeedList needs = FireMenu::Needs();
    needs.push_back(Need::Optional<game::GameSystem>());
    needs.push_back(Need::Optional<scene::ICameraService>());
    return needs;
}

void DistrictCinematicMenu::Inject(platform::di::Container& container)
{
    FireMenu::Inject(container);
    _gameSystem = Handle<game::GameSystem>::From(container.TryResolve<game::GameSystem>().get());
    _cameraService = container.TryResolve<scene::ICameraService>();
}

void DistrictCinematicMenu::InitializeInternal()
{
    FireMenu::InitializeInternal();
    // The scene's layout is where the parts rest; read once, before any show has moved them.
    if (!_placesKnown) {
        _titleTabPlace = PlaceOf(_titleTab);
        _titleTopLinePlace = PlaceOf(_titleTopLine);
        _titleBottomLinePlace = PlaceOf(_titleBottomLine);
        _districtNameTabPlace = PlaceOf(_districtNameTab);
        // Without this flag, initializing again after an interrupted entrance would record a
        // half-moved position as the resting place.
        _placesKnown = true;
    }
}

void DistrictCinematicMenu::DisposeInternal()
{
    // The animation is stopped before the base is torn down, so no tween goes on moving parts of a
    // disposed menu.
    KillSequence();
    FireMenu::DisposeInternal();
}

void DistrictCinematicMenu::KillSequence()
{
    if (_sequence.Valid() && _sequence.IsActive()) _sequence.Kill(false);
    // The handle is dropped as well, so a finished or killed sequence is never reused by the next
    // show or hide.
    _sequence = {};
}

void DistrictCinematicMenu::SetDistrict(game::districts::DistrictController* district)
{
    // Stored even when null or without a model; in those cases the name label keeps its previous
    // text.
    _district = district;
    if (!district || !district->model) return;
    if (auto* label = _districtName.get()) label->text = district->model->Name();
}

void DistrictCinematicMenu::PlaySound(const char* name) const
{
    if (_soundService) _soundService->PlaySound(name);
}

// Starts by undoing what a hide leaves behind, such as the zero scale of the content and bars,
// then builds the entrance. Parts get their starting positions and scales while it is being built,
// not when their tween begins, so they are already out of view during the fade.
Sequence DistrictCinematicMenu::ShowInternal()
{
    KillSequence();
    if (auto* group = canvasGroup()) group->alpha = 1.0f;
    // The bars stay off throughout the entrance; HideInternal switches them on for its own effect.
    SetActive(_topBackground, false);
    SetActive(_bottomBackground, false);
    SetActive(_titleTopLine, false);
    SetActive(_titleBottomLine, false);
    ResetScale(_topBackground);
    ResetScale(_bottomBackground);
    ResetScale(_content);
    if (auto* background = _background.get()) background->alpha = 1.0f;
    for (const auto& particle : _particles)
        if (auto* effect = particle.get()) effect->Play();

    // Twice the screen width puts the start well beyond either edge: a width of 1080 gives 2160,
    // used as positive x for the title and negative x for the lines.
    const float far = 2.0f * static_cast<float>(platform::engine::Screen::width());
    // Callbacks capture a handle instead of this, so one that fires after the menu is gone finds
    // null and does nothing.
    const Handle<DistrictCinematicMenu> self = Handle<DistrictCinematicMenu>::From(this);
    _sequence = NewSequence();
    if (auto* background = _background.get()) {
        background->alpha = 0.0f;
        _sequence.Append(platform::tween::DoFade(*background, 1.0f, 0.8f));
    }
    // The title lines are switched on only after the background fade, just before they slide in.
    _sequence.AppendCallback([self] {
        if (auto* menu = self.get()) {
            SetActive(menu->_titleTopLine, true);
            SetActive(menu->_titleBottomLine, true);
        }
    });
    _sequence.AppendCallback([self] {
        if (auto* menu = self.get()) menu->PlaySound(SHOW_SOUND);
    });
    if (TransformOf(_titleTab)) {
        glm::vec3 from = _titleTabPlace;
        from.x = far;
        // The target is the recorded resting place rather than the current position, so an
        // entrance restarted halfway still ends where the layout put the title.
        _sequence.Append(MoveFrom(_titleTab, from, _titleTabPlace, 0.65f).SetEase(Ease::OutBack));
    }
    // Both lines come from the opposite side to the title and move alongside it. With the 0.15
    // delay they need 0.55 seconds, so they settle before the title's 0.65 is over.
    for (auto [line, place] : {std::pair{&_titleTopLine, _titleTopLinePlace}, std::pair{&_titleBottomLine, _titleBottomLinePlace}}) {
        if (!TransformOf(*line)) continue;
        glm::vec3 from = place;
        from.x = -far;
        _sequence.Join(MoveFrom(*line, from, place, 0.4f).SetDelay(0.15f));
    }
    _sequence.AppendCallback([self] {
        if (auto* menu = self.get()) menu->PlaySound(SHIELD_SOUND);
    });
    if (TransformOf(_shieldTab)) _sequence.Join(ScaleFromZero(_shieldTab, 0.5f).SetEase(Ease::OutBack));
    // The rays start slightly after the shield and finish slightly after it too: 0.15 plus 0.4 is
    // 0.55 seconds against the shield's 0.5.
    if (TransformOf(_rays)) _sequence.Join(ScaleFromZero(_rays, 0.4f).SetDelay(0.15f));
    if (TransformOf(_districtNameTab)) {
        glm::vec3 from = _districtNameTabPlace;
        // Only y is changed, so the name slides vertically from local height 0 to its resting
        // height.
        from.y = 0.0f;
        _sequence.Append(MoveFrom(_districtNameTab, from, _districtNameTabPlace, 0.5f));
    }
    return _sequence;
}

Sequence DistrictCinematicMenu::HideInternal()
{
    KillSequence();
    // The show left the bars switched off at full scale; they must be active here for their
    // shrinking to be seen.
    SetActive(_topBackground, true);
    SetActive(_bottomBackground, true);
    const Handle<DistrictCinematicMenu> self = Handle<DistrictCinematicMenu>::From(this);
    _sequence = NewSequence();
    if (auto* background = _background.get()) _sequence.Append(platform::tween::DoFade(*background, 0.0f, 1.0f));
    else _sequence.AppendInterval(1.0f);
    // The bars collapse in height over the same second as the background fade, and the content
    // shrinks only afterwards.
    for (const Group* bar : {&_topBackground, &_bottomBackground})
        if (auto* t = TransformOf(*bar)) _sequence.Join(platform::tween::DoScaleY(*t, 0.0f, 1.0f));
    if (auto* t = TransformOf(_content)) _sequence.Append(platform::tween::DoScale(*t, 0.0f, 0.5f).SetEase(Ease::InBack));
    else _sequence.AppendInterval(0.5f);
    // The particles run until the content has shrunk away; stopping them is the last step, so a
    // hide killed early leaves them playing.
    _sequence.AppendCallback([self] {
        if (auto* menu = self.get())
            for (const auto& particle : menu->_particles)
                if (auto* effect = particle.get()) effect->Stop();
    });
    return _sequence;
}

void DistrictCinematicMenu::PostShow()
{
    FireMenu::PostShow();
    game::GameSystem* system = _gameSystem.get();
    kernel::IFsm* cinematic = system ? system->DistrictCinematicFlow() : nullptr;
    // The event is sent from here so that the cinematic hears of the overlay after its entrance;
    // without a state machine the failure is only logged.
    if (cinematic) cinematic->SendEvent(FINISHED_EVENT);
    else platform::engine::Log::Error("#UI# The district overlay has no cinematic to tell it has played");
}

void DistrictCinematicMenu::PostHide()
{
    FireMenu::PostHide();
    // Unlocking here rather than in HideInternal matters because that method returns while its 1.5
    // seconds of animation are still to be played.
    if (_cameraService) _cameraService->Unlock();
}

} // namespace ui
