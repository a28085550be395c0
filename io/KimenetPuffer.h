#pragma once
// The byte buffer the text writers of io/ build their files in. The whole file is built in
// memory and then written in one atomic step, so a failed write never leaves half a file.
// Writers reserve room for a whole line (or a whole cell) first and then put characters
// without further checks; that keeps the dense map's 50 MB dump a plain run of stores.

#include <algorithm>
#include <charconv>
#include <cstddef>
#include <cstring>
#include <string>
#include <string_view>

namespace vod::detail {

class KimenetPuffer {
public:
    // Room for at least n more bytes.
    void hely(std::size_t n) {
        if (s_.size() - pos_ < n) s_.resize(std::max(s_.size() * 2, pos_ + n + 4096));
    }
    void betu(char c) { s_[pos_++] = c; }
    void szoveg(std::string_view t) {
        std::memcpy(s_.data() + pos_, t.data(), t.size());
        pos_ += t.size();
    }
    // Decimal, without leading blanks or zeros (at most 11 characters).
    void szam(long long v) {
        auto r = std::to_chars(s_.data() + pos_, s_.data() + pos_ + 20, v);
        pos_ = static_cast<std::size_t>(r.ptr - s_.data());
    }
    // Decimal, right-aligned in a field of the given width; a wider number is not cut.
    void jobbra(long long v, int szelesseg) {
        char tmp[24];
        auto r = std::to_chars(tmp, tmp + sizeof tmp, v);
        auto n = static_cast<int>(r.ptr - tmp);
        for (int i = n; i < szelesseg; ++i) s_[pos_++] = ' ';
        szoveg(std::string_view(tmp, static_cast<std::size_t>(n)));
    }
    void sorveg() {
        s_[pos_++] = '\r';
        s_[pos_++] = '\n';
    }
    std::string kesz() && {
        s_.resize(pos_);
        return std::move(s_);
    }

private:
    std::string s_;
    std::size_t pos_ = 0;
};

} // namespace vod::detail
