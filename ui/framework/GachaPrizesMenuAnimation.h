/*
 * Declares the reveal animation, which drives widgets, particle effects and an audio source named
 * in its JSON data, plus two services the container supplies. The data fills the handles and
 * Inject the service pointers; Show and Hide read both.
 */
#pragma once

#include "platform/di/IInjectable.h"
#include "platform/engine/AudioSource.h"
#include "platform/engine/Handle.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/json/FieldList.h"
#include "platform/ui/CanvasGroup.h"
#include "ui/framework/MenuAnimation.h"

#include <memory>

namespace kernel {
class ISoundService;
class IMusicService;
} // namespace kernel

namespace ui {

// The card-pack reveal: the background music gives way to the reveal's own, the pack pops in, burns
// and goes up in smoke. Without its services or sources those steps are skipped.
class GachaPrizesMenuAnimation : public MenuAnimation, public platform::di::IInjectable {
public:
    static platform::di::NeedList Needs();
    platform::di::NeedList GetNeeds() const override { return Needs(); }
    void Inject(platform::di::Container& container) override;

    // Shared ownership keeps a resolved service alive as long as this object holds it; null means
    // the container had none, and the steps using it do nothing.
    std::shared_ptr<kernel::ISoundService> _soundService;
    std::shared_ptr<kernel::IMusicService> _musicService;
    platform::engine::Handle<platform::ui::CanvasGroup> _background;
    platform::engine::Handle<platform::ui::CanvasGroup> _packIcon;
    platform::engine::Handle<platform::ui::CanvasGroup> _content;
    platform::engine::Handle<platform::engine::ParticleSystem> _fireFx;
    platform::engine::Handle<platform::engine::ParticleSystem> _smokeFx;
    platform::engine::Handle<platform::engine::AudioSource> _musicSource;

    // Nothing to record or restore here: Show and Hide fade and scale, and no resting position is
    // kept between them.
    void Initialize() override {}
    void Dispose() override {}
    platform::tween::Sequence Show() override;
    platform::tween::Sequence Hide() override;

    // The services are absent from this list because they come from Inject. The strings are the
    // names used in the data, so a renamed member must keep its string for existing data to load.
    static void JsonFields(platform::json::FieldList<GachaPrizesMenuAnimation>& f)
    {
        f.Field("_background", &GachaPrizesMenuAnimation::_background);
        f.Field("_packIcon", &GachaPrizesMenuAnimation::_packIcon);
        f.Field("_content", &GachaPrizesMenuAnimation::_content);
        f.Field("_fireFx", &GachaPrizesMenuAnimation::_fireFx);
        f.Field("_smokeFx", &GachaPrizesMenuAnimation::_smokeFx);
        f.Field("_musicSource", &GachaPrizesMenuAnimation::_musicSource);
    }

private:
    void PlaySound(const char* name) const;
};

} // namespace ui
