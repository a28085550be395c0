#pragma once
// Code page 1250, the encoding of the game's and the program's text files.

#include <string>
#include <string_view>

namespace vod {

// cp1250 bytes to UTF-8 (for messages and for the batch front end's output).
std::string cp1250ToUtf8(std::string_view cp1250);
// UTF-8 to cp1250; characters the code page lacks become '?'.
std::string utf8ToCp1250(std::string_view utf8);
// The bytes as they come back from text: each byte the code page leaves undefined becomes '?',
// as utf8ToCp1250(cp1250ToUtf8(b)) gives it, without the detour.
std::string cp1250Javitas(std::string_view cp1250);

// The character of one byte; 0 for a byte the code page leaves undefined.
char32_t cp1250KodPont(unsigned char b);
// The byte of one character; -1 when the code page lacks it.
int cp1250Bajt(char32_t c);

} // namespace vod
