/*
 * Scripts the card-pack reveal as one timeline of fades, scale bounces, particle effects and
 * sounds, with a shorter sequence to close it. Inject fetches two optional services, and the steps
 * using them test the pointer when they run. Widgets are resolved while the sequence is built, but
 * effects and services only when their step fires, through handles that may have gone empty by
 * then. Show stops the background music at its start and Hide restarts it at its end, so the two
 * belong together.
 */
#include "ui/framework/GachaPrizesMenuAnimation.h"

#include "kernel/audio/IMusicService.h"
#include "kernel/audio/ISoundService.h"
#include "platform/di/Container.h"
#include "platform/tween/TweenManager.h"
#include "ui/framework/UIAnimations.h"
#include "platform/tween/WidgetShortcuts.h"

namespace ui {

using platform::engine::Handle;
using platform::tween::Sequence;
using platform::tween::TweenManager;

namespace {

constexpr float kFade = 0.2f;
constexpr float kMusicFade = 0.4f;
constexpr float kRevealVolume = 0.7f;
constexpr float kBounciness = 1.7f;

} // namespace

platform::di::NeedList GachaPrizesMenuAnimation::Needs()
{
    return {platform::di::Need::Optional<kernel::ISoundService>(), platform::di::Need::Optional<kernel::IMusicService>()};
}

void GachaPrizesMenuAnimation::Inject(platform::di::Container& container)
{
    _soundService = container.TryResolve<kernel::ISoundService>();
    _musicService = container.TryResolve<kernel::IMusicService>();
}

void GachaPrizesMenuAnimation::PlaySound(const char* name) const
{
    if (_soundService) _soundService->PlaySound(name);
}

Sequence GachaPrizesMenuAnimation::Show()
{
    const Handle<GachaPrizesMenuAnimation> self = Handle<GachaPrizesMenuAnimation>::From(this);
    auto sound = [self](const char* name) {
        // Keeps the bare pointer, not a copy of the text, until the step runs, so pass string
        // literals or other names that outlive the sequence.
        return [self, name] { if (auto* me = self.get()) me->PlaySound(name); };
    };
    Sequence s = TweenManager::Current().NewSequence();
    s.AppendCallback([self] {
        auto* me = self.get();
        if (me && me->_musicService) me->_musicService->StopMusic();
    });
    if (auto* background = _background.get()) s.Join(UIAnimations::FadeIn(*background, kFade));
    if (auto* content = _content.get()) s.Append(UIAnimations::FadeIn(*content, kFade));
    s.AppendCallback(sound("fx_whoosh"));
    if (auto* icon = _packIcon.get()) s.Append(UIAnimations::BouncyScaleIn(*icon, kBounciness, kFade));
    // With all parts present the pack is in at 0.6 s (three steps of 0.2 s), the fire starts at
    // 1.1, the smoke takes over at 2.1, the pack is gone at 2.3 and the sequence ends at 3.3.
    s.AppendInterval(0.5f);
    s.AppendCallback([fire = _fireFx] { if (auto* fx = fire.get()) fx->Play(); });
    s.AppendCallback(sound("fx_short_burn"));
    s.AppendInterval(1.0f);
    s.AppendCallback([fire = _fireFx, smoke = _smokeFx] {
        if (auto* fx = fire.get()) fx->Stop();
        if (auto* fx = smoke.get()) fx->Play();
    });
    s.AppendCallback(sound("fx_whoosh"));
    if (auto* icon = _packIcon.get()) s.Append(UIAnimations::BouncyScaleOut(*icon, kBounciness, kFade));
    s.AppendInterval(1.0f);
    // Inserted last, at 0, so that the reveal music's longer fade pushes none of the steps back.
    if (auto* music = _musicSource.get()) s.Insert(0.0f, platform::tween::DoFade(*music, kRevealVolume, kMusicFade));
    return s;
}

Sequence GachaPrizesMenuAnimation::Hide()
{
    const Handle<GachaPrizesMenuAnimation> self = Handle<GachaPrizesMenuAnimation>::From(this);
    Sequence s = TweenManager::Current().NewSequence();
    if (auto* content = _content.get()) s.Join(UIAnimations::FadeOut(*content, kFade));
    if (auto* background = _background.get()) s.Join(UIAnimations::FadeOut(*background, kFade));
    if (auto* music = _musicSource.get()) s.Join(platform::tween::DoFade(*music, 0.0f, kMusicFade));
    // Appended after the joined fades, so the background music returns only once the 0.4 s music
    // fade, the longest of them, is over.
    s.AppendCallback([self] {
        auto* me = self.get();
        if (me && me->_musicService) me->_musicService->PlayMusic();
    });
    return s;
}

} // namespace ui
