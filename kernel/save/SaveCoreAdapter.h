#pragma once

#include "kernel/save/SaveController.h"
#include "kernel/save/eSaveEncodeType.h"
#include "platform/di/IInjectable.h"

#include <memory>
#include <string>

namespace kernel {

class SaveKeyConfig;

// Builds the save controller from the remote service, the time reader and the save service.
class SaveCoreAdapter final : public platform::di::IInjectable {
public:
    SaveCoreAdapter() = default;
    SaveCoreAdapter(std::shared_ptr<ISaveRemoteService> remote, std::shared_ptr<ISaveTimeReader> timeReader,
                    std::weak_ptr<ISaveEventListener> listener, std::shared_ptr<SaveKeyConfig> keys);

    static platform::di::NeedList Needs();
    platform::di::NeedList GetNeeds() const override { return Needs(); }
    void Inject(platform::di::Container& container) override;

    std::shared_ptr<SaveController> GetSaveController(eSaveEncodeType localSaveEncode, std::int32_t minServerDelay,
                                                      const std::string& encodePassword = {});
    std::shared_ptr<ISaveDataEncoder> GetEncoder(eSaveEncodeType localSaveEncode, const std::string& password);

    // The key text and salt (read from the configuration on first use when none was bound).
    const SaveKeyConfig& Keys();

private:
    std::shared_ptr<ISaveRemoteService> _remoteSaveHandler;
    std::shared_ptr<ISaveTimeReader> _saveTimeReader;
    std::weak_ptr<ISaveEventListener> _saveEventListener;
    std::shared_ptr<SaveKeyConfig> _keys;
    // The save service is resolved when the controller is built: it holds this adapter itself.
    std::weak_ptr<platform::di::Container> _container;
};

} // namespace kernel
