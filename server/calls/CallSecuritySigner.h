/*
 * Offers request signing and checking behind the ISecuritySigner interface. The settings come
 * either from the container through Inject or straight from the constructor, and the signing
 * methods read them when called.
 */
#pragma once

#include "platform/di/IInjectable.h"
#include "server/calls/ISecuritySigner.h"

#include <memory>

namespace server {

// A forward declaration is enough here, because a shared_ptr member may point to an incomplete
// type.
class CoreServerSettings;

// The request signer, over the secret of the server settings.
class CallSecuritySigner final : public ISecuritySigner, public platform::di::IInjectable {
public:
    using Interfaces = platform::di::TypeList<ISecuritySigner>;

    CallSecuritySigner() = default;
    // Makes a signer usable without a container; a later Inject would replace these settings.
    explicit CallSecuritySigner(std::shared_ptr<CoreServerSettings> settings) : _settings(std::move(settings)) {}

    static platform::di::NeedList Needs();
    platform::di::NeedList GetNeeds() const override { return Needs(); }
    void Inject(platform::di::Container& container) override;

    std::string Sign(std::string_view text) override;
    void SignInto(std::string_view text, std::string& out) override;
    bool Check(std::string_view text, std::string_view signature) override;
    std::string Md5(std::string_view text) override;

private:
    std::shared_ptr<CoreServerSettings> _settings;
};

} // namespace server
