/*
 * Completes a sign-in inside the call itself: one of the two callbacks, if set, has run by the
 * time Authenticate returns.
 */
#include "server/login/EditorAuthenticationSystem.h"

#include "platform/engine/Log.h"
#include "server/login/AuthenticationPreferences.h"

namespace server {

void EditorAuthenticationSystem::Authenticate(Callback onSucceed, Callback onError)
{
    _onAuthenticationSucceed = std::move(onSucceed);
    _onAuthenticationError = std::move(onError);
    // Set before the callbacks run, so a success handler that asks IsAuthenticated or GetUserId
    // already sees the signed-in state.
    _authenticated = _forceEditorSocial;
    if (_forceEditorSocial) {
        AuthenticationPreferences::Set(AuthenticationPreferences::HasBeenAuthenticated, true);
        if (_onAuthenticationSucceed) _onAuthenticationSucceed(_forcedEditorSocialUserId);
        return;
    }
    platform::engine::Log::Warning(kNotForcedError);
    if (_onAuthenticationError) _onAuthenticationError(kNotForcedError);
}

} // namespace server
