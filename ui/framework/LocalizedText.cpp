/*
 * Looks up display texts and fills their placeholder, falling back to the key when there is no
 * shared text table.
 */
#include "ui/framework/LocalizedText.h"

#include "platform/localization/Localization.h"

namespace ui {

std::string LocalizedText(const std::string& key, const std::string& sheet)
{
    auto* texts = platform::localization::Localization::Shared();
    return texts ? texts->Get(key, sheet) : key;
}

std::string FormatOne(std::string_view format, std::string_view argument)
{
    std::string out;
    out.reserve(format.size() + argument.size());
    std::size_t from = 0;
    while (true) {
        const std::size_t at = format.find("{0}", from);
        if (at == std::string_view::npos) break;
        out.append(format.substr(from, at - from));
        out.append(argument);
        // Skips the three characters of {0} in the format only, so a {0} inside the argument is
        // copied and not replaced again.
        from = at + 3;
    }
    out.append(format.substr(from));
    return out;
}

} // namespace ui
