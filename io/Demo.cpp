#include "io/Demo.h"

#include "model/Datum.h"
#include "model/Kod.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <vector>

namespace vod {

namespace {

namespace K = ObjektumKategoria;

// ------------------------------------------------------------------ the names

struct DemoNev {
    int kod;  // 1..17 object category, 999 region
    int szam; // object number or region id
    const char* nev; // cp1250
};

constexpr DemoNev DemoNevek[] = {
    {1, 1, "Ez\xFCstlevel\xFB \xE1rnyvir\xE1g"}, // Ezüstlevelű árnyvirág
    {1, 2, "Holdf\xFB"}, // Holdfű
    {1, 3, "S\xE1rk\xE1nyt\xF6vis"}, // Sárkánytövis
    {1, 4, "V\xE9rgy\xF6k\xE9r"}, // Vérgyökér
    {1, 5, "K\xF6" "dharang"}, // Ködharang
    {1, 7, "T\xFBzpipacs"}, // Tűzpipacs
    {1, 12, "J\xE9gmoha"}, // Jégmoha
    {1, 25, "Aranyszirm\xFA l\xF3tusz"}, // Aranyszirmú lótusz
    {1, 101, "Szellemgomba"}, // Szellemgomba
    {1, 2045, "\xD5sfa csemet\xE9je"}, // Ősfa csemetéje
    {2, 1, "\xD5si t\xF6lgy"}, // Ősi tölgy
    {2, 2, "K\xF6t\xE9lh\xE1g\xF3"}, // Kötélhágó
    {2, 3, "Omladoz\xF3 toronyfal"}, // Omladozó toronyfal
    {2, 4, "Sziklafal a V\xE9rcs\xFA" "cson"}, // Sziklafal a Vércsúcson
    {2, 8, "\xD3ri\xE1sfeny\xF5"}, // Óriásfenyő
    {2, 15, "Ind\xE1s szakad\xE9k"}, // Indás szakadék
    {3, 1, "Krist\xE1lyforr\xE1s"}, // Kristályforrás
    {3, 2, "M\xE9ly k\xFAt"}, // Mély kút
    {3, 3, "H\xE9v\xEDz"}, // Hévíz
    {3, 4, "Ez\xFCstpatak forr\xE1sa"}, // Ezüstpatak forrása
    {3, 6, "Es\xF5v\xEDzgy\xFBjt\xF5"}, // Esővízgyűjtő
    {3, 9, "Jeges t\xF3"}, // Jeges tó
    {3, 310, "S\xF3" "b\xE1nya k\xFAtja"}, // Sóbánya kútja
    {4, 1, "Fogad\xF3 a V\xE9n Holl\xF3hoz"}, // Fogadó a Vén Hollóhoz
    {4, 2, "Kov\xE1" "csm\xFBhely"}, // Kovácsműhely
    {4, 3, "\xD5rtorony"}, // Őrtorony
    {4, 4, "Sz\xE9lmalom"}, // Szélmalom
    {4, 5, "Keresked\xF5h\xE1z"}, // Kereskedőház
    {4, 10, "Romos k\xFAria"}, // Romos kúria
    {4, 120, "V\xE1rosh\xE1za"}, // Városháza
    {4, 1848, "\xD6reg v\xE1r"}, // Öreg vár
    {5, 1, "K\xE9nes g\xF6" "d\xF6r"}, // Kénes gödör
    {5, 2, "Mohos k\xF5"}, // Mohos kő
    {5, 3, "\xC9rcfoltos szikla"}, // Ércfoltos szikla
    {5, 4, "Homokverem"}, // Homokverem
    {5, 7, "Hasad\xE9k"}, // Hasadék
    {5, 40, "Csillagk\xF5"}, // Csillagkő
    {6, 1, "Farkasod\xFA"}, // Farkasodú
    {6, 2, "P\xF3kf\xE9szek"}, // Pókfészek
    {6, 3, "Griffsasf\xE9szek"}, // Griffsasfészek
    {6, 4, "Lid\xE9rcbarlang"}, // Lidércbarlang
    {6, 5, "Trollh\xED" "d"}, // Trollhíd
    {6, 11, "S\xE1rk\xE1nyf\xE9szek"}, // Sárkányfészek
    {6, 666, "\xC1rnyak f\xE9szke"}, // Árnyak fészke
    {7, 1, "Napolt\xE1r"}, // Napoltár
    {7, 2, "Holdolt\xE1r"}, // Holdoltár
    {7, 3, "V\xE9rk\xF5olt\xE1r"}, // Vérkőoltár
    {7, 4, "\xD5s\xF6k olt\xE1ra"}, // Ősök oltára
    {7, 19, "Elfeledett olt\xE1r"}, // Elfeledett oltár
    {8, 1, "Gy\xF6k\xE9rlabirintus"}, // Gyökérlabirintus
    {8, 2, "T\xFCk\xF6r\xFAtveszt\xF5"}, // Tükörútvesztő
    {8, 3, "Krist\xE1lyt\xE1rn\xE1k"}, // Kristálytárnák
    {8, 7, "Min\xF3taurusz csarnoka"}, // Minótaurusz csarnoka
    {9, 1, "Er\xF5 r\xFAn\xE1ja"}, // Erő rúnája
    {9, 2, "\xDCgyess\xE9g r\xFAn\xE1ja"}, // Ügyesség rúnája
    {9, 3, "B\xF6lcsess\xE9g r\xFAn\xE1ja"}, // Bölcsesség rúnája
    {9, 4, "K\xF6" "dr\xFAna"}, // Ködrúna
    {9, 5, "T\xFBzr\xFAna"}, // Tűzrúna
    {9, 6, "J\xE9gr\xFAna"}, // Jégrúna
    {10, 1, "T\xF6rpekoh\xF3"}, // Törpekohó
    {10, 2, "Agyagkemence"}, // Agyagkemence
    {10, 3, "L\xE1vakoh\xF3"}, // Lávakohó
    {10, 8, "\xDCvegf\xFAv\xF3 kemence"}, // Üvegfúvó kemence
    {11, 1, "M\xEDnoszk\xFAp"}, // Mínoszkúp
    {11, 2, "Denev\xE9rbarlang"}, // Denevérbarlang
    {11, 3, "Visszhangz\xF3 \xFCreg"}, // Visszhangzó üreg
    {11, 4, "J\xE9gbarlang"}, // Jégbarlang
    {11, 5, "Szellemk\xFAp"}, // Szellemkúp
    {12, 1, "\xC9szaki t\xE9rkapu"}, // Északi térkapu
    {12, 2, "D\xE9li t\xE9rkapu"}, // Déli térkapu
    {12, 3, "\xC9p\xEDthet\xF5 telek"}, // Építhető telek
    {12, 4, "Keleti t\xE9rkapu"}, // Keleti térkapu
    {12, 5, "Nyugati t\xE9rkapu"}, // Nyugati térkapu
    {13, 1, "F\xE9ny temploma"}, // Fény temploma
    {13, 2, "\xC1rny\xE9k szent\xE9lye"}, // Árnyék szentélye
    {13, 3, "Tengeristen temploma"}, // Tengeristen temploma
    {13, 4, "\xD5sfa szent\xE9lye"}, // Ősfa szentélye
    {14, 1, "V\xE9rmez\xF5"}, // Vérmező
    {14, 2, "Orkt\xE1" "bor"}, // Orktábor
    {14, 3, "Zsoldost\xE1" "bor"}, // Zsoldostábor
    {14, 4, "Csontmez\xF5"}, // Csontmező
    {14, 9, "Lovagi tornat\xE9r"}, // Lovagi tornatér
    {15, 1, "\xD6reg B\xE1tor"}, // Öreg Bátor
    {15, 2, "Zs\xF3" "fia, a javasasszony"}, // Zsófia, a javasasszony
    {15, 3, "Gerg\xF5 kapit\xE1ny"}, // Gergő kapitány
    {15, 4, "Ilona hercegn\xF5"}, // Ilona hercegnő
    {15, 5, "Remete M\xE1t\xE9"}, // Remete Máté
    {16, 1, "Elveszett karav\xE1n"}, // Elveszett karaván
    {16, 2, "\xC9gett tanya"}, // Égett tanya
    {16, 3, "K\xEDs\xE9rtetj\xE1rta r\xE9v"}, // Kísértetjárta rév
    {16, 4, "Els\xFCllyedt k\xE1polna"}, // Elsüllyedt kápolna
    {16, 5, "Holl\xF3k dombja"}, // Hollók dombja
    {17, 1, "Dorka, a keresked\xF5"}, // Dorka, a kereskedő
    {17, 2, "\xD6" "d\xF6n, a kov\xE1" "cs"}, // Ödön, a kovács
    {17, 3, "F\xFCl\xF6p, a r\xE9v\xE9sz"}, // Fülöp, a révész
    {17, 4, "V\xE1ndor b\xE1rd"}, // Vándor bárd
    {17, 5, "\xD6reg hal\xE1sz"}, // Öreg halász
    {17, 6, "R\xE9ka, a gy\xF3gy\xEDt\xF3"}, // Réka, a gyógyító
    {17, 7, "Bence, az \xEDj\xE1sz"}, // Bence, az íjász
    {999, 1, "\xC9szaki J\xE9gmez\xF5k"}, // Északi Jégmezők
    {999, 2, "Ez\xFCstfenyvesek"}, // Ezüstfenyvesek
    {999, 3, "Arany-puszta"}, // Arany-puszta
    {999, 4, "V\xE9rhegys\xE9g"}, // Vérhegység
    {999, 5, "Smaragdv\xF6lgy"}, // Smaragdvölgy
    {999, 6, "K\xF6" "dl\xE1pok"}, // Ködlápok
    {999, 7, "Homoktenger"}, // Homoktenger
    {999, 8, "T\xFBzf\xF6ld"}, // Tűzföld
    {999, 9, "Krist\xE1lyszirtek"}, // Kristályszirtek
    {999, 10, "D\xE9li Szigetvil\xE1g"}, // Déli Szigetvilág
    {999, 11, "Holdpart"}, // Holdpart
    {999, 12, "\xC9let S\xEDkja"}, // Élet Síkja
    {999, 13, "D\xE9li J\xE9gtorlaszok"}, // Déli Jégtorlaszok
};

// Regions of the demo world (ids of the 999 lines above).
enum Taj : std::uint16_t {
    EszakiJegmezok = 1, Ezustfenyvesek, AranyPuszta, Verhegyseg, Smaragdvolgy, Kodlapok,
    Homoktenger, Tuzfold, Kristalyszirtek, DeliSzigetvilag, Holdpart, EletSikja, DeliJegtorlaszok
};

// Terrain types as the tiles show them.
enum Terep : std::uint8_t {
    Semmi = 0, Tenger = 1, Homok = 2, Szakadek = 3, Dombsag = 4, Fu = 5, Lava = 6, Hegy = 7,
    Lap = 8, Ur = 9, Szikla = 10, Ho = 11, Sivatag = 12, To = 13, Erdo = 14, Obszidian = 15,
    Melytenger = 16, Szanto = 17, Ret = 18, Kristaly = 19, Fenyves = 20, Szavanna = 21,
    Varazsfold = 22, Kopar = 23, Jeg = 24
};

// ------------------------------------------------------------------ randomness

// A small generator of our own: the standard distributions differ between libraries, and the
// demo must be the same everywhere.
class Veletlen {
public:
    explicit Veletlen(std::uint32_t mag) : s_(mag * 2654435761u + 0x6D2B79F5u) { kovetkezo(); }
    std::uint32_t kovetkezo() {
        s_ ^= s_ << 13;
        s_ ^= s_ >> 17;
        s_ ^= s_ << 5;
        return s_;
    }
    int egesz(int a, int b) { // a..b
        return a + static_cast<int>(kovetkezo() % static_cast<std::uint32_t>(b - a + 1));
    }
    double tort() { return (kovetkezo() >> 8) / 16777216.0; } // 0..1

private:
    std::uint32_t s_;
};

double hash2(int x, int y, std::uint32_t mag) {
    std::uint32_t h = static_cast<std::uint32_t>(x) * 374761393u + static_cast<std::uint32_t>(y) * 668265263u +
                      mag * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    return (h & 0xFFFFFF) / 16777215.0;
}

// Smooth value noise, 0..1, with lattice spacing `racs` cells.
double zaj(double x, double y, double racs, std::uint32_t mag) {
    double fx = x / racs, fy = y / racs;
    int ix = static_cast<int>(std::floor(fx)), iy = static_cast<int>(std::floor(fy));
    double tx = fx - ix, ty = fy - iy;
    tx = tx * tx * (3 - 2 * tx);
    ty = ty * ty * (3 - 2 * ty);
    double a = hash2(ix, iy, mag), b = hash2(ix + 1, iy, mag);
    double c = hash2(ix, iy + 1, mag), d = hash2(ix + 1, iy + 1, mag);
    return (a + (b - a) * tx) * (1 - ty) + (c + (d - c) * tx) * ty;
}

double fbm(double x, double y, double racs, std::uint32_t mag) {
    return 0.55 * zaj(x, y, racs, mag) + 0.30 * zaj(x, y, racs / 2.3, mag + 11) +
           0.15 * zaj(x, y, racs / 5.1, mag + 23);
}

// ------------------------------------------------------------------ the world

struct Folt {
    double cx, cy, rx, ry;
    std::uint16_t taj; // region of the whole land mass, 0 = by the nearest region centre
};

// The land masses, west to east. The last one is the island of the Plane of Life, whose fog
// square is columns 672..711, rows 44..83.
constexpr Folt Foldek[] = {
    {118, 62, 108, 50, 0},   // the western continent
    {18, 24, 30, 15, 0},     // its north-western cape, where the first screen looks
    {335, 40, 78, 30, 0},    // the northern highlands
    {405, 98, 112, 22, 0},   // the southern coast
    {548, 60, 78, 40, 0},    // the fire lands and their plains
    {778, 62, 58, 44, Holdpart},
    {238, 101, 13, 8, DeliSzigetvilag},
    {262, 20, 10, 6, DeliSzigetvilag},
    {628, 111, 17, 7, DeliSzigetvilag},
    {462, 19, 14, 7, DeliSzigetvilag},
    {610, 14, 9, 5, DeliSzigetvilag},
    {692, 64, 23, 21, EletSikja},
};
constexpr std::size_t EletSikjaFolt = std::size(Foldek) - 1;

struct TajKozep {
    double x, y;
    std::uint16_t taj;
};
constexpr TajKozep TajKozepek[] = {
    {60, 32, Ezustfenyvesek}, {175, 50, Smaragdvolgy}, {105, 96, Kodlapok},  {175, 92, AranyPuszta},
    {335, 40, Verhegyseg},    {330, 100, Homoktenger}, {460, 98, Kristalyszirtek},
    {548, 60, Tuzfold},       {560, 24, AranyPuszta},  {520, 94, Homoktenger},
};

constexpr double TuzX = 548, TuzY = 62;      // the heart of the fire lands
constexpr double KristalyX = 452, KristalyY = 100;

struct Pont {
    int x, y;
};

bool vizes(std::uint8_t t) { return t == Tenger || t == Melytenger || t == To; }

bool koztuk(std::uint8_t t, const std::vector<std::uint8_t>& lista) {
    return std::find(lista.begin(), lista.end(), t) != lista.end();
}

std::uint8_t foldTerep(double h, double x, double y, double homerseklet) {
    const double gerinc = 1 - std::abs(2 * zaj(x, y * 1.6, 22, 301) - 1);
    const double magas = h * 0.25 + std::pow(gerinc, 3) * 0.68 + (fbm(x, y, 9, 307) - 0.5) * 0.2;
    const double nedv = fbm(x, y, 26, 401);
    if (h < 0.045) return homerseklet < 0.2 ? Ho : Homok;
    if (magas > 0.80) return Ho;
    if (magas > 0.68) return Szikla;
    if (magas > 0.56) return Hegy;
    if (magas > 0.46) return Dombsag;
    if (zaj(x, y, 7, 419) > 0.9 && magas < 0.35) return To;
    if (homerseklet < 0.2) return nedv > 0.5 ? Fenyves : Ho;
    if (nedv < 0.38 && homerseklet > 0.45) return nedv < 0.31 ? Sivatag : Szavanna;
    if (nedv > 0.70 && magas < 0.3) return Lap;
    if (nedv > 0.58) return homerseklet < 0.45 ? Fenyves : Erdo;
    if (nedv > 0.48) return Fu;
    return zaj(x, y, 7, 431) > 0.55 ? Szanto : Ret;
}

struct Vilag {
    std::vector<std::uint8_t> terep;
    std::vector<std::uint16_t> taj;
    std::uint8_t& t(int x, int y) { return terep[static_cast<std::size_t>(x) * Sorok + y]; }
    std::uint16_t& r(int x, int y) { return taj[static_cast<std::size_t>(x) * Sorok + y]; }
};

Vilag vilagRajzolas() {
    Vilag v{std::vector<std::uint8_t>(Oszlopok * Sorok), std::vector<std::uint16_t>(Oszlopok * Sorok)};
    for (int x = 0; x < Oszlopok; ++x)
        for (int y = 0; y < Sorok; ++y) {
            double h = -1;
            std::size_t melyik = 0;
            for (std::size_t i = 0; i < std::size(Foldek); ++i) {
                const Folt& f = Foldek[i];
                double dx = (x - f.cx) / f.rx, dy = (y - f.cy) / f.ry;
                double e = 1 - std::sqrt(dx * dx + dy * dy);
                if (e > h) { h = e; melyik = i; }
            }
            h += (fbm(x, y, 16, 101) - 0.5) * 0.55;
            const double homerseklet = 1 - std::abs(y - 63.5) / 63.5;
            std::uint8_t t;
            std::uint16_t taj = 0;
            if (h <= 0) {
                t = h < -0.42 ? Melytenger : Tenger;
            } else {
                t = foldTerep(h, x, y, homerseklet);
                if (Foldek[melyik].taj) {
                    taj = Foldek[melyik].taj;
                } else {
                    // Borders wander: the cell is moved by noise before the nearest centre is taken.
                    const double px = x + (zaj(x, y, 12, 211) - 0.5) * 50;
                    const double py = y + (zaj(x, y, 12, 223) - 0.5) * 25;
                    double legjobb = 1e18;
                    for (const TajKozep& k : TajKozepek) {
                        double d = (px - k.x) * (px - k.x) + 4 * (py - k.y) * (py - k.y);
                        if (d < legjobb) { legjobb = d; taj = k.taj; }
                    }
                }
            }
            // The fire lands: lava at the heart, obsidian round it, scorched land outside.
            const double tuz = std::hypot(x - TuzX, (y - TuzY) * 1.6) + (zaj(x, y, 4, 503) - 0.5) * 8;
            if (h > 0 && tuz < 28) {
                t = tuz < 9 ? Lava : tuz < 16 ? (zaj(x, y, 3, 509) > 0.45 ? Obszidian : Lava) : Kopar;
                if (tuz > 10 && std::abs(y - TuzY - 7 * std::sin((x - TuzX) / 6.0)) < 0.9) t = Szakadek;
            }
            // The crystal cliffs, with a rift into the void at their middle.
            const double kr = std::hypot(x - KristalyX, (y - KristalyY) * 1.5) + (zaj(x, y, 4, 521) - 0.5) * 8;
            if (h > 0 && kr < 20) t = kr < 3 ? Ur : zaj(x, y, 3, 523) > 0.5 ? Kristaly : Varazsfold;
            // The Plane of Life: meadows and forests round an enchanted heart and a lake.
            if (h > 0 && melyik == EletSikjaFolt) {
                const double d = std::hypot(x - 692.0, y - 64.0);
                t = d < 4 ? To : d < 9 ? Varazsfold : zaj(x, y, 5, 541) > 0.55 ? Erdo : Ret;
                if (h < 0.05) t = Homok;
            }
            // Polar ice in the first and last rows, snow behind it.
            const int polus = std::min(y, Sorok - 1 - y);
            const double jeghatar = 4 + 3 * zaj(x, 0, 11, 557);
            if (polus < jeghatar) {
                t = Jeg;
                taj = y < Sorok / 2 ? EszakiJegmezok : DeliJegtorlaszok;
            } else if (h > 0 && polus < jeghatar + 4 && !vizes(t)) {
                t = zaj(x, y, 4, 563) > 0.5 ? Ho : Fenyves;
                taj = y < Sorok / 2 ? EszakiJegmezok : DeliJegtorlaszok;
            }
            // The far east is not charted yet: no terrain recorded.
            if (x > 806 && x - 806 > 30 * zaj(x, y, 6, 571)) {
                t = Semmi;
                taj = 0;
            }
            v.t(x, y) = t;
            v.r(x, y) = taj;
        }
    return v;
}

// ------------------------------------------------------------------ objects

std::vector<int> szamok(int kategoria) {
    std::vector<int> s;
    for (const DemoNev& n : DemoNevek)
        if (n.kod == kategoria) s.push_back(n.szam);
    return s;
}

// Where each category is found; an empty list means any land.
struct Elofordulas {
    int kategoria;
    int darab;
    std::vector<std::uint8_t> terepek;
};

const std::vector<Elofordulas>& elofordulasok() {
    static const std::vector<Elofordulas> lista = {
        {K::Noveny, 240, {Fu, Erdo, Ret, Fenyves, Lap, Varazsfold}},
        {K::Masznivalo, 120, {Hegy, Szikla, Erdo, Fenyves, Szakadek}},
        {K::Vizlelohely, 140, {Fu, Ret, Dombsag, Szanto, Sivatag, Ho}},
        {K::Epulet, 100, {Fu, Szanto, Ret, Szavanna, Homok}},
        {K::GodorKo, 140, {Dombsag, Hegy, Szikla, Sivatag, Kopar}},
        {K::Szornyfeszek, 160, {Erdo, Fenyves, Hegy, Szikla, Lap, Obszidian, Lava, Kopar}},
        {K::Oltar, 80, {}},
        {K::Labirintus, 48, {Hegy, Szikla, Kristaly, Erdo}},
        {K::Runako, 100, {Szikla, Ho, Kristaly, Varazsfold, Fu}},
        {K::KohoKemence, 60, {Hegy, Szikla, Dombsag, Lava, Obszidian}},
        {K::KupBarlang, 100, {Hegy, Szikla, Ho, Dombsag}},
        {K::EpithetoTerkapu, 60, {}},
        {K::Templom, 48, {Fu, Ret, Szanto, Varazsfold, Homok}},
        {K::CsatamezoTabor, 80, {Fu, Szanto, Szavanna, Sivatag, Kopar}},
        {K::TKKuldetesado, 40, {}},
        {K::TKHelyszin, 80, {}},
        {K::NJK, 100, {}},
    };
    return lista;
}

bool foldon(std::uint8_t t) { return t != Semmi && !vizes(t) && t != Jeg; }

// ------------------------------------------------------------------ the first view

const char* demoNev(int kod, int szam) {
    for (const DemoNev& n : DemoNevek)
        if (n.kod == kod && n.szam == szam) return n.nev;
    return "";
}

// What a cell adds to the variety of a view, as bits: its terrain (0..24), its object
// categories (25 + 1..17) and its region (43 + 1..13). A cell the player would see as unknown
// or under fog adds nothing.
std::uint64_t valtozatossag(const MezoRecord& m) {
    if (!m.ismert || m.terep == Semmi || m.terep > Jeg) return 0;
    std::uint64_t b = std::uint64_t{1} << m.terep;
    for (const ObjektumSlot& s : m.slotok)
        if (s.kategoria >= 1 && s.kategoria <= KategoriakSzama) b |= std::uint64_t{1} << (25 + s.kategoria);
    if (m.taj >= 1 && m.taj <= DeliJegtorlaszok) b |= std::uint64_t{1} << (43 + m.taj);
    return b;
}

// The saved position whose view has the cell (x, y) in its middle, kept on the map.
MentettPozicio pozicioKorul(const char* nev, int x, int y) {
    const int bal = std::clamp(x - DemoNezetOszlopok / 2, 0, Oszlopok - DemoNezetOszlopok);
    const int felso = std::clamp(y - DemoNezetSorok / 2, 0, Sorok - DemoNezetSorok);
    return {nev, static_cast<std::uint16_t>(bal), static_cast<std::uint16_t>(felso)};
}

} // namespace

// ------------------------------------------------------------------ public

void DemoTerkep(TerkepAdat& adat) {
    adat.nullazas();
    Vilag vilag = vilagRajzolas();
    Veletlen vel(20240301);

    const int elso = DatumErtek(2022, 1, 10), utolso = DatumErtek(2026, 12, 15);
    for (int x = 0; x < Oszlopok; ++x)
        for (int y = 0; y < Sorok; ++y) {
            MezoRecord& m = adat.mezo(x, y);
            m.terep = vilag.t(x, y);
            m.taj = vilag.r(x, y);
            if (m.terep == Semmi) continue; // uncharted: unknown, no date
            // Patches seen only from afar: terrain recorded, the cell itself unknown.
            const bool ismeretlen = fbm(x, y, 9, 601) > 0.72;
            m.ismert = ismeretlen ? 0 : 1;
            if (!ismeretlen) {
                // Areas were charted trip by trip: neighbouring cells share roughly one date.
                double ido = fbm(x, y, 30, 607);
                int d = elso + static_cast<int>(ido * (utolso - elso)) + vel.egesz(-12, 12);
                m.datum = static_cast<std::uint16_t>(std::clamp(d, elso, utolso));
            }
        }

    auto hely = [&](auto&& jo) -> Pont {
        for (int proba = 0; proba < 20000; ++proba) {
            Pont p{vel.egesz(0, Oszlopok - 1), vel.egesz(0, Sorok - 1)};
            if (jo(adat.mezo(p.x, p.y))) return p;
        }
        return {-1, -1};
    };
    auto felvesz = [&](Pont p, int kategoria) {
        const std::vector<int> sz = szamok(kategoria);
        const int szam = sz[static_cast<std::size_t>(vel.egesz(0, static_cast<int>(sz.size()) - 1))];
        ObjektumFelvetelCsendes(adat.mezo(p.x, p.y), static_cast<std::uint8_t>(kategoria),
                                static_cast<std::uint16_t>(szam));
    };

    // Villages: a building with its people, now and then a quest giver or a temple.
    std::vector<Pont> falvak;
    for (int i = 0; i < 140; ++i) {
        Pont p = hely([](const MezoRecord& m) {
            return m.ismert && (m.terep == Fu || m.terep == Szanto || m.terep == Ret || m.terep == Homok);
        });
        if (p.x < 0) continue;
        falvak.push_back(p);
        felvesz(p, K::Epulet);
        felvesz(p, K::NJK);
        if (i % 3 == 0) felvesz(p, K::TKKuldetesado);
        if (i % 7 == 0) felvesz(p, K::Templom);
        if (i % 5 == 0) felvesz(p, K::Epulet);
    }
    // A village on the first screen, so that a first start shows one at once.
    [&] {
        for (int y = 10; y < 18; ++y)
            for (int x = 14; x < 25; ++x)
                if (foldon(adat.mezo(x, y).terep) && adat.mezo(x, y).slotok[0].kategoria == 0) {
                    adat.mezo(x, y).ismert = 1;
                    felvesz({x, y}, K::Epulet);
                    felvesz({x, y}, K::NJK);
                    felvesz({x, y}, K::TKKuldetesado);
                    return;
                }
    }();

    for (const Elofordulas& e : elofordulasok())
        for (int i = 0; i < e.darab; ++i) {
            Pont p = hely([&](const MezoRecord& m) {
                return e.terepek.empty() ? foldon(m.terep) : koztuk(m.terep, e.terepek);
            });
            if (p.x >= 0) felvesz(p, e.kategoria);
        }

    // The Plane of Life keeps its secrets under the fog: altars, rune stones, a portal, a quest.
    for (std::uint8_t kategoria : {K::Oltar, K::Runako, K::EpithetoTerkapu, K::TKHelyszin, K::Noveny,
                                  K::Vizlelohely, K::Runako, K::Oltar, K::TKHelyszin, K::Noveny}) {
        Pont p = hely([&](const MezoRecord& m) {
            const auto i = static_cast<std::size_t>(&m - adat.cellak());
            const int x = static_cast<int>(i / Sorok), y = static_cast<int>(i % Sorok);
            return std::hypot(x - 692.0, y - 64.0) < 16 && foldon(m.terep);
        });
        if (p.x >= 0) felvesz(p, kategoria);
    }

    // A marked road between two villages, and a few marked finds.
    if (falvak.size() >= 2) {
        Pont a = falvak[0], b = falvak[1];
        int lepes = std::max(std::abs(b.x - a.x), std::abs(b.y - a.y));
        lepes = std::min(lepes, 60);
        for (int i = 0; i <= lepes; ++i) {
            int x = a.x + (b.x - a.x) * i / std::max(lepes, 1), y = a.y + (b.y - a.y) * i / std::max(lepes, 1);
            if (TerkepenBelul(x, y)) adat.mezo(x, y).jelolt = 1;
        }
    }
    for (int i = 0; i < 25; ++i) {
        Pont p = hely([](const MezoRecord& m) {
            return m.slotok[0].kategoria == K::Szornyfeszek || m.slotok[0].kategoria == K::KupBarlang;
        });
        if (p.x >= 0) adat.mezo(p.x, p.y).jelolt = 1;
    }
}

Beallitasok DemoBeallitasok(const TerkepAdat& adat, const std::string& kodok) {
    Beallitasok b;
    b.Width = DemoAblakSzelesseg;
    b.Height = DemoAblakMagassag;
    b.NagyTerkep = true;

    std::vector<std::uint64_t> bitek(static_cast<std::size_t>(Oszlopok) * Sorok);
    for (int x = 0; x < Oszlopok; ++x)
        for (int y = 0; y < Sorok; ++y) {
            const bool kodos = x >= KodOszlop && x < KodOszlop + KodMeret && y >= KodSor && y < KodSor + KodMeret &&
                               kodok.size() == static_cast<std::size_t>(KodMeret * KodMeret) &&
                               kodok[static_cast<std::size_t>(KodMeret * (x - KodOszlop) + (y - KodSor))] != 0;
            bitek[static_cast<std::size_t>(x) * Sorok + y] = kodos ? 0 : valtozatossag(adat.mezo(x, y));
        }
    // Each column's stretch of DemoNezetSorok rows first, then the views of DemoNezetOszlopok of them.
    std::vector<std::uint64_t> oszlopSav(bitek.size());
    for (int x = 0; x < Oszlopok; ++x)
        for (int y = 0; y + DemoNezetSorok <= Sorok; ++y) {
            std::uint64_t v = 0;
            for (int i = 0; i < DemoNezetSorok; ++i) v |= bitek[static_cast<std::size_t>(x) * Sorok + y + i];
            oszlopSav[static_cast<std::size_t>(x) * Sorok + y] = v;
        }
    int legjobb = -1;
    for (int x = 0; x + DemoNezetOszlopok <= Oszlopok; ++x)
        for (int y = 0; y + DemoNezetSorok <= Sorok; ++y) {
            std::uint64_t v = 0;
            for (int i = 0; i < DemoNezetOszlopok; ++i) v |= oszlopSav[static_cast<std::size_t>(x + i) * Sorok + y];
            const int pont = std::popcount(v);
            if (pont > legjobb) {
                legjobb = pont;
                b.LeftCol = x;
                b.TopRow = y;
            }
        }
    b.Col = b.LeftCol + DemoNezetOszlopok / 2;
    b.Row = b.TopRow + DemoNezetSorok / 2;

    // The notable places: the regions' hearts west to east, a temple and the biggest village.
    b.poziciok.push_back(pozicioKorul(demoNev(999, Smaragdvolgy), 175, 50));
    b.poziciok.push_back(pozicioKorul(demoNev(999, Verhegyseg), 335, 40));
    b.poziciok.push_back(pozicioKorul(demoNev(999, Kristalyszirtek), static_cast<int>(KristalyX),
                                      static_cast<int>(KristalyY)));
    b.poziciok.push_back(pozicioKorul(demoNev(999, Tuzfold), static_cast<int>(TuzX), static_cast<int>(TuzY)));
    b.poziciok.push_back(pozicioKorul(demoNev(999, EletSikja), 692, 64));
    b.poziciok.push_back(pozicioKorul(demoNev(999, Holdpart), 778, 62));
    const MezoRecord* templom = nullptr;
    int templomX = 0, templomY = 0, faluX = -1, faluY = 0, faluTargyak = 0;
    for (int x = 0; x < Oszlopok; ++x)
        for (int y = 0; y < Sorok; ++y) {
            const MezoRecord& m = adat.mezo(x, y);
            if (!m.ismert) continue;
            int targyak = 0;
            bool epulet = false;
            for (const ObjektumSlot& s : m.slotok) {
                if (s.kategoria == K::Ures) continue;
                ++targyak;
                epulet = epulet || s.kategoria == K::Epulet;
                if (s.kategoria == K::Templom && !templom) {
                    templom = &m;
                    templomX = x;
                    templomY = y;
                }
            }
            if (epulet && targyak > faluTargyak) {
                faluTargyak = targyak;
                faluX = x;
                faluY = y;
            }
        }
    if (templom)
        for (const ObjektumSlot& s : templom->slotok)
            if (s.kategoria == K::Templom) {
                b.poziciok.push_back(pozicioKorul(demoNev(K::Templom, s.szam), templomX, templomY));
                break;
            }
    if (faluX >= 0) b.poziciok.push_back(pozicioKorul("Nagy falu", faluX, faluY));
    return b;
}

std::string DemoNevlista() {
    std::string s;
    for (const DemoNev& n : DemoNevek) {
        s += std::to_string(n.kod);
        s += ' ';
        s += std::to_string(n.szam);
        s += ' ';
        s += n.nev;
        s += "\r\n";
    }
    return s;
}

std::string DemoKodok() {
    std::string s(KodMeret * KodMeret, '\0');
    for (int k = 0; k < KodMeret; ++k)
        for (int i = 0; i < KodMeret; ++i) {
            const int x = KodOszlop + k, y = KodSor + i;
            const double d = std::hypot(x - 690.0, (y - 62.0) * 1.2) + (zaj(x, y, 5, 701) - 0.5) * 10;
            s[static_cast<std::size_t>(KodMeret * k + i)] = d < 15 ? 1 : 0;
        }
    return s;
}

} // namespace vod
