#pragma once

#include "platform/di/TypeInfo.h"
#include "server/support/IHelpProviderService.h"

#include <memory>
#include <stdexcept>

namespace server::support {

// Forwards the menus' requests to the support provider.
class HelpshiftSystem final : public IHelpSystem {
public:
    using Interfaces = platform::di::TypeList<IHelpSystem>;
    explicit HelpshiftSystem(std::shared_ptr<IHelpProviderService> provider) : _provider(std::move(provider)) {}
    void ShowConversation() override { _provider->ShowConversation(); }
    void ShowFAQS() override { _provider->ShowFAQS(); }

private:
    std::shared_ptr<IHelpProviderService> _provider;
};

// A provider that is never bound here: every screen fails.
class DummyProviderService final : public IHelpProviderService {
public:
    void ShowConversation() override { throw std::logic_error("ShowConversation is not implemented"); }
    void ShowFAQS() override { throw std::logic_error("ShowFAQS is not implemented"); }
};

} // namespace server::support
