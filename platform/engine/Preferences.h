#pragma once

#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace platform::engine {

// Typed key-value preferences kept in one prefs.json in the persistent data folder.
//
// A key holds one kind (int, float or text); a get of another kind answers the caller's default.
// Sets apply in memory at once. The file is replaced atomically (temporary file in the same
// folder, fsync, rename, fsync of the folder) at Save, at the end of every frame with changes
// (the application calls FlushIfChanged) and at quit. Keys are only ever JSON member names, never
// file names. Main-thread use; calls are serialised so a stray worker call cannot corrupt state.
//
// The file is read on first use. A file that cannot be read as preferences is kept aside as
// prefs.json.corrupt-<unix time> with an error, and the store starts empty. If the folder cannot
// be created or written, one error is logged and the values stay in memory (later writes are
// still tried, quietly).
class Preferences {
public:
    // An empty folder resolves with ResolveDataFolder("").
    explicit Preferences(std::string dataFolder = {});
    // Writes pending changes.
    ~Preferences();
    Preferences(const Preferences&) = delete;
    Preferences& operator=(const Preferences&) = delete;

    // The first of: `commandLineFolder` (--data), FIRECITY_DATA_DIR, $XDG_DATA_HOME/firecity,
    // ~/.local/share/firecity.
    static std::string ResolveDataFolder(std::string_view commandLineFolder = {});

    int GetInt(std::string_view key, int defaultValue = 0);
    float GetFloat(std::string_view key, float defaultValue = 0.0f);
    std::string GetString(std::string_view key, std::string_view defaultValue = {});
    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);
    bool HasKey(std::string_view key);
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Writes the file now (also when nothing changed). False when it could not be written.
    bool Save();
    // Writes the file when something changed since the last write.
    void FlushIfChanged();
    bool HasUnsavedChanges() const;

    const std::string& DataFolder() const { return folder_; }
    std::string FilePath() const;

private:
    using Value = std::variant<int, float, std::string>;
    struct Entry {
        std::string key;
        Value value;
        // The entry as it stands in the file, made again only after its value changes: a store
        // holding one large text would otherwise escape all of it at every write.
        std::string text = {};
    };

    void EnsureLoaded();
    void Load();
    Entry* Find(std::string_view key);
    void Put(std::string_view key, Value value);
    bool Write();
    static void Format(Entry& entry);

    mutable std::recursive_mutex mutex_;
    std::string folder_;
    std::vector<Entry> entries_; // insertion order, so the file reads stably
    std::string file_; // the last write's file, its room kept for the next
    bool loaded_ = false;
    // Changed only under the mutex; read without it first, so a frame with nothing to write takes
    // no lock.
    std::atomic<bool> dirty_ = false;
    bool reportedWriteError_ = false;
    bool blockWrites_ = false; // a corrupt file could not be kept aside
};

} // namespace platform::engine
