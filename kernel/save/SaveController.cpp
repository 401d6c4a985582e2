/*
 * Writes the encoded save to a local file, uploads the text when enough time has passed, and loads
 * it from the file or through the remote service. Each outcome goes to the listener if it still
 * exists. The time of the last successful upload lives in the application's preferences, so the
 * upload delay carries over between controllers.
 */
#include "kernel/save/SaveController.h"

#include "platform/engine/Application.h"
#include "platform/engine/FileUtil.h"
#include "platform/engine/Log.h"
#include "platform/engine/Preferences.h"

namespace kernel {

using platform::engine::FileUtil;
using platform::engine::Log;

namespace {
const char* kSaveException = "#Save# Exception thrown while trying to save. Exception Message: ";
const char* kLoadException = "#Save# Exception thrown while trying to load. Exception Message: ";
} // namespace

// The remote service and the time reader may be null for local use; LoadRemote and LoadS3 need the
// service.
SaveController::SaveController(std::shared_ptr<ISaveDataEncoder> localSaveEncoder,
                               std::weak_ptr<ISaveEventListener> listener,
                               std::shared_ptr<ISaveRemoteService> remoteSaveHandler,
                               std::shared_ptr<ISaveTimeReader> saveTimeReader, std::int32_t minServerDelay)
    : _localSaveEncoder(std::move(localSaveEncoder)),
      _saveEventListener(std::move(listener)),
      _remoteSaveHandler(std::move(remoteSaveHandler)),
      _saveTimeReader(std::move(saveTimeReader)),
      _minServerDelay(minServerDelay)
{
}

// 0 when nothing is stored or no application runs, which makes the first save look long overdue
// for upload.
std::int32_t SaveController::LastServerSaveTime() const
{
    auto* app = platform::engine::Application::TryCurrent();
    return app ? app->Prefs().GetInt(PLAYER_PREF_SAVE_KEY, 0) : 0;
}

void SaveController::SetLastServerSaveTime(std::int32_t value)
{
    if (auto* app = platform::engine::Application::TryCurrent()) app->Prefs().SetInt(PLAYER_PREF_SAVE_KEY, value);
}

void SaveController::Save(const std::string& content, const std::string& filePath, const std::string& dataName,
                          bool forceRemoteSave)
{
    auto encoded = _localSaveEncoder->EncodeData(content);
    if (!encoded) {
        // An encoder failure ends this save, upload check included.
        if (auto l = Listener()) l->OnLocalSaveError(kSaveException + encoded.error);
        return;
    }

    std::string error;
    bool written = true;
    // An existing file implies its folder, so folders are made only for a new one. If that fails,
    // the write is skipped and its error is the one reported.
    if (!FileUtil::Exists(filePath)) written = FileUtil::CreateFolders(FileUtil::FolderOf(filePath), error);
    if (written) written = FileUtil::ReplaceAtomically(filePath, *encoded, error);
    if (auto l = Listener()) {
        if (written)
            l->OnLocalSaveSuccess();
        else
            l->OnLocalSaveError(kSaveException + error);
    }

    // Also reached after a failed local write, so the upload can still go ahead.
    if (!_remoteSaveHandler || !_saveTimeReader) return;
    // Widened to 64 bits so that the subtraction below cannot overflow.
    const std::int64_t now = _saveTimeReader->GetCurrentTimestamp();
    const std::int64_t last = LastServerSaveTime();
    // Strictly greater: with a delay of 300 and a last upload at 1000, a save at 1300 stays local
    // and one at 1301 is uploaded.
    if (now - last > _minServerDelay || forceRemoteSave) {
        // The answer may come after the controller is gone, and then does nothing. This needs a
        // controller owned by a shared_ptr; otherwise the results would be lost.
        std::weak_ptr<SaveController> self = weak_from_this();
        // Sends the plain content, not the bytes encoded for the local file.
        _remoteSaveHandler->Save(
            dataName, content,
            [self] {
                auto c = self.lock();
                if (!c) return;
                // Counts from the answer, not from the request: sent at 1000 and answered at 1004
                // stores 1004. A failed upload leaves the old time, so the next save may try
                // again.
                c->SetLastServerSaveTime(c->_saveTimeReader->GetCurrentTimestamp());
                if (auto l = c->Listener()) l->OnRemoteSaveSuccess();
            },
            [self](const std::string& why) {
                auto c = self.lock();
                if (!c) return;
                if (auto l = c->Listener()) l->OnRemoteSaveError(why);
            });
    }
}

// Moves the file out of the way so that the next save to this path does not replace it. A failed
// rename is only logged.
void SaveController::SetAsideUnreadable(const std::string& path, const std::string& reason)
{
    const std::string aside = path + ".unreadable";
    Log::Error("#Save# Local save file " + path + " could not be read: " + reason + ". Kept as " + aside);
    std::string error;
    if (!FileUtil::Rename(path, aside, error)) Log::Error("#Save# " + error);
}

void SaveController::LoadLocal(const std::string& filePath)
{
    FileUtil::Bytes bytes;
    std::string error;
    // A file that cannot be read from disk stays where it is; only one that fails to decode is set
    // aside.
    if (!FileUtil::ReadAllBytes(filePath, bytes, error)) {
        if (auto l = Listener()) l->OnLocalLoadError(kLoadException + error);
        return;
    }
    auto text = _localSaveEncoder->DecodeData(bytes);
    if (!text) {
        // Done before the listener hears of it, so a listener that saves at once does not
        // overwrite the unreadable file.
        SetAsideUnreadable(filePath, text.error);
        if (auto l = Listener()) l->OnLocalLoadError(kLoadException + text.error);
        return;
    }
    if (auto l = Listener()) l->OnLocalLoadSuccess(*text);
}

void SaveController::LoadRemote(const std::string& dataName)
{
    std::weak_ptr<SaveController> self = weak_from_this();
    _remoteSaveHandler->LoadServerCall(
        dataName,
        [self](const std::string& data) {
            if (auto c = self.lock())
                if (auto l = c->Listener()) l->OnRemoteLoadSuccess(data);
        },
        [self](const std::string& why) {
            if (auto c = self.lock())
                if (auto l = c->Listener()) l->OnRemoteLoadError(why);
        });
}

// Same path as LoadRemote, but through the service's web request and with the S3 callbacks, so the
// listener can tell the two sources apart.
void SaveController::LoadS3(const std::string& dataName)
{
    std::weak_ptr<SaveController> self = weak_from_this();
    _remoteSaveHandler->LoadWebRequest(
        dataName,
        [self](const std::string& data) {
            if (auto c = self.lock())
                if (auto l = c->Listener()) l->OnS3LoadSuccess(data);
        },
        [self](const std::string& why) {
            if (auto c = self.lock())
                if (auto l = c->Listener()) l->OnS3LoadError(why);
        });
}

} // namespace kernel
