// The reading rules shared by every text file, against a plain model of them: a program of
// reads (from the first bytes of the input) over a text (the rest) must give the same values,
// lines and errors as the model, and a whole text converts to an integer exactly when it is
// one in the 32-bit range.

#include "FuzzSeged.h"
#include "model/Hiba.h"
#include "model/SzovegOlvaso.h"

#include <cstdint>
#include <optional>
#include <string>

namespace {

bool uresVagyVezerlo(unsigned char c) { return c <= ' ' || c == 0x7F; }

// An optional sign and decimal digits, within the 32-bit range.
std::optional<std::int32_t> egeszModell(std::string_view s) {
    std::size_t i = 0;
    bool negativ = false;
    if (!s.empty() && (s[0] == '+' || s[0] == '-')) negativ = s[0] == '-', i = 1;
    if (i == s.size()) return std::nullopt;
    long long v = 0;
    for (; i < s.size(); ++i) {
        if (s[i] < '0' || s[i] > '9') return std::nullopt;
        v = v * 10 + (s[i] - '0');
        if (v > (1LL << 40)) return std::nullopt;
    }
    if (negativ) v = -v;
    if (v < INT32_MIN || v > INT32_MAX) return std::nullopt;
    return static_cast<std::int32_t>(v);
}

struct Modell {
    std::string t;
    std::size_t pos = 0;
    long sor = 1;
    bool vege() const { return pos >= t.size(); }
    void sorveg() {
        if (t[pos] == '\r' && pos + 1 < t.size() && t[pos + 1] == '\n') ++pos;
        ++pos;
        ++sor;
    }
    bool ures() {
        while (pos < t.size()) {
            if (t[pos] == ' ' || t[pos] == '\t') ++pos;
            else if (t[pos] == '\r' || t[pos] == '\n') sorveg();
            else return true;
        }
        return false;
    }
    // nothing: not a number (the reader must throw)
    std::optional<std::int32_t> egesz(std::size_t legfeljebb) {
        if (!ures()) return 0;
        std::size_t e = pos;
        while (pos < t.size() && pos - e < legfeljebb && !uresVagyVezerlo(static_cast<unsigned char>(t[pos]))) ++pos;
        return egeszModell(std::string_view(t).substr(e, pos - e));
    }
    std::string sorMaradek() {
        std::size_t e = pos;
        while (pos < t.size() && t[pos] != '\r' && t[pos] != '\n') ++pos;
        std::string s = t.substr(e, pos - e);
        if (pos < t.size()) sorveg();
        return s;
    }
    std::string karakterek(std::size_t n) {
        std::size_t e = pos;
        while (pos < t.size() && pos - e < n && t[pos] != '\r' && t[pos] != '\n') ++pos;
        return t.substr(e, pos - e);
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bemenet(reinterpret_cast<const char*>(data), size);
    {
        const auto vart = egeszModell(bemenet);
        ELLENORZES(vod::egeszSzovegbol(bemenet) == vart);
        std::int32_t ki = 0;
        ELLENORZES(vod::egeszSzovegbol(bemenet, ki) == vart.has_value());
        if (vart) ELLENORZES(ki == *vart);
    }
    if (size == 0) return 0;
    const std::size_t lepesek = std::min<std::size_t>(data[0] % 32, size - 1);
    const std::string_view program = bemenet.substr(1, lepesek);
    std::string szoveg(bemenet.substr(1 + lepesek));
    vod::SzovegOlvaso be("proba.txt", szoveg);
    Modell m{szoveg};
    // The program runs in a loop, so that a short program walks the whole text.
    for (int kor = 0; kor < 4096 && !m.vege(); ++kor) {
        const unsigned char op = program.empty() ? 0 : static_cast<unsigned char>(program[static_cast<std::size_t>(kor) % program.size()]);
        const std::size_t n = op >> 3;
        switch (op % 6) {
        case 0:
        case 1: {
            const std::size_t legfeljebb = op % 6 == 0 ? std::string::npos : n;
            const auto vart = m.egesz(legfeljebb);
            try {
                const std::int32_t v = legfeljebb == std::string::npos ? be.egesz() : be.egesz(legfeljebb);
                ELLENORZES(vart.has_value() && v == *vart);
            } catch (const vod::VodHiba& h) {
                ELLENORZES(!vart.has_value());
                ELLENORZES(std::string(h.what()).find("proba.txt, " + std::to_string(m.sor) + ". sor") == 0);
                return 0;
            }
            break;
        }
        case 2: ELLENORZES(be.sorMaradek() == m.sorMaradek()); break;
        case 3: ELLENORZES(be.sorMaradekNezet() == m.sorMaradek()); break;
        case 4: ELLENORZES(be.karakterek(n) == m.karakterek(n)); break;
        case 5: ELLENORZES(be.ureskihagyas() == m.ures()); break;
        }
        ELLENORZES(be.sor() == m.sor);
        ELLENORZES(be.vege() == m.vege());
    }
    return 0;
}
