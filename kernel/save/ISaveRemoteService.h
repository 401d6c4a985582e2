#pragma once

#include <functional>
#include <string>

namespace kernel {

// The server's copy of the save: upload, download by server call, download from the static storage.
class ISaveRemoteService {
public:
    using Done = std::function<void()>;
    using Loaded = std::function<void(const std::string&)>;
    using Failed = std::function<void(const std::string&)>;

    virtual ~ISaveRemoteService() = default;
    virtual void Save(const std::string& dataName, const std::string& contentToSave, Done onSaveSuccessFull,
                      Failed onSaveError) = 0;
    virtual void LoadServerCall(const std::string& dataName, Loaded onLoadSuccessFull, Failed onLoadError) = 0;
    virtual void LoadWebRequest(const std::string& dataName, Loaded onLoadSuccess, Failed onLoadError) = 0;
};

} // namespace kernel
