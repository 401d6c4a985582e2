/*
 * Binds IDialogService to a single DialogService built with the static popup handle, which must be
 * set before InstallBindings reads it.
 */
#include "ui/dialog/DialogGameInstaller.h"

#include "platform/di/Container.h"
#include "ui/dialog/DialogService.h"

namespace ui {

platform::engine::Handle<DialogPopup> DialogGameInstaller::dialogPopup;

void DialogGameInstaller::InstallBindings(platform::di::Container& container)
{
    container.Bind<IDialogService>().To<DialogService>().WithArguments(dialogPopup).AsSingle().NonLazy();
}

} // namespace ui
