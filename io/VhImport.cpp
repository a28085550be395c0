#include "io/VhImport.h"

#include "io/KimenetPuffer.h"
#include "model/Fajl.h"
#include "model/FajlNevek.h"

#include <array>

namespace vod {

namespace {

namespace K = ObjektumKategoria;

constexpr int NevTablaMeret = 3001; // game object codes 0..3000

// Game codes the program keeps one higher: A is read as B, and a B in the file is dropped.
constexpr std::pair<std::int32_t, std::int32_t> CsereltKodok[] = {
    {31, 29},     {35, 36},     {46, 43},     {55, 56},     {58, 59},     {67, 68},
    {77, 69},     {79, 80},     {91, 92},     {109, 110},   {113, 114},   {115, 116},
    {118, 119},   {132, 133},   {134, 135},   {200, 201},   {202, 203},   {204, 205},
    {206, 207},   {208, 209},   {311, 312},   {395, 396},   {402, 403},   {428, 429},
    {446, 447},   {577, 578},   {579, 580},   {581, 582},   {622, 623},   {922, 923},
    {924, 925},   {928, 929},   {933, 934},   {935, 936},   {1160, 1161}, {1252, 1253},
    {1363, 1364}, {1442, 1443}, {1444, 1445}, {1446, 1447}, {1452, 1453}, {1454, 1455},
    {1476, 1477}, {1478, 1479}, {1689, 1690}, {1875, 1876}, {1877, 1878}, {1900, 1901},
    {1902, 1903}, {1904, 1905}, {1906, 1907}, {1908, 1909}, {1955, 1956}, {1963, 1964}};
static_assert(std::size(CsereltKodok) == 54);

constexpr int KodTablaMeret = 2048; // above every code of the pairs

// For each code below KodTablaMeret: the code after the dropped codes, then the replaced
// codes were applied.
constexpr std::array<std::int32_t, KodTablaMeret> kodTablaEpites() {
    std::array<std::int32_t, KodTablaMeret> t{};
    for (int i = 0; i < KodTablaMeret; ++i) {
        std::int32_t k = i;
        for (const auto& p : CsereltKodok)
            if (k == p.second) k = 0;
        for (const auto& p : CsereltKodok)
            if (k == p.first) {
                k = p.second;
                break;
            }
        t[static_cast<std::size_t>(i)] = k;
    }
    return t;
}
constexpr auto KodTabla = kodTablaEpites();

std::int32_t kodAtiras(std::int32_t kod) {
    return kod >= 0 && kod < KodTablaMeret ? KodTabla[static_cast<std::size_t>(kod)] : kod;
}

bool oltarKod(std::int32_t kod) { return kod == 484 || kod == 586 || kod == 621; }

// The number tables of altars, temples and rune stones: values 0..9, 254 and 255.
struct SzamTabla {
    std::int32_t kicsi[10];
    std::int32_t t254, t255;
    std::int32_t operator()(std::int32_t v) const {
        if (v >= 0 && v < 10) return kicsi[v];
        if (v == 254) return t254;
        if (v == 255) return t255;
        return v;
    }
};
constexpr SzamTabla OltarSzam{{0, 0, 6, 5, 3, 4, 1, 2, 7, 9}, 8, 8};
constexpr SzamTabla TemplomSzam{{0, 0, 6, 5, 3, 4, 1, 2, 7, 9}, 254, 255};
constexpr SzamTabla RunaSzam{{0, 6, 5, 3, 4, 1, 2, 7, 8, 9}, 254, 255};

bool kihagyottKategoria(std::int32_t kod) {
    switch (kod) {
    case K::Epulet: case K::Szornyfeszek: case K::Oltar: case K::Labirintus: case K::Runako:
    case K::Templom: case K::TKKuldetesado: case K::TKHelyszin: return true;
    default: return false;
    }
}

void felvetel(MezoRecord& m, std::int32_t kategoria, std::int32_t szam) {
    ObjektumFelvetelCsendes(m, static_cast<std::uint8_t>(kategoria), static_cast<std::uint16_t>(szam));
}

// Leading and trailing blanks and control characters removed.
std::string vagas(const std::string& s) {
    std::size_t a = 0, b = s.size();
    while (a < b && vezerloVagyUres(static_cast<unsigned char>(s[a]))) ++a;
    while (b > a && vezerloVagyUres(static_cast<unsigned char>(s[b - 1]))) --b;
    return s.substr(a, b - a);
}

// NevTabla from _qor.csv: an integer code, then the name as the rest of the line. Codes
// outside 1..3000 have no entry; a later line with the same code replaces the name.
std::vector<std::string> nevTablaBeolvasas(SzovegOlvaso* be) {
    std::vector<std::string> tabla(NevTablaMeret);
    if (!be) return tabla;
    while (!be->vege()) {
        const std::int32_t kod = be->egesz();
        std::string nev = be->sorMaradek();
        if (kod < 1 || kod >= NevTablaMeret) continue;
        tabla[static_cast<std::size_t>(kod)] = vagas(nev);
    }
    return tabla;
}

} // namespace

VhImportFajlok VhImportFajlok::ProgramKonyvtarban(const std::filesystem::path& programKonyvtar) {
    return {programKonyvtar / NevlistaFajl, programKonyvtar / QorFajl, programKonyvtar / VhFajl,
            programKonyvtar / VhHibaFajl};
}

KodLista KodListaBeolvasas(SzovegOlvaso& be) {
    KodLista lista;
    while (!be.vege()) {
        KodPar p;
        p.kod = be.egesz();
        p.szam = be.egesz();
        be.sorMaradek();
        if (p.kod == K::KupBarlang && p.szam < 100) p.szam = 9999;
        lista.push_back(p);
    }
    return lista;
}

KodIndex::KodIndex(const KodLista& lista) {
    elsoKod_.reserve(lista.size());
    for (const auto& p : lista)
        if (!kihagyottKategoria(p.kod)) elsoKod_.emplace(p.szam, p.kod); // the first one stays
}

std::optional<std::int32_t> KodIndex::keres(std::int32_t jatekKod) const {
    if (jatekKod <= 0) return std::nullopt;
    auto it = elsoKod_.find(jatekKod);
    if (it == elsoKod_.end()) return std::nullopt;
    return it->second;
}

void MezoTisztitas(MezoRecord& mezo) {
    mezo.ismert = 1;
    auto& sl = mezo.slotok;

    bool szamozottOltar = false, szamozottRuna = false, szamozottTemplom = false;
    for (const auto& s : sl) {
        if (s.kategoria == K::Oltar && ((s.szam >= 1 && s.szam <= 7) || s.szam == 9)) szamozottOltar = true;
        if (s.kategoria == K::Runako && s.szam >= 1 && s.szam <= 8) szamozottRuna = true;
        if (s.kategoria == K::Templom && s.szam >= 1 && s.szam <= 8) szamozottTemplom = true;
    }

    for (auto& s : sl) {
        const bool torol = (s.kategoria == K::Oltar && (s.szam == 0 || s.szam == 8) && szamozottOltar) ||
                           (s.kategoria == K::Runako && s.szam == 0 && szamozottRuna) ||
                           (s.kategoria == K::Templom && s.szam == 0 && szamozottTemplom) ||
                           s.kategoria > KategoriakSzama ||
                           (s.kategoria == K::Templom && s.szam >= 10);
        if (torol) SlotUrites(s);
    }

    for (int i = 0; i < SlotokSzama; ++i) {
        const std::uint8_t k = sl[i].kategoria;
        const std::uint16_t n = sl[i].szam;
        for (int j = 0; j < SlotokSzama; ++j)
            if (j != i && sl[j].kategoria == k && sl[j].szam == n) SlotUrites(sl[j]);
    }

    // Only the first ten slots close up; the slots from 11 on stay where they are.
    for (bool mozdult = true; mozdult;) {
        mozdult = false;
        for (int k = 0; k < 9; ++k) {
            if (sl[k].kategoria == 0 && sl[k + 1].kategoria != 0) {
                sl[k] = sl[k + 1];
                SlotUrites(sl[k + 1]);
                mozdult = true;
            }
        }
    }
}

namespace {

void slotokUritese(MezoRecord& m) {
    m.terep = 0;
    for (auto& s : m.slotok) SlotUrites(s);
}

constexpr std::size_t CellakSzama = static_cast<std::size_t>(Oszlopok) * Sorok;

// The records of vh.txt, each applied to the cell that cella(x, y) gives; returns the lines
// of vh_hiba.txt. One loop for both ways of holding the cells below.
template <typename CellaFv>
std::string rekordokAlkalmazasa(const KodIndex& index, const std::vector<std::string>& nevTabla,
                                SzovegOlvaso& vh, CellaFv cella) {
    detail::KimenetPuffer hiba;
    while (!vh.vege()) {
        const std::int32_t x = vh.egesz();
        const std::int32_t y = vh.egesz();
        const std::string tipus = vh.karakterek(3);
        const std::int32_t ertek = vh.egesz();
        vh.sorMaradek();
        if (!TerkepenBelul(x, y)) continue;
        if (tipus.size() != 3 || tipus[0] != ' ' || tipus[2] != ' ') continue;
        switch (tipus[1]) {
        case 'T': {
            const std::int32_t kod = kodAtiras(ertek);
            if (oltarKod(kod)) {
                felvetel(cella(x, y), K::Oltar, kod);
                break;
            }
            if (auto kategoria = index.keres(kod)) {
                felvetel(cella(x, y), *kategoria, kod);
                break;
            }
            const std::string& nev =
                kod >= 0 && kod < NevTablaMeret ? nevTabla[static_cast<std::size_t>(kod)] : std::string();
            char* p = detail::jobbra(detail::jobbra(hiba.hely(32 + nev.size()), x, 3), y, 4);
            p = detail::szam(detail::szoveg(p, tipus), kod);
            *p++ = ' ';
            hiba.kesz(detail::sorveg(detail::szoveg(p, nev)));
            break;
        }
        case 'E': felvetel(cella(x, y), K::Epulet, ertek); break;
        case 'S': felvetel(cella(x, y), K::Szornyfeszek, ertek); break;
        case 'L': felvetel(cella(x, y), K::Labirintus, ertek); break;
        case 'K': felvetel(cella(x, y), K::TKKuldetesado, ertek); break;
        case 'O': felvetel(cella(x, y), K::Oltar, OltarSzam(ertek)); break;
        case 'C': felvetel(cella(x, y), K::Templom, TemplomSzam(ertek)); break;
        case 'R': felvetel(cella(x, y), K::Runako, RunaSzam(ertek)); break;
        case 'M': cella(x, y).terep = static_cast<std::uint8_t>(ertek); break;
        default: break; // other kinds are passed over
        }
    }

    return std::string(hiba.nezet());
}

// The cells kept apart: each reached cell is taken from adat and cleared when its first
// record comes, then tidied. The work grows with the records, not with the map.
// A result passed in again keeps its blocks: only the marks of its reached cells are cleared.
void ritkaFeldolgozas(const TerkepAdat& adat, const KodIndex& index,
                      const std::vector<std::string>& nevTabla, SzovegOlvaso& vh, VhImportEredmeny& e) {
    if (e.elert.size() == CellakSzama && e.cellak) {
        for (std::uint32_t i : e.helyek) e.elert[i] = 0;
    } else {
        e.elert.assign(CellakSzama, 0);
        // Left uninitialised: only reached cells are written, so a small import touches few pages.
        e.cellak.reset(new MezoRecord[CellakSzama]);
    }
    e.helyek.clear();
    e.hiba = rekordokAlkalmazasa(index, nevTabla, vh, [&](std::int32_t x, std::int32_t y) -> MezoRecord& {
        const std::uint32_t i = static_cast<std::uint32_t>(x) * Sorok + static_cast<std::uint32_t>(y);
        MezoRecord& m = e.cellak[i];
        if (!e.elert[i]) [[unlikely]] {
            e.elert[i] = 1;
            e.helyek.push_back(i);
            m = adat.cellak()[i];
            slotokUritese(m);
        }
        return m;
    });
    for (std::uint32_t i : e.helyek) MezoTisztitas(e.cellak[i]);
}

} // namespace

void VhImportSzamitas(const TerkepAdat& adat, SzovegOlvaso& lst, SzovegOlvaso* qor, SzovegOlvaso& vh,
                      VhImportEredmeny& eredmeny) {
    const KodIndex index(KodListaBeolvasas(lst));
    const std::vector<std::string> nevTabla = nevTablaBeolvasas(qor);
    ritkaFeldolgozas(adat, index, nevTabla, vh, eredmeny);
}

VhImportEredmeny VhImportSzamitas(const TerkepAdat& adat, SzovegOlvaso& lst, SzovegOlvaso* qor,
                                  SzovegOlvaso& vh) {
    VhImportEredmeny eredmeny;
    VhImportSzamitas(adat, lst, qor, vh, eredmeny);
    return eredmeny;
}

void VhImportAlkalmazas(TerkepAdat& adat, const VhImportEredmeny& eredmeny) {
    // A cell without records, tidied, is a cleared cell that is known.
    MezoRecord* cellak = adat.cellak();
    for (std::size_t i = 0; i < CellakSzama; ++i) {
        if (eredmeny.elert[i]) {
            cellak[i] = eredmeny.cellak[i];
        } else {
            slotokUritese(cellak[i]);
            cellak[i].ismert = 1;
        }
    }
}

void VhImport(TerkepAdat& adat, const VhImportFajlok& fajlok, const TerkepIras& terkepIras) {
    // The inputs are opened one after the other, so the first faulty one is the one named.
    KodLista kodLista;
    {
        SzovegOlvaso lst(fajlok.vodLst);
        kodLista = KodListaBeolvasas(lst);
    }
    const KodIndex index(kodLista);
    std::vector<std::string> nevTabla;
    if (fajlLetezik(fajlok.qorCsv)) {
        SzovegOlvaso qor(fajlok.qorCsv);
        nevTabla = nevTablaBeolvasas(&qor);
    } else {
        nevTabla = nevTablaBeolvasas(nullptr);
    }
    SzovegOlvaso vh(fajlok.vhTxt);

    // The store itself is only touched once everything has been read and written. An export
    // of the whole map reaches nearly every cell, so here the work goes on a full copy: every
    // cell cleared and known (what tidying makes of a cell without records), the records
    // applied, and only the reached cells tidied.
    TerkepAdat uj(adat);
    std::vector<std::uint8_t> elert(CellakSzama, 0);
    MezoRecord* cellak = uj.cellak();
    for (std::size_t i = 0; i < CellakSzama; ++i) {
        slotokUritese(cellak[i]);
        cellak[i].ismert = 1;
    }
    const std::string hiba = rekordokAlkalmazasa(index, nevTabla, vh, [&](std::int32_t x, std::int32_t y) -> MezoRecord& {
        const std::size_t i = static_cast<std::size_t>(x) * Sorok + static_cast<std::size_t>(y);
        elert[i] = 1;
        return cellak[i];
    });
    for (std::size_t i = 0; i < CellakSzama; ++i)
        if (elert[i]) MezoTisztitas(cellak[i]);

    // The error list goes in place only after the map it describes.
    if (fajlok.vhHiba.empty()) {
        if (terkepIras) terkepIras(uj);
    } else {
        AtomikusIras hibaLista(fajlok.vhHiba, hiba);
        if (terkepIras) terkepIras(uj);
        hibaLista.veglegesites();
    }
    adat = uj;
}

void VhImport(TerkepAdat& adat, const std::filesystem::path& programKonyvtar, const TerkepIras& terkepIras) {
    VhImport(adat, VhImportFajlok::ProgramKonyvtarban(programKonyvtar), terkepIras);
}

} // namespace vod
