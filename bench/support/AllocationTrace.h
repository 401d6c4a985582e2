#pragma once

// Where the counted frames allocate: with BENCH_TRACE_ALLOCATIONS set (and not 0) in the environment, every operator-new call
// made between TraceBegin() and TraceEnd() has its call stack recorded into fixed storage (the hook must
// not allocate), and the stacks of the frames that TraceEnd() was told count are merged by call site.
// TraceReport() prints them, most frequent first, symbolized by addr2line on this program. Without the
// variable every call is a no-op. Include it after CountingAllocator.h, in the same one file.

#include "bench/support/CountingAllocator.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include <dlfcn.h>
#include <execinfo.h>

namespace bench {

namespace trace_detail {

constexpr int kDepth = 28;
constexpr int kSkip = 2; // the hook and operator new
constexpr int kFrameRecords = 4096;
constexpr int kSites = 2048;

struct Stack {
    void* pcs[kDepth];
    int depth;
    bool mainThread; // or a job worker: a thread of the frame
};
struct Site {
    Stack stack;
    long long count;
    std::size_t bytes;
};

inline bool Enabled()
{
    static const bool enabled = [] {
        const char* flag = std::getenv("BENCH_TRACE_ALLOCATIONS");
        return flag && *flag && *flag != '0';
    }();
    return enabled;
}

inline std::atomic<bool> g_armed{false};
inline std::atomic<int> g_used{0};
inline Stack g_frame[kFrameRecords];
inline std::size_t g_sizes[kFrameRecords];
inline Site g_sites[kSites];
inline int g_siteCount = 0;
inline long long g_dropped = 0;
inline long long g_otherThread = 0;
inline long long g_counted = 0;
inline std::thread::id g_main;

inline void Record(std::size_t size)
{
    if (!g_armed.load(std::memory_order_relaxed)) return;
    const int i = g_used.fetch_add(1, std::memory_order_relaxed);
    if (i >= kFrameRecords) return;
    Stack& s = g_frame[i];
    s.depth = ::backtrace(s.pcs, kDepth);
    s.mainThread = std::this_thread::get_id() == g_main || OnJobWorker();
    g_sizes[i] = size;
}

inline bool Same(const Stack& a, const Stack& b)
{
    return a.depth == b.depth && a.mainThread == b.mainThread &&
           std::memcmp(a.pcs + kSkip, b.pcs + kSkip, sizeof(void*) * static_cast<std::size_t>(std::max(0, a.depth - kSkip))) == 0;
}

} // namespace trace_detail

inline void TraceBegin()
{
    using namespace trace_detail;
    if (!Enabled()) return;
    if (g_main == std::thread::id()) {
        g_main = std::this_thread::get_id();
        void* warm[4];
        ::backtrace(warm, 4); // its first call loads the unwinder, which allocates
        g_onAllocation.store(&Record);
    }
    g_used.store(0, std::memory_order_relaxed);
    g_armed.store(true, std::memory_order_seq_cst);
}

inline void TraceEnd(bool counted)
{
    using namespace trace_detail;
    if (!Enabled()) return;
    g_armed.store(false, std::memory_order_seq_cst);
    if (!counted) return;
    const int used = std::min(g_used.load(), kFrameRecords);
    g_dropped += std::max(0, g_used.load() - kFrameRecords);
    for (int i = 0; i < used; ++i) {
        const Stack& s = g_frame[i];
        ++g_counted;
        if (!s.mainThread) ++g_otherThread;
        int k = 0;
        while (k < g_siteCount && !Same(g_sites[k].stack, s)) ++k;
        if (k == g_siteCount) {
            if (g_siteCount == kSites) {
                ++g_dropped;
                continue;
            }
            g_sites[k] = Site{s, 0, 0};
            ++g_siteCount;
        }
        ++g_sites[k].count;
        g_sites[k].bytes += g_sizes[i];
    }
}

// Prints the call sites of the counted frames' allocations; `top` of them, `lines` frames each.
inline void TraceReport(const char* title, int top = 40, int lines = 14)
{
    using namespace trace_detail;
    if (!Enabled()) return;
    std::fprintf(stderr, "\n=== allocation trace: %s: %lld allocations in counted frames (%lld off the frame's "
                         "threads, %lld not recorded), %d call stacks\n",
                 title, g_counted, g_otherThread, g_dropped, g_siteCount);
    std::vector<int> order(static_cast<std::size_t>(g_siteCount));
    for (int i = 0; i < g_siteCount; ++i) order[static_cast<std::size_t>(i)] = i;
    // The frame's threads first: only their allocations are counted, the others (the built-in server,
    // the transport's workers) are shown after them for what they tell.
    std::sort(order.begin(), order.end(), [](int a, int b) {
        if (g_sites[a].stack.mainThread != g_sites[b].stack.mainThread) return g_sites[a].stack.mainThread;
        return g_sites[a].count > g_sites[b].count;
    });
    // BENCH_TRACE_TOP asks for more (or fewer) sites than the caller's default.
    if (const char* wanted = std::getenv("BENCH_TRACE_TOP"); wanted && std::atoi(wanted) > 0) top = std::atoi(wanted);
    if (static_cast<int>(order.size()) > top) order.resize(static_cast<std::size_t>(top));
    // One addr2line run for every frame printed: offsets in this program, which holds the whole game.
    std::map<void*, std::string> names;
    Dl_info self{};
    ::dladdr(reinterpret_cast<void*>(&TraceReport), &self);
    std::string command = "addr2line -C -f -s -e /proc/" + std::to_string(::getpid()) + "/exe";
    std::vector<void*> asked;
    for (int i : order)
        for (int f = kSkip; f < g_sites[i].stack.depth && f < kSkip + lines; ++f) {
            void* pc = g_sites[i].stack.pcs[f];
            Dl_info info{};
            if (names.count(pc) || !::dladdr(pc, &info) || info.dli_fbase != self.dli_fbase) continue;
            names[pc] = "?";
            asked.push_back(pc);
            char buffer[32];
            // A return address: the call is the instruction before it.
            std::snprintf(buffer, sizeof buffer, " 0x%lx",
                          static_cast<unsigned long>(reinterpret_cast<std::uintptr_t>(pc) -
                                                     reinterpret_cast<std::uintptr_t>(self.dli_fbase) - 1));
            command += buffer;
        }
    if (FILE* pipe = ::popen(command.c_str(), "r")) {
        char function[4096], place[1024];
        for (void* pc : asked) {
            if (!std::fgets(function, sizeof function, pipe) || !std::fgets(place, sizeof place, pipe)) break;
            function[std::strcspn(function, "\n")] = 0;
            place[std::strcspn(place, "\n")] = 0;
            std::string name = function;
            if (name.size() > 160) name = name.substr(0, 160) + "...";
            names[pc] = name + "  " + place;
        }
        ::pclose(pipe);
    }
    for (int i : order) {
        const Site& site = g_sites[i];
        std::fprintf(stderr, "--- %lld allocations, %zu bytes%s\n", site.count, site.bytes,
                     site.stack.mainThread ? "" : " (off the frame's threads)");
        for (int f = kSkip; f < site.stack.depth && f < kSkip + lines; ++f) {
            auto it = names.find(site.stack.pcs[f]);
            if (it != names.end()) {
                std::fprintf(stderr, "    %s\n", it->second.c_str());
            } else {
                Dl_info info{};
                ::dladdr(site.stack.pcs[f], &info);
                std::fprintf(stderr, "    %s %s\n", info.dli_fname ? info.dli_fname : "?", info.dli_sname ? info.dli_sname : "");
            }
        }
    }
    g_siteCount = 0;
    g_counted = g_otherThread = g_dropped = 0;
}

} // namespace bench
