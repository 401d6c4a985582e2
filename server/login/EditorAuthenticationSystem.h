#pragma once

#include "server/login/IAuthenticationSystem.h"

#include <string>

namespace server {

// The editor's sign-in: it succeeds at once with a fixed id only when forced, which nothing here does,
// so it always fails.
class EditorAuthenticationSystem : public IAuthenticationSystem {
public:
    static constexpr const char* kNotForcedError = "Force user social is false, so authentication error";

    std::string SocialNetworkName() const override { return "Editor"; }
    void Authenticate(Callback onSucceed, Callback onError) override;
    bool IsAuthenticated() override { return _forceEditorSocial && _authenticated; }
    std::string GetUserId() override { return IsAuthenticated() ? _forcedEditorSocialUserId : std::string(); }
    void SignOff() override { _authenticated = false; }

    std::string _forcedEditorSocialUserId = "forcedSocialUserId000001";
    bool _forceEditorSocial = false;
    bool _authenticated = false;

private:
    Callback _onAuthenticationSucceed;
    Callback _onAuthenticationError;
};

} // namespace server
