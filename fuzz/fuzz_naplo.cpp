// Reading a recovery journal: whatever the bytes, the reader stays inside the input and the
// store, and a journal it refuses or finds of another map leaves the map untouched.
// The first input byte chooses: bit 0, the checksums are made right before the read (so that
// mutations reach the records' content, not only the checksum test); bit 1, the map file is the
// empty map (else there is no file).

#include "FuzzSeged.h"
#include "edit/core/TerkepNaplo.h"

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>

namespace {

std::uint64_t szamBe(const unsigned char* p, int n) {
    std::uint64_t v = 0;
    for (int i = n - 1; i >= 0; --i) v = (v << 8) | p[i];
    return v;
}

void szamKi(unsigned char* p, std::uint64_t v) {
    for (int i = 0; i < 8; ++i) p[i] = static_cast<unsigned char>(v >> (8 * i));
}

// The header's and each record's checksum made to fit, records walked as the reader walks them.
void javitas(std::string& n) {
    using namespace vod;
    auto* p = reinterpret_cast<unsigned char*>(n.data());
    if (n.size() < NaploFejlecHossz) return;
    szamKi(p + 32, NaploHash(p, 32));
    std::size_t pos = NaploFejlecHossz;
    while (n.size() - pos >= NaploRekordFej + NaploRekordVeg) {
        const std::uint64_t db = szamBe(p + pos + 4, 4);
        std::uint64_t tartalom = 0;
        switch (p[pos]) {
        case naplo::Cellak: tartalom = db * NaploCellaHossz; break;
        case naplo::Teljes: tartalom = TerkepBajtok; break;
        case naplo::Mentes: tartalom = 24; break;
        default: return;
        }
        const std::uint64_t hossz = NaploRekordFej + tartalom + NaploRekordVeg;
        if (hossz > n.size() - pos) return;
        szamKi(p + pos + hossz - NaploRekordVeg,
               NaploHash(p + pos, static_cast<std::size_t>(hossz) - NaploRekordVeg, 0x6e61706c6fULL));
        pos += static_cast<std::size_t>(hossz);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static auto terkep = std::make_unique<vod::TerkepAdat>();
    static const vod::TerkepAzonosito ures = vod::AdatAzonosito(*terkep);
    if (size == 0) return 0;
    std::string naplo(reinterpret_cast<const char*>(data) + 1, size - 1);
    if (data[0] & 1) javitas(naplo);
    const vod::TerkepAzonosito fajl = (data[0] & 2) ? ures : vod::TerkepAzonosito{};

    const vod::NaploOlvasas r = vod::NaploVisszajatszas(naplo, fajl, *terkep);
    const auto* b = terkep->bajtok();
    const bool erintetlen = b[0] == 0 && std::memcmp(b, b + 1, vod::TerkepBajtok - 1) == 0;
    if (r.allapot != vod::NaploOlvasas::Allapot::Alkalmazva) {
        ELLENORZES(erintetlen);
        ELLENORZES(r.rekordok == 0);
    } else {
        ELLENORZES(r.rekordok * (vod::NaploRekordFej + vod::NaploRekordVeg) <= naplo.size());
    }
    if (!erintetlen) terkep->nullazas();
    return 0;
}
