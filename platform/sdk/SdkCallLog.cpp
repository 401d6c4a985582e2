#include "platform/sdk/SdkCallLog.h"

#include "platform/engine/Application.h"

#include <filesystem>
#include <fstream>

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
} // namespace

SdkCallLog::SdkCallLog(std::string clientName) : _clientName(std::move(clientName)) {}

void SdkCallLog::SetFolder(std::string folder)
{
    std::lock_guard lock(FolderMutex());
    FolderOverride() = std::move(folder);
}

std::string SdkCallLog::FilePath() const
{
    std::string folder;
    {
        std::lock_guard lock(FolderMutex());
        folder = FolderOverride();
    }
    if (folder.empty()) {
        auto* app = platform::engine::Application::TryCurrent();
        if (app == nullptr || app->Facts().persistentDataPath.empty()) return {};
        folder = app->Facts().persistentDataPath;
    }
    return (std::filesystem::path(folder) / "sdk" / (_clientName + ".log")).string();
}

void SdkCallLog::Add(std::string line)
{
    const std::string path = FilePath();
    std::lock_guard lock(_mutex);
    if (!path.empty()) {
        std::error_code ec;
        std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
        std::ofstream out(path, std::ios::app);
        if (out) out << line << '\n';
    }
    _calls.push_back(std::move(line));
}

std::vector<std::string> SdkCallLog::Calls() const
{
    std::lock_guard lock(_mutex);
    return _calls;
}

bool SdkCallLog::Has(std::string_view prefix) const
{
    std::lock_guard lock(_mutex);
    for (const auto& line : _calls)
        if (line.rfind(prefix, 0) == 0) return true;
    return false;
}

void SdkCallLog::Clear()
{
    std::lock_guard lock(_mutex);
    _calls.clear();
}

std::string SdkCallLog::Mask(std::string_view secret)
{
    if (secret.empty()) return "(empty)";
    const std::size_t shown = secret.size() > 4 ? 2 : 0;
    return std::string(secret.substr(0, shown)) + "***(" + std::to_string(secret.size()) + ")";
}

} // namespace platform::sdk
