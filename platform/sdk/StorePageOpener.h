#pragma once

#include "platform/sdk/SdkCallLog.h"

#include <memory>
#include <string>
#include <vector>

namespace platform::sdk {

// Stand-in for the system's browser or store app: it opens nothing and records each address it is given.
class StorePageOpener {
public:
    StorePageOpener() : _log("StorePage") {}
    static std::shared_ptr<StorePageOpener> Shared();

    void OpenURL(const std::string& url);

    const std::vector<std::string>& Opened() const { return _opened; }
    const SdkCallLog& Log() const { return _log; }
    void Clear();

private:
    SdkCallLog _log;
    std::vector<std::string> _opened;
};

} // namespace platform::sdk
