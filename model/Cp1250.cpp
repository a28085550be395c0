/*
 * Converts text between cp1250 and UTF-8, and single characters between byte and code point. Bytes
 * below 0x80 are the same on both sides and pass straight through; the upper half goes through the
 * one table Felso, indexed by byte - 0x80 in one direction and searched from its start in the
 * other. A 0 in the table must be tested for before it is used as a character. No state is kept
 * between calls.
 */
#include "model/Cp1250.h"

#include <cstdint>

namespace vod {

namespace {
// Unicode code points of the bytes 0x80..0xFF; 0 marks a byte the code page leaves undefined.
constexpr std::uint16_t Felso[128] = {
    0x20AC, 0x0000, 0x201A, 0x0000, 0x201E, 0x2026, 0x2020, 0x2021,
    0x0000, 0x2030, 0x0160, 0x2039, 0x015A, 0x0164, 0x017D, 0x0179,
    0x0000, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x0000, 0x2122, 0x0161, 0x203A, 0x015B, 0x0165, 0x017E, 0x017A,
    0x00A0, 0x02C7, 0x02D8, 0x0141, 0x00A4, 0x0104, 0x00A6, 0x00A7,
    0x00A8, 0x00A9, 0x015E, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x017B,
    0x00B0, 0x00B1, 0x02DB, 0x0142, 0x00B4, 0x00B5, 0x00B6, 0x00B7,
    0x00B8, 0x0105, 0x015F, 0x00BB, 0x013D, 0x02DD, 0x013E, 0x017C,
    0x0154, 0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0139, 0x0106, 0x00C7,
    0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD, 0x00CE, 0x010E,
    0x0110, 0x0143, 0x0147, 0x00D3, 0x00D4, 0x0150, 0x00D6, 0x00D7,
    0x0158, 0x016E, 0x00DA, 0x0170, 0x00DC, 0x00DD, 0x0162, 0x00DF,
    0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7,
    0x010D, 0x00E9, 0x0119, 0x00EB, 0x011B, 0x00ED, 0x00EE, 0x010F,
    0x0111, 0x0144, 0x0148, 0x00F3, 0x00F4, 0x0151, 0x00F6, 0x00F7,
    0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9,};

// Three bytes are enough, because the table's values and U+FFFD all lie below 0x10000. Byte 0xF5
// is 0x0151 and comes out as C5 91; byte 0x80 is 0x20AC and comes out as E2 82 AC.
void utf8Hozzaad(std::string& ki, char32_t c) {
    if (c < 0x80) {
        ki += static_cast<char>(c);
    } else if (c < 0x800) {
        ki += static_cast<char>(0xC0 | (c >> 6));
        ki += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        ki += static_cast<char>(0xE0 | (c >> 12));
        ki += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        ki += static_cast<char>(0x80 | (c & 0x3F));
    }
}
} // namespace

std::string cp1250ToUtf8(std::string_view be) {
    std::string ki;
    ki.reserve(be.size() + be.size() / 4);
    for (unsigned char b : be) {
        if (b < 0x80) ki += static_cast<char>(b);
        else utf8Hozzaad(ki, Felso[b - 0x80] ? Felso[b - 0x80] : 0xFFFD);
    }
    return ki;
}

std::string utf8ToCp1250(std::string_view be) {
    std::string ki;
    for (std::size_t i = 0; i < be.size();) {
        unsigned char b = static_cast<unsigned char>(be[i]);
        char32_t c;
        std::size_t n;
        if (b < 0x80) { c = b; n = 1; }
        else if ((b & 0xE0) == 0xC0 && i + 1 < be.size()) { c = ((b & 0x1F) << 6) | (be[i + 1] & 0x3F); n = 2; }
        else if ((b & 0xF0) == 0xE0 && i + 2 < be.size()) {
            // The 0x3F mask also drops the sign bits that a signed char brings into the int.
            c = ((b & 0x0F) << 12) | ((be[i + 1] & 0x3F) << 6) | (be[i + 2] & 0x3F);
            n = 3;
        } else { c = 0xFFFD; n = (b & 0xF8) == 0xF0 ? 4 : 1; }
        // A four-byte lead is skipped whole and gives a single '?'. If the text ends inside it, i
        // passes the end and the loop's test stops there.
        i += n;
        if (c < 0x80) { ki += static_cast<char>(c); continue; }
        char talalt = '?';
        // c is at least 0x80 here, so it cannot match the 0 of an undefined byte.
        for (int k = 0; k < 128; ++k)
            if (Felso[k] == c) { talalt = static_cast<char>(0x80 + k); break; }
        ki += talalt;
    }
    return ki;
}

// Byte 0 also gives 0, so the result alone does not tell it from an undefined byte such as 0x81.
char32_t cp1250KodPont(unsigned char b) { return b < 0x80 ? b : Felso[b - 0x80]; }

int cp1250Bajt(char32_t c) {
    if (c < 0x80) return static_cast<int>(c);
    for (int k = 0; k < 128; ++k)
        if (Felso[k] == c) return 0x80 + k;
    return -1;
}

std::string cp1250Javitas(std::string_view be) {
    std::string ki(be);
    for (char& c : ki) {
        const unsigned char b = static_cast<unsigned char>(c);
        // One byte replaces one byte, so the length stays the same.
        if (b >= 0x80 && Felso[b - 0x80] == 0) c = '?';
    }
    return ki;
}

} // namespace vod
