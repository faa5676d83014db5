#pragma once
// The two single-byte Windows code pages of the setup's files, without Qt: the package
// layer that the setup's bootstrap shares needs them for cabinet member names.
#include <string>
#include <string_view>

namespace kx {

enum class CodePage { Western1252, Cyrillic1251, Utf8 };

// The character a byte stands for in a single-byte code page.
char16_t toUnicode(unsigned char byte, CodePage page);
// The bytes of a single-byte code page as UTF-8; UTF-8 passes unchanged.
std::string utf8FromCodePage(std::string_view bytes, CodePage page);

}   // namespace kx
