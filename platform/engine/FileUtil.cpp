/*
 * Wraps std::filesystem, streams and POSIX calls so that a failure comes back as false plus a
 * message. ReplaceAtomically fills a temporary file beside the target, syncs and closes it, then
 * renames it over the target, so the path leads to either the old content or the complete new one.
 * A process-wide failing step, checked along that sequence, lets a caller force a failure at a
 * chosen point.
 */
#include "platform/engine/FileUtil.h"

#include <atomic>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform::engine {

namespace fs = std::filesystem;

namespace {

// -1: no failure; else the Step value.
std::atomic<int> g_failingStep{-1};

bool Fails(FileUtil::Step step) { return g_failingStep.load() == static_cast<int>(step); }

std::string SystemError(int code) { return std::strerror(code); }

} // namespace

// The setting stays in force for later calls until it is changed; an empty optional stores -1,
// which matches no step.
void FileUtil::SetFailingStep(std::optional<Step> step) { g_failingStep = step ? static_cast<int>(*step) : -1; }

bool FileUtil::Exists(const std::string& path)
{
    std::error_code ec;
    return fs::exists(path, ec);
}

bool FileUtil::ReadAllBytes(const std::string& path, Bytes& out, std::string& error)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "Could not find file \"" + path + "\"";
        return false;
    }
    // Earlier contents of `out` are replaced, and an empty file gives an empty vector and true.
    out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (in.bad()) {
        error = "Could not read file \"" + path + "\"";
        return false;
    }
    return true;
}

bool FileUtil::CreateFolders(const std::string& folder, std::string& error)
{
    if (folder.empty()) return true;
    std::error_code ec;
    fs::create_directories(folder, ec);
    // When creation fails, the check is skipped and `ec` keeps the original reason for the
    // message.
    if (ec || !fs::is_directory(folder, ec)) {
        error = "Could not create the folder \"" + folder + "\": " + (ec ? ec.message() : "not a folder");
        return false;
    }
    return true;
}

bool FileUtil::Rename(const std::string& from, const std::string& to, std::string& error)
{
    if (::rename(from.c_str(), to.c_str()) != 0) {
        error = "Could not rename \"" + from + "\" to \"" + to + "\": " + SystemError(errno);
        return false;
    }
    return true;
}

std::string FileUtil::FolderOf(const std::string& path)
{
    auto slash = path.rfind('/');
    // "a/b.txt" gives "a"; "b.txt" gives "".
    return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

bool FileUtil::ReplaceAtomically(const std::string& path, const Bytes& bytes, std::string& error)
{
    // Staying in the target's folder keeps both names on one file system, which rename needs.
    const std::string temp = path + ".tmp";
    // A temporary file left by an earlier crash (or planted as a link) is removed, never opened: the new
    // one is created exclusively, owner-only, so it cannot inherit a stale file's mode or write through
    // a link.
    if (!Fails(Step::CreateTemp)) ::unlink(temp.c_str());
    int fd = Fails(Step::CreateTemp)
                 ? -1
                 : ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (fd < 0) {
        error = "Could not create \"" + temp + "\": " + (Fails(Step::CreateTemp) ? "injected failure" : SystemError(errno));
        return false;
    }
    // Callers build `why` before this runs, so errno is read before close and unlink can change
    // it.
    auto fail = [&](const std::string& why) {
        if (fd >= 0) ::close(fd);
        ::unlink(temp.c_str());
        error = why;
        return false;
    };

    std::size_t written = 0;
    // write may take fewer bytes than asked, so each pass resumes at `written`. With the Write
    // step failing, 10 bytes give a chunk of 5, and a single byte still gives 1.
    while (written < bytes.size()) {
        std::size_t chunk = bytes.size() - written;
        // The seam writes half of the content and then fails, as a full disk would.
        if (Fails(Step::Write)) chunk = std::max<std::size_t>(1, chunk / 2);
        ssize_t n = ::write(fd, bytes.data() + written, chunk);
        if (n < 0) {
            if (errno == EINTR) continue;
            return fail("Could not write \"" + temp + "\": " + SystemError(errno));
        }
        written += static_cast<std::size_t>(n);
        if (Fails(Step::Write)) return fail("Could not write \"" + temp + "\": No space left on device");
    }
    // Empty content never enters the loop, so the forced failure is checked again here.
    if (Fails(Step::Write)) return fail("Could not write \"" + temp + "\": No space left on device");
    // Syncing must precede the rename, or a crash could leave the final name on data that never
    // reached the disk.
    if (Fails(Step::Sync) || ::fsync(fd) != 0)
        return fail("Could not sync \"" + temp + "\": " + (Fails(Step::Sync) ? "injected failure" : SystemError(errno)));
    if (::close(fd) != 0) {
        // Keeps `fail` from closing the same descriptor number twice.
        fd = -1;
        return fail("Could not close \"" + temp + "\": " + SystemError(errno));
    }
    fd = -1;
    if (Fails(Step::Rename) || ::rename(temp.c_str(), path.c_str()) != 0)
        return fail("Could not replace \"" + path + "\": " +
                    (Fails(Step::Rename) ? "injected failure" : SystemError(errno)));

    // The rename is durable only once the folder entry is synced.
    std::string folder = FolderOf(path);
    if (folder.empty()) folder = ".";
    int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // The target is already replaced, so a folder that cannot be opened does not turn the result
    // into a failure.
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return true;
}

} // namespace platform::engine
