#include "platform/sdk/SdkCallLog.h"

#include "platform/engine/Application.h"

#include <cerrno>
#include <filesystem>

#include <fcntl.h>
#include <sys/uio.h>
#include <unistd.h>

namespace platform::sdk {

namespace {
std::mutex& FolderMutex()
{
    static std::mutex m;
    return m;
}
std::string& FolderOverride()
{
    static std::string folder;
    return folder;
}
// The folder lines go under: the one set, else the application's data folder; empty for none.
// Called under FolderMutex.
const std::string& SdkCallLogFolder()
{
    const std::string& folder = FolderOverride();
    if (!folder.empty()) return folder;
    static const std::string kNone;
    auto* app = platform::engine::Application::TryCurrent();
    return app == nullptr ? kNone : app->Facts().persistentDataPath;
}
std::string SdkCallLogFileIn(const std::string& folder, const std::string& clientName)
{
    return folder.empty() ? std::string() : (std::filesystem::path(folder) / "sdk" / (clientName + ".log")).string();
}
} // namespace

SdkCallLog::SdkCallLog(std::string clientName) : _clientName(std::move(clientName)) {}

void SdkCallLog::SetFolder(std::string folder)
{
    std::lock_guard lock(FolderMutex());
    FolderOverride() = std::move(folder);
}

std::string SdkCallLog::FilePath() const
{
    std::lock_guard lock(FolderMutex());
    return SdkCallLogFileIn(SdkCallLogFolder(), _clientName);
}

const std::string& SdkCallLog::CurrentFile()
{
    // Called under _mutex. The folder is compared in place: a line logged into the same folder as the
    // last one builds no path.
    std::lock_guard lock(FolderMutex());
    const std::string& folder = SdkCallLogFolder();
    if (folder != _fileFolder) {
        _fileFolder = folder;
        _file = SdkCallLogFileIn(folder, _clientName);
    }
    return _file;
}

void SdkCallLog::Add(std::string line)
{
    std::lock_guard lock(_mutex);
    WriteToFile(_calls.Add(line));
}

void SdkCallLog::WriteToFile(std::string_view line)
{
    if (const std::string& path = CurrentFile(); !path.empty()) {
        // Opened for each line, so a folder removed and made again meanwhile gets the line all the same.
        int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
        if (fd < 0 && errno == ENOENT) {
            std::error_code ec;
            std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
            fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
        }
        if (fd >= 0) {
            char newline = '\n';
            iovec parts[2] = {{const_cast<char*>(line.data()), line.size()}, {&newline, 1}};
            [[maybe_unused]] const ssize_t written = ::writev(fd, parts, 2);
            ::close(fd);
        }
    }
}

std::vector<std::string> SdkCallLog::Calls() const
{
    std::lock_guard lock(_mutex);
    return _calls.Lines();
}

bool SdkCallLog::Has(std::string_view prefix) const
{
    std::lock_guard lock(_mutex);
    for (std::size_t i = 0; i < _calls.size(); ++i)
        if (_calls[i].rfind(prefix, 0) == 0) return true;
    return false;
}

void SdkCallLog::Clear()
{
    std::lock_guard lock(_mutex);
    _calls.Clear();
}

std::string SdkCallLog::Mask(std::string_view secret)
{
    if (secret.empty()) return "(empty)";
    const std::size_t shown = secret.size() > 4 ? 2 : 0;
    return std::string(secret.substr(0, shown)) + "***(" + std::to_string(secret.size()) + ")";
}

} // namespace platform::sdk
