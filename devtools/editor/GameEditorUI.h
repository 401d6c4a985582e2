#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace devtools {

// The debug panels' widgets. Each is one call inside a panel's DrawEditor; it returns the value the
// person left in it, which the panel keeps and passes in again at the next pass.
class GameEditorUI {
public:
    static void SeparatorWide();
    static void SeparatorMedium();
    static void SeparatorThin();
    static std::string TextField(std::string_view label, std::string_view value);
    static std::int32_t IntField(std::string_view label, std::int32_t value);
    static float FloatField(std::string_view label, float value);
    static bool Toggle(std::string_view label, bool value);
    static bool StartCollapse(std::string_view label, bool open);
    static void EndCollapse();
    static int ListPicker(std::string_view label, int index, const std::vector<std::string>& names, bool& open);
    static std::string ListPicker(std::string_view label, std::string_view current, const std::vector<std::string>& names,
                                  bool& open);
    static float Slider(std::string_view label, float value, float min, float max);
    static bool BackButton();

    // The float field's text: the shortest round-trip decimal, at most seven decimals (half away
    // from zero), at least one, and no 0 before the point (0.5 -> ".5", 0 -> ".0").
    static std::string FormatFloat(float value);
    // The whole text as a 32-bit integer or a float; false when it is not one (or out of range).
    static bool ParseInt(std::string_view text, std::int32_t& out);
    static bool ParseFloat(std::string_view text, float& out);
};

} // namespace devtools
