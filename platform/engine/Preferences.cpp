/*
 * Keeps typed values in an in-memory list that is read from a JSON file on first use and written
 * back whole. Getters and setters take the mutex, make sure the file is loaded and then search the
 * list; a change sets dirty_, which FlushIfChanged and the destructor rely on to decide whether to
 * write. Write joins the cached text of the entries, formatting those that have none, and replaces
 * the file through a temporary one. Load moves a file it cannot parse aside, and blocks later
 * writes if that fails.
 */
#include "platform/engine/Preferences.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fmt/format.h>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>

#include "platform/engine/Log.h"

namespace platform::engine {
namespace fs = std::filesystem;

namespace {

constexpr const char* kFileName = "prefs.json";

// An unset variable and an empty one look the same to the caller, so both fall through to the next
// choice of folder.
std::string Env(const char* name)
{
    const char* v = std::getenv(name);
    return v ? std::string(v) : std::string();
}

std::string SystemError(int err) { return std::strerror(err); }

// Writes all of `data`, then flushes it to the disk.
bool WriteFileDurably(const std::string& path, const std::string& data, std::string& error)
{
    // O_TRUNC empties a leftover file of the same name; a newly created one is readable and
    // writable by its owner alone.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) {
        error = fmt::format("cannot create {}: {}", path, SystemError(errno));
        return false;
    }
    std::size_t done = 0;
    while (done < data.size()) {
        // write may take just part of the data, so the loop goes on from `done`. EINTR means a
        // signal came before anything was written, and the same write is repeated.
        const ssize_t n = ::write(fd, data.data() + done, data.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            // The message is built before close, which may change errno.
            error = fmt::format("cannot write {}: {}", path, SystemError(errno));
            ::close(fd);
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    // The data has to reach the disk before the caller renames the file, or a crash could leave
    // the final name on incomplete content.
    if (::fsync(fd) != 0) {
        error = fmt::format("cannot sync {}: {}", path, SystemError(errno));
        ::close(fd);
        return false;
    }
    // close can still report a delayed write error, so its result counts as well.
    if (::close(fd) != 0) {
        error = fmt::format("cannot close {}: {}", path, SystemError(errno));
        return false;
    }
    return true;
}

// Syncing the folder makes the rename itself last through a crash. Failures are ignored, since the
// new file is already in place by then.
void SyncFolder(const std::string& folder)
{
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// JSON numbers cannot express NaN or infinity, so these become texts that FloatFromJson turns
// back.
nlohmann::ordered_json FloatToJson(float v)
{
    if (std::isnan(v)) return "NaN";
    if (std::isinf(v)) return v > 0 ? "Infinity" : "-Infinity";
    // Widening to double is exact, so narrowing on load gives the same float back. 0.1f appears in
    // the file as 0.10000000149011612.
    return static_cast<double>(v);
}

float FloatFromJson(const nlohmann::ordered_json& j)
{
    if (j.is_number()) return static_cast<float>(j.get<double>());
    if (j.is_string()) {
        const auto& s = j.get_ref<const std::string&>();
        if (s == "NaN") return std::numeric_limits<float>::quiet_NaN();
        if (s == "Infinity") return std::numeric_limits<float>::infinity();
        if (s == "-Infinity") return -std::numeric_limits<float>::infinity();
    }
    throw std::runtime_error("a float value is neither a number nor NaN/Infinity/-Infinity");
}

} // namespace

Preferences::Preferences(std::string dataFolder)
    : folder_(dataFolder.empty() ? ResolveDataFolder() : std::move(dataFolder))
{
}

Preferences::~Preferences()
{
    try {
        FlushIfChanged();
    } catch (...) {
        // Nothing may escape a destructor; Write already logged what went wrong.
    }
}

std::string Preferences::ResolveDataFolder(std::string_view commandLineFolder)
{
    if (!commandLineFolder.empty()) return std::string(commandLineFolder);
    if (auto dir = Env("FIRECITY_DATA_DIR"); !dir.empty()) return dir;
    // The base directory spec ignores relative values.
    if (auto xdg = Env("XDG_DATA_HOME"); !xdg.empty() && xdg.front() == '/') return xdg + "/firecity";
    if (auto home = Env("HOME"); !home.empty()) return home + "/.local/share/firecity";
    // Without HOME there is no user folder to derive, so the temporary directory is the last
    // resort.
    return (fs::temp_directory_path() / "firecity").string();
}

std::string Preferences::FilePath() const { return (fs::path(folder_) / kFileName).string(); }

void Preferences::EnsureLoaded()
{
    if (loaded_) return;
    // Set before Load, so a file that failed to load is not tried again at the next call.
    loaded_ = true;
    Load();
}

void Preferences::Load()
{
    const std::string path = FilePath();
    std::error_code ec;
    if (!fs::exists(path, ec)) return;

    std::string reason;
    try {
        std::ifstream in(path, std::ios::binary);
        if (!in) throw std::runtime_error("cannot be opened");
        std::stringstream buffer;
        buffer << in.rdbuf();
        const auto root = nlohmann::ordered_json::parse(buffer.str());
        if (!root.is_object()) throw std::runtime_error("the top level is not an object");
        // Entries gather here and reach entries_ after the whole file has passed, so one bad entry
        // cannot leave a partly filled store.
        std::vector<Entry> loaded;
        for (const auto& [key, item] : root.items()) {
            // An entry's value looks like {"int": 5}. The member's name carries the kind, so an
            // int 1 and a float 1 stay distinct across a restart.
            if (!item.is_object() || item.size() != 1) {
                throw std::runtime_error(fmt::format("entry \"{}\" is not a one-member object", key));
            }
            if (auto it = item.find("int"); it != item.end()) {
                if (!it->is_number_integer()) throw std::runtime_error(fmt::format("entry \"{}\" is not an integer", key));
                const auto v = it->get<std::int64_t>();
                // The value is read as 64 bits so that a number such as 3000000000 is rejected
                // here instead of being cut down to an int.
                if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) {
                    throw std::runtime_error(fmt::format("entry \"{}\" is out of the int range", key));
                }
                loaded.push_back({key, static_cast<int>(v)});
            } else if (auto it2 = item.find("float"); it2 != item.end()) {
                loaded.push_back({key, FloatFromJson(*it2)});
            } else if (auto it3 = item.find("text"); it3 != item.end()) {
                if (!it3->is_string()) throw std::runtime_error(fmt::format("entry \"{}\" is not a text", key));
                loaded.push_back({key, it3->get<std::string>()});
            } else {
                throw std::runtime_error(fmt::format("entry \"{}\" has no int, float or text", key));
            }
        }
        entries_ = std::move(loaded);
        return;
    } catch (const std::exception& e) {
        reason = e.what();
    }

    // Keep the unreadable file for a person to look at; never overwrite an earlier one.
    const auto now = std::chrono::duration_cast<std::chrono::seconds>(
                         std::chrono::system_clock::now().time_since_epoch())
                         .count();
    // A name already taken gets a counter: the second file set aside within one second ends in -2,
    // the third in -3.
    std::string aside = fmt::format("{}.corrupt-{}", path, now);
    for (int n = 2; fs::exists(aside, ec); ++n) aside = fmt::format("{}.corrupt-{}-{}", path, now, n);
    fs::rename(path, aside, ec);
    if (ec) {
        Log::Error(fmt::format("Preferences file {} is corrupt ({}) and could not be kept aside ({}); "
                               "starting empty and leaving the file untouched",
                               path, reason, ec.message()));
        // Saving would replace the only copy; stay in memory instead.
        blockWrites_ = true;
        return;
    }
    Log::Error(fmt::format("Preferences file {} is corrupt ({}); kept as {}; starting empty", path, reason, aside));
}

// Searches the list in order. The pointer is valid until entries_ gains or loses an element, so
// callers use it at once, under the mutex.
Preferences::Entry* Preferences::Find(std::string_view key)
{
    for (auto& e : entries_) {
        if (e.key == key) return &e;
    }
    return nullptr;
}

void Preferences::Put(std::string_view key, Value value)
{
    std::lock_guard lock(mutex_);
    EnsureLoaded();
    if (Entry* e = Find(key)) {
        // Setting the value already stored returns before dirty_ is set, so repeating a set each
        // frame causes no file write.
        if (e->value == value && !(std::holds_alternative<float>(value) && std::isnan(std::get<float>(value)))) return;
        e->value = std::move(value);
        // Without this, Write would reuse the cached text and save the old value.
        e->text.clear();
    } else {
        entries_.push_back({std::string(key), std::move(value)});
    }
    dirty_ = true;
}

int Preferences::GetInt(std::string_view key, int defaultValue)
{
    std::lock_guard lock(mutex_);
    EnsureLoaded();
    const Entry* e = Find(key);
    // Kinds are not converted: GetInt on a key stored by SetFloat answers defaultValue.
    return e && std::holds_alternative<int>(e->value) ? std::get<int>(e->value) : defaultValue;
}

float Preferences::GetFloat(std::string_view key, float defaultValue)
{
    std::lock_guard lock(mutex_);
    EnsureLoaded();
    const Entry* e = Find(key);
    return e && std::holds_alternative<float>(e->value) ? std::get<float>(e->value) : defaultValue;
}

std::string Preferences::GetString(std::string_view key, std::string_view defaultValue)
{
    std::lock_guard lock(mutex_);
    EnsureLoaded();
    const Entry* e = Find(key);
    return e && std::holds_alternative<std::string>(e->value) ? std::get<std::string>(e->value)
                                                                : std::string(defaultValue);
}

void Preferences::SetInt(std::string_view key, int value) { Put(key, value); }
void Preferences::SetFloat(std::string_view key, float value) { Put(key, value); }
void Preferences::SetString(std::string_view key, std::string_view value) { Put(key, std::string(value)); }

bool Preferences::HasKey(std::string_view key)
{
    std::lock_guard lock(mutex_);
    EnsureLoaded();
    return Find(key) != nullptr;
}

void Preferences::DeleteKey(std::string_view key)
{
    std::lock_guard lock(mutex_);
    EnsureLoaded();
    // Comparing the sizes shows whether the key existed; deleting an unknown key leaves dirty_
    // alone and causes no write.
    const auto before = entries_.size();
    std::erase_if(entries_, [&](const Entry& e) { return e.key == key; });
    if (entries_.size() != before) dirty_ = true;
}

void Preferences::DeleteAll()
{
    std::lock_guard lock(mutex_);
    EnsureLoaded();
    // Has to come before the clear, after which the list is empty in any case.
    if (!entries_.empty()) dirty_ = true;
    entries_.clear();
}

bool Preferences::Save()
{
    std::lock_guard lock(mutex_);
    // Without the load, a Save made before any other call would put an empty store over the
    // existing file.
    EnsureLoaded();
    return Write();
}

void Preferences::FlushIfChanged()
{
    if (!dirty_.load(std::memory_order_acquire)) return;
    std::lock_guard lock(mutex_);
    // Asked again under the mutex, since another thread may have written in between. No load is
    // needed here: dirty_ is set by calls that have loaded the file first.
    if (dirty_) Write();
}

bool Preferences::HasUnsavedChanges() const
{
    std::lock_guard lock(mutex_);
    return dirty_;
}

// One member of the file's object, as a whole-file dump with an indent of 2 writes it.
void Preferences::Format(Entry& entry)
{
    nlohmann::ordered_json item = nlohmann::ordered_json::object();
    if (const int* i = std::get_if<int>(&entry.value)) item["int"] = *i;
    else if (const float* f = std::get_if<float>(&entry.value)) item["float"] = FloatToJson(*f);
    else item["text"] = std::get<std::string>(entry.value);
    // Keys and texts are user data of any bytes; replace invalid UTF-8 rather than fail.
    constexpr auto replace = nlohmann::ordered_json::error_handler_t::replace;
    // The key "volume" with the int 5 becomes three lines: "volume": { indented by two spaces,
    // "int": 5 by four, and the closing brace by two.
    entry.text = "  ";
    // Dumping the key as a JSON text adds its quotes and escapes.
    entry.text += nlohmann::ordered_json(entry.key).dump(-1, ' ', false, replace);
    entry.text += ": ";
    // The member's own lines sit one level in; escaped texts hold no line break of their own.
    for (const char c : item.dump(2, ' ', false, replace)) {
        entry.text += c;
        if (c == '\n') entry.text += "  ";
    }
}

bool Preferences::Write()
{
    // The corrupt file still has the final name here. dirty_ stays set, so HasUnsavedChanges goes
    // on telling the truth.
    if (blockWrites_) return false;
    file_.clear();
    if (entries_.empty()) {
        file_ = "{}";
    } else {
        file_ += "{\n";
        for (size_t i = 0; i < entries_.size(); ++i) {
            Entry& e = entries_[i];
            // Entries that came from the file or were changed since the last write have no cached
            // text yet; the others are joined as they stand.
            if (e.text.empty()) Format(e);
            // The comma goes before an entry rather than after it, because JSON allows none behind
            // the last.
            if (i > 0) file_ += ",\n";
            file_ += e.text;
        }
        file_ += "\n}";
    }
    file_ += '\n';
    const std::string& data = file_;

    std::string error;
    std::error_code ec;
    fs::create_directories(folder_, ec);
    const std::string path = FilePath();
    // The process id keeps two running processes from writing into the same temporary file.
    const std::string temp = fmt::format("{}.tmp-{}", path, ::getpid());
    bool ok = !ec;
    if (ec) error = fmt::format("cannot create the folder {}: {}", folder_, ec.message());
    if (ok) ok = WriteFileDurably(temp, data, error);
    // rename swaps the file in one step, so a reader finds either the old content or the new,
    // never a mixture.
    if (ok && ::rename(temp.c_str(), path.c_str()) != 0) {
        error = fmt::format("cannot replace {}: {}", path, SystemError(errno));
        ok = false;
    }
    if (!ok) {
        ::unlink(temp.c_str());
        // A failed write leaves dirty_ as it was, so pending changes are tried again at the next
        // flush, possibly every frame. This flag holds the log to one error until a write
        // succeeds.
        if (!reportedWriteError_) {
            reportedWriteError_ = true;
            Log::Error(fmt::format("Preferences could not be saved ({}); they are kept in memory only", error));
        }
        return false;
    }
    SyncFolder(folder_);
    // Cleared after the rename has succeeded and still under the mutex, so no change can slip in
    // between building the data and marking it saved.
    dirty_ = false;
    reportedWriteError_ = false;
    return true;
}

} // namespace platform::engine
