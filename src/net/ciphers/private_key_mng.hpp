#pragma once

#include <string>
#include <string_view>

/// The key manager: the fixed-key cipher of the base address, and the cipher whose key changes with
/// the hour. Both are AES-CBC written as upper-case hexadecimal; bad input is a CryptoError.
namespace lumaloo::PrivateKeyMng {

// The settings of the [cipher] table.
const std::string& GetNetK();
const std::string& GetNetV();
const std::string& GetMSGKey();

std::string CVEncryptByAES(std::string_view text);
/// The empty text gives the empty text.
std::string CVDecryptByAES(std::string_view hex);

std::string EncryptByAES(std::string_view text);
/// Tries the keys of this hour, the one before and the one after; the empty text when none fits.
std::string DecryptByAES(std::string_view hex);

/// 32 hexadecimal digits for an hour from 0 to 23.
std::string GetNetWorkKey(int hour);
std::string GetNetWorkIV(int hour);
/// Scrambles a piece in the way numbered 1 to 8; any other number gives the empty text.
std::string ConfusionSelect(std::string_view piece, int selector);
int GetDateTimeNowH();

/// Lower-case hexadecimal. A character outside ASCII counts as "?".
std::string GetMd5(std::string_view text);
/// Spaces are ignored.
std::string StrToHexByte(std::string_view hex);
std::string ToHexString(std::string_view bytes);

}  // namespace lumaloo::PrivateKeyMng
