/*
 * Decides which copy of the save the game goes on with and when a save may be written. Loading
 * runs as a chain of controller callbacks: the local file, then the static storage if the local
 * copy is unusable or older than the server's time, then the server call. Each complete read goes
 * through SelectBestSaveModel, and the listener hears of the load once the chain ends. Initialize
 * must come first, as it builds the controller and an empty placeholder model whose flag steers
 * both the selection and the withholding of saves.
 */
#include "kernel/save/SaveServiceBase.h"

#include "kernel/save/SaveCoreAdapter.h"
#include "kernel/save/SaveKeyConfig.h"
#include "kernel/save/SaveSettings.h"
#include "platform/di/Container.h"
#include "platform/engine/Application.h"
#include "platform/engine/FileUtil.h"
#include "platform/engine/Log.h"
#include "server/UserModel.h"

namespace kernel {

using platform::engine::Log;

platform::di::NeedList SaveServiceBase::Needs()
{
    return {platform::di::Need::Of<SaveSettings>(), platform::di::Need::Of<SaveCoreAdapter>(),
            platform::di::Need::Of<server::UserModel>()};
}

void SaveServiceBase::Inject(platform::di::Container& container)
{
    _settings = container.Resolve<SaveSettings>();
    _saveAdapter = container.Resolve<SaveCoreAdapter>();
    _userModel = container.Resolve<server::UserModel>();
}

void SaveServiceBase::Initialize()
{
    PersistentModel = CreateNewModel();
    // Marks the model as standing for no real progress: any complete read replaces it whatever its
    // timestamp, and a failed load may then withhold saves.
    _placeholder = true;
    _withheldRemoteTime = 0;
    _unreadableText.clear();
    _saveController =
        _saveAdapter->GetSaveController(eSaveEncodeType::AESEncryption, _settings->minSecondsBetweenRemoteSaves,
                                        _saveAdapter->Keys().keyText);
    std::string folder;
    if (auto* app = platform::engine::Application::TryCurrent()) folder = app->Facts().persistentDataPath;
    // The two parts are joined as they are, so a separator has to come from one of them.
    _localSaveFilePath = folder + _settings->localSaveFilePath;
}

// From here on Load and Save report failure to their listener until Initialize builds a new
// controller.
void SaveServiceBase::Dispose() { _saveController.reset(); }

void SaveServiceBase::Load(std::shared_ptr<ISaveDataEventListener> listener)
{
    _listener = listener;
    if (!_saveController) {
        Log::Error("#Save# Load before Initialize");
        if (listener) listener->OnSaveDataLoadFailed();
        return;
    }
    _saveController->LoadLocal(_localSaveFilePath);
}

void SaveServiceBase::Save(std::shared_ptr<ISaveDataEventListener> listener) { SaveWith(std::move(listener), false); }

void SaveServiceBase::ForceSaveInRemote(std::shared_ptr<ISaveDataEventListener> listener)
{
    SaveWith(std::move(listener), true);
}

// Checks run from cheapest to last resort: no controller, saves withheld, then no text to write.
// Each one reports a failed save and returns before a file or the server is touched.
void SaveServiceBase::SaveWith(std::shared_ptr<ISaveDataEventListener> listener, bool forceRemote)
{
    _listener = listener;
    if (!_saveController) {
        Log::Error("#Save# Save before Initialize");
        if (listener) listener->OnSaveDataSaveFailed();
        return;
    }
    if (_withheldRemoteTime != 0) {
        // Saving the empty model would overwrite the server's good copy and then outrank it locally.
        Log::Error("#Save# Save withheld: the server holds a copy from " + std::to_string(_withheldRemoteTime) +
                   " that could not be loaded.");
        if (listener) listener->OnSaveDataSaveFailed();
        return;
    }
    auto model = GenerateModel();
    // When the game generates no model, the current one is kept and saved again, and the
    // placeholder flag stays as it was.
    if (model) {
        PersistentModel = model;
        _placeholder = false;
    }
    std::string text = PersistentModel ? SerializeModel(*PersistentModel) : std::string();
    if (text.empty()) {
        // Nothing is written over the good file or the server copy.
        OnLocalSaveError("empty save text");
        return;
    }
    // This goes before the save, while the text as it was read is still held, so that the left-out
    // parts are on disk before the main file is replaced.
    WriteUnreadableCopy();
    _saveController->Save(text, _localSaveFilePath, _settings->remoteSaveFilePath, forceRemote);
}

void SaveServiceBase::KeepAsideIfDropped(const Read& read, const std::string& text)
{
    // Only the copy that the game goes on with matters: its left-out parts are what the next save loses.
    if (read.complete && read.dropped && PersistentModel == read.model) _unreadableText = text;
}

void SaveServiceBase::WriteUnreadableCopy()
{
    if (_unreadableText.empty()) return;
    const std::string aside = _localSaveFilePath + ".unreadable";
    std::string error;
    const platform::engine::FileUtil::Bytes bytes(_unreadableText.begin(), _unreadableText.end());
    if (platform::engine::FileUtil::ReplaceAtomically(aside, bytes, error))
        Log::Warning("#Save# The save as read, with the parts that could not be read, is kept as " + aside);
    else
        Log::Error("#Save# The save as read could not be kept as " + aside + ": " + error);
    // Cleared after a failure too, so each kept text gets one attempt and later saves do not
    // repeat it.
    _unreadableText.clear();
}

void SaveServiceBase::SelectBestSaveModel(const std::shared_ptr<GamePersistentModelBase>& read)
{
    // Reaching this point means a copy was read completely, so saves are allowed again.
    _withheldRemoteTime = 0;
    if (!read) {
        if (!PersistentModel) {
            PersistentModel = CreateNewModel();
            _placeholder = true;
        }
        return;
    }
    // Only a strictly newer read replaces a real model: against a current timestamp of 100, a read
    // from 100 is ignored and one from 101 is taken. A placeholder gives way even to a read from
    // 50.
    if (!PersistentModel || _placeholder || read->timestamp > PersistentModel->timestamp) {
        PersistentModel = read;
        _placeholder = false;
    }
}

std::int64_t SaveServiceBase::RemoteTime() const { return _userModel ? _userModel->data_save_time : 0; }

void SaveServiceBase::LoadFinished(GamePersistentModelBase& read)
{
    if (auto l = Listener()) l->OnSaveDataLoadFinished(read);
}

void SaveServiceBase::LoadFailed()
{
    const std::int64_t remote = RemoteTime();
    // Saves are withheld only if nothing real was loaded while the server has a copy. With a local
    // model from 100 and a failed download from 200, the placeholder flag is already false and
    // saving goes on. With only the placeholder, 200 is stored and SaveWith refuses until a load
    // succeeds or Initialize runs.
    if (_placeholder && remote > 0) _withheldRemoteTime = remote;
    if (auto l = Listener()) l->OnSaveDataLoadFailed();
}

// --- save outcomes ---

void SaveServiceBase::OnLocalSaveSuccess()
{
    Log::Info("#Save# Saved save data to local file " + _localSaveFilePath);
    if (auto l = Listener()) l->OnSaveDataSaveFinished();
}

void SaveServiceBase::OnLocalSaveError(const std::string& error)
{
    Log::Error("Failed to save game to local file " + _localSaveFilePath + " with error " + error);
    if (auto l = Listener()) l->OnSaveDataSaveFailed();
}

void SaveServiceBase::OnRemoteSaveSuccess()
{
    Log::Info("#Save# Saved save data to remote server.");
    if (auto l = Listener()) l->OnSaveDataSaveFinished();
}

void SaveServiceBase::OnRemoteSaveError(const std::string&)
{
    if (auto l = Listener()) l->OnSaveDataSaveFailed();
}

// --- load chain ---

void SaveServiceBase::OnLocalLoadSuccess(const std::string& dataLoaded)
{
    // An incomplete read leaves PersistentModel untouched, so the placeholder or an earlier model
    // is what the remote steps compare against.
    Read read = DeserializeText(dataLoaded);
    if (!read.complete) {
        // A partly read copy must not outrank the server's copy.
        SaveController::SetAsideUnreadable(_localSaveFilePath, read.error);
        LocalLoadFailed();
        return;
    }
    SelectBestSaveModel(read.model);
    KeepAsideIfDropped(read, dataLoaded);
    Log::Info("#Save# Loaded save data from local file " + _localSaveFilePath);
    // A local model from 100 with a server time of 200 goes on to the download, and the listener
    // is told only when that ends. Equal times finish here without a download.
    if (PersistentModel->timestamp < RemoteTime()) {
        TryS3Load();
        return;
    }
    LoadFinished(*read.model);
}

void SaveServiceBase::OnLocalLoadError(const std::string&) { LocalLoadFailed(); }

void SaveServiceBase::LocalLoadFailed()
{
    // A local failure is not reported to the listener yet, because a remote copy may still be
    // loaded.
    Log::Warning("#Save# Local load failed. Trying to load from remote.");
    TryS3Load();
}

void SaveServiceBase::TryS3Load()
{
    const std::int64_t remote = RemoteTime();
    // Time 0 means the server has no copy. The error path then leads to TryRemoteLoad, which sees
    // the same 0 and ends in LoadFailed, so the listener gets a single failure.
    if (remote == 0) {
        OnS3LoadError("NO_S3_SAVE");
        return;
    }
    // The difference in seconds, with a missing model counted as 0: server 200 and model 150 give
    // 50 and a download. Equal times give 0 and still download, while a newer model gives a
    // negative value and ends the load as failed.
    const std::int64_t d = remote - (PersistentModel ? PersistentModel->timestamp : 0);
    if (d >= 0) {
        Log::Info("#Save# Remote save is newer than local save model by " + std::to_string(d) +
                  " seconds. Loading S3 save.");
        if (_saveController) _saveController->LoadS3(_settings->remoteSaveFilePath);
    } else {
        Log::Info("#Save# Remote save is older than local save by " + std::to_string(d) +
                  " seconds. Ignoring S3 load operation.");
        LoadFailed();
    }
}

void SaveServiceBase::OnS3LoadSuccess(const std::string& dataLoaded)
{
    Read read = DeserializeText(dataLoaded);
    // An incomplete copy from the storage is treated like a failed download: the server call is
    // tried next and the model in hand stays.
    if (!read.complete) {
        TryRemoteLoad();
        return;
    }
    SelectBestSaveModel(read.model);
    KeepAsideIfDropped(read, dataLoaded);
    Log::Info("#Save# Loaded save data from remote S3.");
    LoadFinished(*read.model);
}

void SaveServiceBase::OnS3LoadError(const std::string&) { TryRemoteLoad(); }

// Last source of the chain, reached after the storage failed or gave an incomplete copy. It
// repeats the time test on the current values, and from here each failure goes to LoadFailed
// instead of another source.
void SaveServiceBase::TryRemoteLoad()
{
    const std::int64_t remote = RemoteTime();
    if (remote == 0) {
        OnRemoteLoadError("NO_REMOTE_SAVE");
        return;
    }
    const std::int64_t d = remote - (PersistentModel ? PersistentModel->timestamp : 0);
    if (d >= 0) {
        Log::Info("#Save# Remote save is newer than local save model by " + std::to_string(d) +
                  " seconds. Loading remote save.");
        if (_saveController) _saveController->LoadRemote(_settings->remoteSaveFilePath);
    } else {
        Log::Info("#Save# Remote save is older than local save by " + std::to_string(d) +
                  " seconds. Ignoring remote load operation.");
        LoadFailed();
    }
}

void SaveServiceBase::OnRemoteLoadSuccess(const std::string& dataLoaded)
{
    Read read = DeserializeText(dataLoaded);
    // No source is left after this one, so an incomplete text ends the load with the reader's
    // error.
    if (!read.complete) {
        OnRemoteLoadError(read.error);
        return;
    }
    SelectBestSaveModel(read.model);
    KeepAsideIfDropped(read, dataLoaded);
    Log::Info("#Save# Loaded save data from remote server.");
    LoadFinished(*read.model);
}

void SaveServiceBase::OnRemoteLoadError(const std::string& error)
{
    Log::Warning("Remote load failed with error " + error);
    // Goes through LoadFailed rather than straight to the listener, since that is where saves get
    // withheld.
    LoadFailed();
}

} // namespace kernel
