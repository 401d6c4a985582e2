/*
 * Interface for storing a save and loading it from three sources; nothing is returned, and
 * SaveController reports outcomes to an ISaveEventListener.
 */
#pragma once

#include <string>

namespace kernel {

class ISaveController {
public:
    virtual ~ISaveController() = default;
    virtual void Save(const std::string& content, const std::string& filePath, const std::string& dataName,
                      bool forceRemoteSave = false) = 0;
    virtual void LoadLocal(const std::string& filePath) = 0;
    virtual void LoadRemote(const std::string& dataName) = 0;
    virtual void LoadS3(const std::string& dataName) = 0;
};

} // namespace kernel
