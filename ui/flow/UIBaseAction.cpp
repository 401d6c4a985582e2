#include "ui/flow/UIBaseAction.h"

#include "platform/engine/Log.h"
#include "platform/di/Container.h"
#include "ui/FireUISystem.h"

#include <fmt/format.h>

namespace ui {

void UIBaseAction::Inject(platform::di::Container& container)
{
    uiSystem = container.TryResolve<FireUISystem>().get();
    // The ticket's slot is taken at load rather than by the first entry's callback, on an event's frame. The
    // ref is dropped: the entry renews the ticket before it hands any out.
    (void)_entry.ref(this);
}

void UIBaseAction::LogMissing(std::string_view what) const
{
    platform::engine::Log::Error(fmt::format("#UI# {}: {}; the state goes on without it.", TypeName(), what));
}

} // namespace ui
