#include "ui/flow/UIBaseAction.h"

#include "platform/engine/Log.h"
#include "platform/di/Container.h"
#include "ui/FireUISystem.h"

#include <fmt/format.h>

namespace ui {

void UIBaseAction::Inject(platform::di::Container& container) { uiSystem = container.TryResolve<FireUISystem>().get(); }

void UIBaseAction::LogMissing(std::string_view what) const
{
    platform::engine::Log::Error(fmt::format("#UI# {}: {}; the state goes on without it.", TypeName(), what));
}

} // namespace ui
