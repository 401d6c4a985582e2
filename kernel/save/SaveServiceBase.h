#pragma once

#include "kernel/save/ISaveEventListener.h"
#include "kernel/save/ISaveService.h"
#include "kernel/save/SaveController.h"
#include "platform/di/IInjectable.h"

#include <memory>
#include <string>

namespace server {
class UserModel;
}

namespace kernel {

class SaveCoreAdapter;
class SaveSettings;

// The save service's logic, over the model base; SaveService<T> supplies the typed model work.
// Main thread only.
class SaveServiceBase : public ISaveService, public ISaveEventListener, public platform::di::IInjectable {
public:
    static platform::di::NeedList Needs();
    platform::di::NeedList GetNeeds() const override { return Needs(); }
    void Inject(platform::di::Container& container) override;

    void Initialize() override;
    void Dispose() override;
    void Load(std::shared_ptr<ISaveDataEventListener> listener = nullptr) override;
    void Save(std::shared_ptr<ISaveDataEventListener> listener = nullptr) override;
    void ForceSaveInRemote(std::shared_ptr<ISaveDataEventListener> listener = nullptr) override;
    std::shared_ptr<GamePersistentModelBase> PersistentModelBase() const override { return PersistentModel; }

    void OnLocalSaveSuccess() override;
    void OnLocalLoadSuccess(const std::string& dataLoaded) override;
    void OnLocalSaveError(const std::string& error) override;
    void OnLocalLoadError(const std::string& error) override;
    void OnRemoteSaveSuccess() override;
    void OnRemoteLoadSuccess(const std::string& dataLoaded) override;
    void OnRemoteSaveError(const std::string& error) override;
    void OnRemoteLoadError(const std::string& error) override;
    void OnS3LoadSuccess(const std::string& dataLoaded) override;
    void OnS3LoadError(const std::string& error) override;

    const std::string& LocalSaveFilePath() const { return _localSaveFilePath; }
    // Whether saves are held back because the server's copy could not be loaded over the empty model.
    bool IsSaveWithheld() const { return _withheldRemoteTime != 0; }

    std::shared_ptr<GamePersistentModelBase> PersistentModel;

protected:
    struct Read {
        std::shared_ptr<GamePersistentModelBase> model;
        bool complete = false;
        std::string error;
        // Parts or entries of the text were left out.
        bool dropped = false;
    };
    virtual std::shared_ptr<GamePersistentModelBase> CreateNewModel() = 0;
    virtual std::shared_ptr<GamePersistentModelBase> GenerateModel() = 0;
    virtual std::string SerializeModel(const GamePersistentModelBase& model) = 0;
    virtual Read DeserializeText(const std::string& text) = 0;

    std::shared_ptr<SaveSettings> _settings;
    std::shared_ptr<SaveCoreAdapter> _saveAdapter;
    std::shared_ptr<server::UserModel> _userModel;

private:
    void SaveWith(std::shared_ptr<ISaveDataEventListener> listener, bool forceRemote);
    void SelectBestSaveModel(const std::shared_ptr<GamePersistentModelBase>& read);
    std::int64_t RemoteTime() const;
    void LocalLoadFailed();
    void TryS3Load();
    void TryRemoteLoad();
    void LoadFinished(GamePersistentModelBase& read);
    void LoadFailed();
    std::shared_ptr<ISaveDataEventListener> Listener() const { return _listener.lock(); }

    std::string _localSaveFilePath;
    std::shared_ptr<SaveController> _saveController;
    std::weak_ptr<ISaveDataEventListener> _listener;
    // The model from Initialize, which counts as none when a read copy is compared with it.
    bool _placeholder = false;
    std::int64_t _withheldRemoteTime = 0;
    // The text of a copy that was read with parts left out: kept aside before the run's first save
    // replaces it, so what could not be read is not lost.
    std::string _unreadableText;
    void KeepAsideIfDropped(const Read& read, const std::string& text);
    void WriteUnreadableCopy();
};

} // namespace kernel
