/*
 * Names two save encodings, plain and AES, with explicit values.
 */
#pragma once

namespace kernel {

enum class eSaveEncodeType { PLAIN = 0, AESEncryption = 1 };

} // namespace kernel
