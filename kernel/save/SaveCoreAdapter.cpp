/*
 * Assembles a SaveController from an encoder, the remote service, the time reader and the
 * listener, whether these parts came through the constructor or from a container. Inject fetches
 * the shared services at once, but the listener is looked up only when a controller is requested.
 * GetSaveController goes through GetEncoder, which needs the salt from Keys only for AES.
 */
#include "kernel/save/SaveCoreAdapter.h"

#include "kernel/save/AESDataEncoder.h"
#include "kernel/save/PlainDataEncoder.h"
#include "kernel/save/SaveKeyConfig.h"
#include "platform/di/Container.h"

namespace kernel {

SaveCoreAdapter::SaveCoreAdapter(std::shared_ptr<ISaveRemoteService> remote, std::shared_ptr<ISaveTimeReader> timeReader,
                                 std::weak_ptr<ISaveEventListener> listener, std::shared_ptr<SaveKeyConfig> keys)
    : _remoteSaveHandler(std::move(remote)),
      _saveTimeReader(std::move(timeReader)),
      _saveEventListener(std::move(listener)),
      _keys(std::move(keys))
{
}

platform::di::NeedList SaveCoreAdapter::Needs()
{
    return {platform::di::Need::Of<ISaveRemoteService>(), platform::di::Need::Of<ISaveTimeReader>(),
            platform::di::Need::Optional<SaveKeyConfig>()};
}

void SaveCoreAdapter::Inject(platform::di::Container& container)
{
    _remoteSaveHandler = container.Resolve<ISaveRemoteService>();
    _saveTimeReader = container.Resolve<ISaveTimeReader>();
    _keys = container.TryResolve<SaveKeyConfig>();
    // Held weakly so that the adapter does not keep the container alive; once it is gone,
    // GetSaveController skips the lookup.
    _container = container.weak_from_this();
}

std::shared_ptr<SaveController> SaveCoreAdapter::GetSaveController(eSaveEncodeType localSaveEncode,
                                                                   std::int32_t minServerDelay,
                                                                   const std::string& encodePassword)
{
    // A live listener from the constructor is kept. An unset weak pointer also counts as expired,
    // so an injected adapter asks the container here.
    if (_saveEventListener.expired())
        if (auto c = _container.lock()) _saveEventListener = c->TryResolve<ISaveEventListener>();
    return std::make_shared<SaveController>(GetEncoder(localSaveEncode, encodePassword), _saveEventListener,
                                            _remoteSaveHandler, _saveTimeReader, minServerDelay);
}

std::shared_ptr<ISaveDataEncoder> SaveCoreAdapter::GetEncoder(eSaveEncodeType localSaveEncode, const std::string& password)
{
    // Every type but AESEncryption gets the plain encoder, and the password is then unused.
    if (localSaveEncode != eSaveEncodeType::AESEncryption) return std::make_shared<PlainDataEncoder>();
    return std::make_shared<AESDataEncoder>(password, Keys().salt);
}

const SaveKeyConfig& SaveCoreAdapter::Keys()
{
    // Loaded at most once. The dereference below relies on the loader returning an object even
    // when its values are missing.
    if (!_keys) _keys = SaveKeyConfig::LoadForCurrentApplication();
    return *_keys;
}

} // namespace kernel
