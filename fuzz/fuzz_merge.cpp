// The merge of another map file at every width (840, 628, 500, 428; from the first byte),
// and the marked-flag merge, against a plain model of the merge rules. The input after the
// first byte is a list of cells, each a position, the source cell and the cell of the map
// before the merge; every other cell is empty on both sides. Every cell merged must come out
// as the model makes it, every other cell must stay as it was, and the map counts as changed
// exactly when the model says so.

#include "FuzzSeged.h"
#include "io/JoinmapUnit.h"
#include "model/Hiba.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

using vod::MezoRecord;

constexpr int Szelessegek[4] = {840, 628, 500, 428};
constexpr std::pair<int, int> TemplomHelyek[] = {
    {100, 79}, {184, 29}, {183, 30}, {185, 30}, {185, 31}, {184, 31}, {182, 32}, {184, 32},
    {186, 58}, {185, 59}, {187, 59}, {186, 60}, {187, 60}, {186, 61}, {184, 61}, {187, 104},
    {186, 105}, {188, 105}, {187, 106}, {188, 106}, {187, 107}, {185, 107}};

void urites(vod::ObjektumSlot& s) { s.kategoria = 0, s.szam = 0; }

// One source object into the cell, rule by rule.
bool objektumModell(MezoRecord& d, int c, int r, std::uint8_t kat, std::uint16_t szam, std::uint16_t forrasDatum) {
    bool valt = false;
    std::uint16_t uj = szam;
    if (kat == 7 && d.terep == 6 && szam < 10 && vod::TemplomHely(c, r)) {
        kat = 13;
    } else if (kat == 4) {
        for (auto& s : d.slotok) {
            if (s.kategoria != kat) continue;
            if (szam == 0 && s.szam != 0) uj = s.szam;
            else if (szam != 0 && s.szam == 0) urites(s), valt = true;
        }
    } else if (kat == 7 || kat == 9 || kat == 13) {
        for (auto& s : d.slotok) {
            if (s.kategoria != kat) continue;
            if (s.szam == 0 && szam != 0) urites(s), valt = true;
            else if (s.szam != 0 && szam == 0) uj = s.szam;
            else if (s.szam != 0 && s.szam != szam) {
                if (d.datum < forrasDatum) urites(s), valt = true;
                else uj = s.szam;
            }
        }
    }
    for (const auto& s : d.slotok)
        if (s.kategoria == kat && s.szam == uj) return valt;
    vod::ObjektumSlot* ide = &d.slotok[vod::SlotokSzama - 1];
    for (auto& s : d.slotok)
        if (s.kategoria == 0) {
            ide = &s;
            break;
        }
    ide->kategoria = kat;
    ide->szam = uj;
    return true;
}

bool cellaModell(MezoRecord& d, const MezoRecord& s, int c, int r, int W) {
    bool valt = false;
    if (s.terep != 0 && ((s.terep != d.terep && d.datum < s.datum) || d.terep == 0 || (W == 840 && d.terep == 15))) {
        d.terep = s.terep;
        valt = true;
    }
    if (s.ismert != 0 && d.ismert == 0) d.ismert = 1;
    if (s.taj != 0 && d.taj == 0) d.taj = s.taj;
    for (const auto& o : s.slotok)
        if (o.kategoria != 0) valt |= objektumModell(d, c, r, o.kategoria, o.szam, s.datum);
    if (valt && d.datum < s.datum) d.datum = s.datum;
    return valt;
}

// A zero-filled source file per width, in the scratch folder; a run writes its cells into it
// and puts the zeros back afterwards.
struct Forras {
    std::filesystem::path ut;
    int fd = -1;
};
Forras& forras(int W) {
    static Forras f[4];
    const int i = W == 840 ? 0 : W == 628 ? 1 : W == 500 ? 2 : 3;
    if (f[i].fd < 0) {
        f[i].ut = fuzzseged::mappa() / ("forras" + std::to_string(W) + ".dat");
        f[i].fd = ::open(f[i].ut.c_str(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        if (f[i].fd < 0 || ::ftruncate(f[i].fd, static_cast<off_t>(W) * static_cast<off_t>(vod::OszlopBajtok)) != 0)
            std::abort();
    }
    return f[i];
}

void cellaIras(int fd, std::uint32_t hely, const MezoRecord& m) {
    if (::pwrite(fd, &m, sizeof m, static_cast<off_t>(hely) * static_cast<off_t>(sizeof m)) != sizeof m) std::abort();
}

struct Cella {
    std::uint32_t hely;
    int c, r;
    MezoRecord forras, elotte;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const bool jelolt = (data[0] & 4) != 0;
    const int W = jelolt ? 840 : Szelessegek[data[0] & 3];
    static auto terkep = std::make_unique<vod::TerkepAdat>();

    // The cells of the input, a later one at the same place replacing the earlier.
    std::vector<Cella> cellak;
    constexpr std::size_t Darab = 3 + 2 * sizeof(MezoRecord);
    for (std::size_t p = 1; p + Darab <= size; p += Darab) {
        const std::uint8_t* b = data + p;
        Cella c{};
        if (b[0] & 0x80) {
            c.c = TemplomHelyek[b[1] % std::size(TemplomHelyek)].first;
            c.r = TemplomHelyek[b[1] % std::size(TemplomHelyek)].second;
        } else {
            c.c = ((b[0] & 0x7F) << 8 | b[1]) % W;
            c.r = b[2] % vod::Sorok;
        }
        c.hely = static_cast<std::uint32_t>(c.c) * vod::Sorok + static_cast<std::uint32_t>(c.r);
        std::memcpy(&c.forras, b + 3, sizeof(MezoRecord));
        std::memcpy(&c.elotte, b + 3 + sizeof(MezoRecord), sizeof(MezoRecord));
        // Two copies of one world share most of their objects: slots whose spare byte here is
        // even hold the source's object.
        if (b[0] & 0x40)
            for (int i = 0; i < vod::SlotokSzama; ++i)
                if ((c.elotte.slotok[i].tartalek & 1) == 0) {
                    c.elotte.slotok[i].kategoria = c.forras.slotok[i].kategoria;
                    c.elotte.slotok[i].szam = c.forras.slotok[i].szam;
                }
        for (auto& m : cellak)
            if (m.hely == c.hely) m.hely = UINT32_MAX;
        cellak.push_back(c);
    }
    std::erase_if(cellak, [](const Cella& c) { return c.hely == UINT32_MAX; });

    Forras& f = forras(W);
    for (const auto& c : cellak) {
        cellaIras(f.fd, c.hely, c.forras);
        terkep->cellak()[c.hely] = c.elotte;
    }
    bool jelentes = false;
    try {
        jelentes = jelolt ? vod::JeloltBeolvasztas(*terkep, f.ut) : vod::TerkepBeolvasztas(*terkep, f.ut, W);
    } catch (const vod::VodHiba& h) {
        std::fprintf(stderr, "%s\n", h.what());
        std::abort(); // a whole file of the right size must merge
    }

    bool valtozott = false;
    for (const auto& c : cellak) {
        MezoRecord vart = c.elotte;
        if (jelolt) {
            if (c.forras.jelolt != 0 && vart.jelolt == 0) vart.jelolt = 1, valtozott = true;
        } else {
            valtozott |= cellaModell(vart, c.forras, c.c, c.r, W);
        }
        ELLENORZES(std::memcmp(&terkep->cellak()[c.hely], &vart, sizeof vart) == 0);
        terkep->cellak()[c.hely] = MezoRecord{};
        cellaIras(f.fd, c.hely, MezoRecord{});
    }
    ELLENORZES(jelentes == valtozott);
    // Empty source cells change nothing: the rest of the map is still empty.
    ELLENORZES(fuzzseged::teljesTerkepUres(terkep->bajtok(), {}));
    return 0;
}
