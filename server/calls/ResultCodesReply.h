#pragma once

#include <cstdint>
#include <string_view>

namespace server {

// Most replies carry nothing but the call's codes: {"result":1,"errorCode":99}. Such a reply, a flat
// object whose members are only "result" and "errorCode" with whole numbers that fit 32 bits (plain
// JSON, without escapes, fractions or exponents), is read here without building a document: its
// values are written in text order, as the field list would write them. Any other text is left
// untouched (false) for the JSON service to read, and to refuse as it does.
bool ReadResultCodesReply(std::string_view reply, std::int32_t& result, std::int32_t& errorCode);

} // namespace server
