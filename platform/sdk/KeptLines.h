#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace platform::sdk {

// The last lines of a record, oldest first, in a ring of strings made with their room up front: a
// new line is written over the oldest one in place, so a record kept for the game's whole life
// neither grows nor takes the heap once its lines fit the room (a longer line grows its slot once).
// Not locked: its owner locks it if it must.
class KeptLines {
public:
    static constexpr std::size_t kLines = 256;
    static constexpr std::size_t kRoom = 96;

    explicit KeptLines(std::size_t lines = kLines, std::size_t room = kRoom) : _slots(lines == 0 ? 1 : lines)
    {
        for (auto& slot : _slots) slot.reserve(room);
    }

    // Writes a new line with `fill(std::string&)`, given the cleared slot to append to; answers it.
    template<class Fill>
    const std::string& AddWith(Fill&& fill)
    {
        std::string& slot = _slots[(_first + _count) % _slots.size()];
        if (_count < _slots.size())
            ++_count;
        else
            _first = (_first + 1) % _slots.size();
        slot.clear();
        fill(slot);
        return slot;
    }
    const std::string& Add(std::string_view line)
    {
        return AddWith([line](std::string& slot) { slot.append(line); });
    }

    std::size_t size() const { return _count; }
    bool empty() const { return _count == 0; }
    // The i-th kept line, 0 the oldest.
    const std::string& operator[](std::size_t i) const { return _slots[(_first + i) % _slots.size()]; }
    const std::string& back() const { return (*this)[_count - 1]; }
    std::vector<std::string> Lines() const
    {
        std::vector<std::string> lines;
        lines.reserve(_count);
        for (std::size_t i = 0; i < _count; ++i) lines.push_back((*this)[i]);
        return lines;
    }
    // The slots keep their room.
    void Clear()
    {
        _first = 0;
        _count = 0;
    }

private:
    std::vector<std::string> _slots;
    std::size_t _first = 0;
    std::size_t _count = 0;
};

} // namespace platform::sdk
