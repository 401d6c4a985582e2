/*
 * Turns the calling thread's return addresses into text, one line per frame. Each address is first
 * looked up with dladdr; when that finds the module but no symbol name, the module's ELF file is
 * read for its full symbol table. Parsed tables stay in a process-wide cache behind a mutex, so
 * each path is read once. A frame that cannot be named still gets a line with its address or its
 * offset in the module.
 */
#include "platform/engine/StackTrace.h"

#include <cxxabi.h>
#include <dlfcn.h>
#include <elf.h>
#include <execinfo.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fmt/format.h>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

namespace platform::engine {
namespace {

// __cxa_demangle returns a malloc'd buffer, hence std::free as the deleter. A name that is not a
// mangled C++ one, such as main, gives a nonzero status and is returned unchanged.
std::string Demangle(const char* name)
{
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> out(abi::__cxa_demangle(name, nullptr, nullptr, &status), std::free);
    if (status == 0 && out) return out.get();
    return name;
}

std::string ModuleName(const char* path)
{
    if (!path || !*path) return "?";
    std::string p(path);
    auto slash = p.find_last_of('/');
    return slash == std::string::npos ? p : p.substr(slash + 1);
}

// Function symbols of one module's full symbol table, so functions the dynamic table does not
// export (everything in an executable linked without -rdynamic) still get their names.
struct ModuleSymbols {
    struct Symbol {
        std::uint64_t start;
        std::uint64_t size;
        std::string name;
    };
    bool relative = true; // addresses relative to the load base (shared objects, PIE)
    std::vector<Symbol> symbols; // sorted by start

    // Takes the last symbol starting at or before the address, then checks that its range covers
    // it. With a symbol at 0x1000 of size 0x20, 0x101f matches and 0x1020 gives null. A size of 0
    // counts as 1, so such a symbol matches its start address only.
    const Symbol* Find(std::uint64_t address) const
    {
        auto it = std::upper_bound(symbols.begin(), symbols.end(), address,
                                   [](std::uint64_t a, const Symbol& s) { return a < s.start; });
        if (it == symbols.begin()) return nullptr;
        --it;
        if (address >= it->start && address < it->start + std::max<std::uint64_t>(it->size, 1)) return &*it;
        return nullptr;
    }
};

// A file that cannot be opened, mapped or recognised as 64-bit ELF yields an empty table, so the
// caller just finds no name.
ModuleSymbols ReadSymbols(const std::string& path)
{
    ModuleSymbols result;
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return result;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || st.st_size < static_cast<off_t>(sizeof(Elf64_Ehdr))) {
        ::close(fd);
        return result;
    }
    const auto size = static_cast<std::size_t>(st.st_size);
    // The mapping outlives the descriptor, which can therefore be closed at once.
    void* map = ::mmap(nullptr, size, PROT_READ, MAP_PRIVATE, fd, 0);
    ::close(fd);
    if (map == MAP_FAILED) return result;
    const auto* base = static_cast<const unsigned char*>(map);
    const auto* eh = reinterpret_cast<const Elf64_Ehdr*>(base);
    const bool valid = std::memcmp(eh->e_ident, ELFMAG, SELFMAG) == 0 && eh->e_ident[EI_CLASS] == ELFCLASS64 &&
                       eh->e_shoff != 0 && eh->e_shentsize == sizeof(Elf64_Shdr) &&
                       eh->e_shoff + std::uint64_t{eh->e_shnum} * sizeof(Elf64_Shdr) <= size;
    if (valid) {
        result.relative = eh->e_type == ET_DYN;
        const auto* sections = reinterpret_cast<const Elf64_Shdr*>(base + eh->e_shoff);
        for (unsigned i = 0; i < eh->e_shnum; ++i) {
            const auto& sh = sections[i];
            // For a symbol table, sh_link is the index of the section holding its names.
            if (sh.sh_type != SHT_SYMTAB || sh.sh_link >= eh->e_shnum) continue;
            const auto& strtab = sections[sh.sh_link];
            if (sh.sh_offset + sh.sh_size > size || strtab.sh_offset + strtab.sh_size > size) continue;
            const auto* syms = reinterpret_cast<const Elf64_Sym*>(base + sh.sh_offset);
            const std::size_t count = sh.sh_size / sizeof(Elf64_Sym);
            const char* names = reinterpret_cast<const char*>(base + strtab.sh_offset);
            for (std::size_t k = 0; k < count; ++k) {
                const auto& s = syms[k];
                // Undefined symbols, such as imported functions, have value 0 and no code here to
                // match.
                if (ELF64_ST_TYPE(s.st_info) != STT_FUNC || s.st_value == 0 || s.st_name >= strtab.sh_size) continue;
                const char* name = names + s.st_name;
                const std::size_t maxLen = strtab.sh_size - s.st_name;
                // The name is copied because the mapping is gone once this function returns;
                // strnlen stops at the end of the string table if no terminator comes first.
                result.symbols.push_back({s.st_value, s.st_size, std::string(name, strnlen(name, maxLen))});
            }
        }
        // Find's binary search depends on this order.
        std::sort(result.symbols.begin(), result.symbols.end(),
                  [](const auto& a, const auto& b) { return a.start < b.start; });
    }
    ::munmap(map, size);
    return result;
}

// The reference stays valid after the lock is released, since map nodes do not move and no entry
// is changed or erased. The cache is never deleted, so it is still there during static
// destruction. A failed read is cached too, as an empty table, and is not retried.
const ModuleSymbols& SymbolsOf(const std::string& path)
{
    static std::mutex mutex;
    static auto* cache = new std::map<std::string, ModuleSymbols>();
    std::lock_guard lock(mutex);
    auto it = cache->find(path);
    if (it == cache->end()) it = cache->emplace(path, ReadSymbols(path)).first;
    return it->second;
}

std::string ModulePath(const char* dlName)
{
    // The main program reports its name as given on the command line, maybe relative.
    if (!dlName || !*dlName) return "/proc/self/exe";
    return dlName;
}

} // namespace

// Must not be inlined: __builtin_return_address(0) has to be the address in our caller that the
// loop below searches for.
__attribute__((noinline)) std::string StackTrace::Current(int skipFrames)
{
    constexpr int kMaxFrames = 128;
    void* frames[kMaxFrames];
    const int count = ::backtrace(frames, kMaxFrames);
    // Start at our caller. Interposed backtrace implementations (sanitizers) add frames of their
    // own, so find the caller by its return address rather than by a fixed count.
    void* caller = __builtin_return_address(0);
    // Used when the caller's address is not found: drops only the innermost frame.
    int first = 1;
    for (int i = 0; i < count; ++i) {
        if (frames[i] == caller) {
            first = i;
            break;
        }
    }
    first += skipFrames > 0 ? skipFrames : 0;

    std::string text;
    for (int i = first; i < count; ++i) {
        // Return addresses point just after the call; step back into it for the lookup.
        const auto address = reinterpret_cast<std::uintptr_t>(frames[i]);
        const std::uintptr_t lookup = address - 1;
        Dl_info info{};
        if (::dladdr(reinterpret_cast<void*>(lookup), &info) == 0) {
            text += fmt::format("  at ?? [0x{:x}]\n", address);
            continue;
        }
        const auto moduleBase = reinterpret_cast<std::uintptr_t>(info.dli_fbase);
        const std::uintptr_t offset = address - moduleBase;
        std::string function;
        if (info.dli_sname) {
            function = Demangle(info.dli_sname);
        } else {
            const auto& symbols = SymbolsOf(ModulePath(info.dli_fname));
            // For a module loaded at 0x7f0000000000, a return address of 0x7f0000001235 gives the
            // key 0x1234. A fixed-address executable's symbols already hold absolute addresses.
            const std::uint64_t key = symbols.relative ? lookup - moduleBase : lookup;
            if (const auto* s = symbols.Find(key)) function = Demangle(s->name.c_str());
        }
        text += fmt::format("  at {} ({}+0x{:x})\n", function.empty() ? "??" : function, ModuleName(info.dli_fname),
                            offset);
    }
    return text;
}

} // namespace platform::engine
