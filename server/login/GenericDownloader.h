/*
 * Declares the downloader that scene objects carry and other code reaches through
 * IGenericDownloader. The transport arrives by injection or by SetHttpClient, and may be absent.
 * Downloads run at the same time share that transport and one drain hook.
 */
#pragma once

#include "platform/di/IInjectable.h"
#include "platform/di/TypeInfo.h"
#include "platform/engine/Component.h"
#include "platform/engine/Routine.h"
#include "platform/json/FieldList.h"
#include "server/login/HttpDrainHook.h"
#include "server/login/IGenericDownloader.h"

#include <memory>

namespace platform::net {
class IHttpClient;
}

namespace server {

// The text downloader as a scene component: each download is a routine of the component.
class GenericDownloader : public platform::engine::Component,
                          public IGenericDownloader,
                          public platform::di::IInjectable {
public:
    using Interfaces = platform::di::TypeList<IGenericDownloader>;

    static platform::di::NeedList Needs();
    platform::di::NeedList GetNeeds() const override { return Needs(); }
    void Inject(platform::di::Container& container) override;
    // Call it before the first download: the drain hook stays with the first client it was given
    // until it is released.
    void SetHttpClient(std::shared_ptr<platform::net::IHttpClient> http) { _http = std::move(http); }

    void InitEngine() override {}
    void StopEngine() override;
    void DownloadText(const std::string& url, std::int32_t retries, float seconds, OnText onOk,
                      OnCode onFail) override;

    void OnDestroy() override;

    static void JsonFields(platform::json::FieldList<GenericDownloader>&) {}

private:
    platform::engine::Routine Download(std::string url, std::int32_t retries, OnText onOk, OnCode onFail);

    std::shared_ptr<platform::net::IHttpClient> _http;
    // Gives up its frame hook in OnDestroy and again in its own destructor; the second release
    // finds no id and does nothing.
    HttpDrainHook _drain;
};

} // namespace server
