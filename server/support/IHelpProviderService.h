#pragma once

namespace server::support {

// The support screens. Operations in slot order.
class IHelpProviderService {
public:
    virtual ~IHelpProviderService() = default;
    virtual void ShowConversation() = 0;
    virtual void ShowFAQS() = 0;
};

// The menus' port to the support screens; same operations.
class IHelpSystem {
public:
    virtual ~IHelpSystem() = default;
    virtual void ShowConversation() = 0;
    virtual void ShowFAQS() = 0;
};

} // namespace server::support
