/*
 * Keeps each address both in a list and in the call log; Clear empties the two together so they
 * agree.
 */
#include "platform/sdk/StorePageOpener.h"

namespace platform::sdk {

std::shared_ptr<StorePageOpener> StorePageOpener::Shared()
{
    static auto shared = std::make_shared<StorePageOpener>();
    return shared;
}

void StorePageOpener::OpenURL(const std::string& url)
{
    _opened.push_back(url);
    _log.Add("OpenURL " + url);
}

void StorePageOpener::Clear()
{
    _opened.clear();
    _log.Clear();
}

} // namespace platform::sdk
