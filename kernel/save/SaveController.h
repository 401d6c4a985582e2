#pragma once

#include "kernel/save/ISaveController.h"
#include "kernel/save/ISaveDataEncoder.h"
#include "kernel/save/ISaveEventListener.h"
#include "kernel/save/ISaveRemoteService.h"
#include "kernel/save/ISaveTimeReader.h"

#include <cstdint>
#include <memory>
#include <string>

namespace kernel {

// Writes and reads the local file and drives the remote copy; outcomes go to the save service.
// Late outcomes (uploads, downloads) are dropped once the controller is gone.
class SaveController final : public ISaveController, public std::enable_shared_from_this<SaveController> {
public:
    static constexpr const char* PLAYER_PREF_SAVE_KEY = "LAST_SERVER_SAVE_TIME";

    SaveController(std::shared_ptr<ISaveDataEncoder> localSaveEncoder, std::weak_ptr<ISaveEventListener> listener,
                   std::shared_ptr<ISaveRemoteService> remoteSaveHandler, std::shared_ptr<ISaveTimeReader> saveTimeReader,
                   std::int32_t minServerDelay);

    void Save(const std::string& content, const std::string& filePath, const std::string& dataName,
              bool forceRemoteSave = false) override;
    void LoadLocal(const std::string& filePath) override;
    void LoadRemote(const std::string& dataName) override;
    void LoadS3(const std::string& dataName) override;

    // The preference of the last successful upload's time (0 when absent or no application runs).
    std::int32_t LastServerSaveTime() const;
    void SetLastServerSaveTime(std::int32_t value);

    // Moves an existing file that could not be read to <path>.unreadable (replacing an older one),
    // with an error line naming the reason.
    static void SetAsideUnreadable(const std::string& path, const std::string& reason);

private:
    std::shared_ptr<ISaveEventListener> Listener() const { return _saveEventListener.lock(); }

    std::shared_ptr<ISaveDataEncoder> _localSaveEncoder;
    std::weak_ptr<ISaveEventListener> _saveEventListener;
    std::shared_ptr<ISaveRemoteService> _remoteSaveHandler;
    std::shared_ptr<ISaveTimeReader> _saveTimeReader;
    std::int32_t _minServerDelay;
};

} // namespace kernel
