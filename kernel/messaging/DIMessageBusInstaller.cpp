/*
 * Registers the local bus, an object that disposes it, and the controller that adds a global bus.
 * All three are single instances made without waiting for a first request, and the last two
 * receive the bus from the first binding.
 */
#include "kernel/messaging/DIMessageBusInstaller.h"

#include "kernel/messaging/MessageBus.h"
#include "kernel/messaging/MessageBusController.h"
#include "platform/di/Container.h"
#include "platform/di/IDisposable.h"

namespace kernel {

namespace {
// Lets the container end the local bus at teardown through the disposable interface.
class MessageBusDisposal final : public platform::di::IDisposable {
public:
    using Interfaces = platform::di::TypeList<platform::di::IDisposable>;
    explicit MessageBusDisposal(std::shared_ptr<MessageBus> bus) : _bus(std::move(bus)) {}
    void Dispose() override
    {
        // The controller shares this bus and may have disposed it already, so a finished bus is
        // left alone.
        if (_bus && !_bus->IsDisposed()) _bus->Dispose();
    }

private:
    std::shared_ptr<MessageBus> _bus;
};
} // namespace

void DIMessageBusInstaller::InstallBindings(platform::di::Container& container)
{
    container.Bind<MessageBus, IMessageBus>().To<MessageBus>().AsSingle().NonLazy();
    container.Bind<MessageBusDisposal, platform::di::IDisposable>()
        .To<MessageBusDisposal>()
        .AsSingle()
        .NonLazy()
        .WithConstructor<MessageBus>();
    // Asks for the bus by its interface, which the first binding ties to the same single instance.
    container.Bind<IMessageBusGlobalSubscriber>()
        .To<MessageBusController>()
        .AsSingle()
        .NonLazy()
        .WithConstructor<IMessageBus>();
}

} // namespace kernel
