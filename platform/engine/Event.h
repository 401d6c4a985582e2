#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace platform::engine {

// A small multicast callback list. Handlers run in the order added. Adding or removing handlers
// while the event is being invoked is safe: a removed handler is not called again (and is kept
// alive until the outermost Invoke returns, so it may remove itself), an added one first runs on
// the next Invoke. Invoking never allocates.
template <class... Args>
class Event {
public:
    using Id = uint64_t;
    using Handler = std::function<void(Args...)>;

    Id Add(Handler fn)
    {
        const Id id = ++lastId_;
        if (used_ < entries_.size()) {
            // A removed handler's box: a menu that subscribes at every show allocates only at its first.
            Entry& e = entries_[used_];
            e.id = id;
            e.alive = true;
            *e.fn = std::move(fn);
        } else {
            entries_.push_back(Entry{id, true, std::make_unique<Handler>(std::move(fn))});
        }
        ++used_;
        return id;
    }

    // Removes a handler; an unknown or already removed id is ignored.
    bool Remove(Id id)
    {
        for (size_t i = 0; i < used_; ++i) {
            Entry& e = entries_[i];
            if (e.id == id && e.alive) {
                e.alive = false;
                if (depth_ == 0) Compact();
                else needsCompact_ = true;
                return true;
            }
        }
        return false;
    }

    void Invoke(Args... args)
    {
        ++depth_;
        const size_t n = used_;
        for (size_t i = 0; i < n; ++i) {
            if (entries_[i].alive) {
                Handler* fn = entries_[i].fn.get();
                (*fn)(args...);
            }
        }
        if (--depth_ == 0 && needsCompact_) Compact();
    }

    size_t Count() const
    {
        size_t n = 0;
        for (size_t i = 0; i < used_; ++i) n += entries_[i].alive ? 1 : 0;
        return n;
    }

    void Clear()
    {
        for (size_t i = 0; i < used_; ++i) entries_[i].alive = false;
        if (depth_ == 0) Compact();
        else needsCompact_ = true;
    }

private:
    struct Entry {
        Id id;
        bool alive;
        std::unique_ptr<Handler> fn;
    };

    // The live handlers move up in their order; the removed ones go behind them, their boxes emptied
    // and kept for the next Add.
    void Compact()
    {
        needsCompact_ = false;
        size_t kept = 0;
        for (size_t i = 0; i < used_; ++i) {
            if (!entries_[i].alive) {
                *entries_[i].fn = nullptr;
                continue;
            }
            if (kept != i) std::swap(entries_[kept], entries_[i]);
            ++kept;
        }
        used_ = kept;
    }

    // The handlers in use are the first used_ entries; the rest are spare boxes.
    std::vector<Entry> entries_;
    size_t used_ = 0;
    Id lastId_ = 0;
    int depth_ = 0;
    bool needsCompact_ = false;
};

} // namespace platform::engine
