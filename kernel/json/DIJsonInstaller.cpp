/*
 * Requests for IJsonSystem share one JsonSystem, whose constructor takes a converter, so that
 * converter needs its own binding.
 */
#include "kernel/json/DIJsonInstaller.h"

#include "coresystems/clans/IClanMember.h"
#include "kernel/json/JsonSystem.h"
#include "platform/di/Container.h"

namespace kernel {

void DIJsonInstaller::InstallBindings(platform::di::Container& container)
{
    container.Bind<IJsonSystem>()
        .To<JsonSystem>()
        .AsSingle()
        .WithConstructor<IJsonCreationConverter<coresystems::IClanMember>>();
}

} // namespace kernel
