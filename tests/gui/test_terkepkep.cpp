// The map as a PNG picture: at grid size as the grid paints it, at overview scale as the
// overview shows it, and a stopped write that leaves nothing behind.

#include "Kornyezet.h"

#include "model/Fajl.h"
#include "view/NagyTerkep.h"
#include "view/rajz/TerkepKep.h"
#include "view/Vod.h"

#include <QAction>
#include <QComboBox>
#include <QImage>
#include <QRadioButton>
#include <QProgressDialog>
#include <QTimer>

#include <png.h>
#include <zlib.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <vector>

using namespace vod;
using namespace vod::gui;
using namespace vod::gui::teszt;

namespace {

// Cells of every look around (3..9, 2..6): terrains, known and unknown, marked, fogged, icons
// with numbers, and a category whose icons are filtered out.
struct Kepes : Ablak {
    Kepes() : Ablak({}, "7 3 Kis olt\xE1r\r\n") {
        TerkepAdat& a = belso(*w).terkep.adat;
        for (int x = 0; x < 14; ++x)
            for (int y = 0; y < 9; ++y) {
                MezoRecord& m = a.mezo(x, y);
                m.terep = static_cast<std::uint8_t>((x * 3 + y) % 24);
                m.ismert = (x + y) % 4 != 0;
                m.jelolt = (x * y) % 5 == 1;
                if ((x + 2 * y) % 3 == 0) m.slotok[0] = {static_cast<std::uint8_t>(1 + (x + y) % 17), 0,
                                                         static_cast<std::uint16_t>(x * 37 + y)};
                if (x % 2 == 0) m.slotok[3] = {7, 0, static_cast<std::uint16_t>(100 + y)};
                if ((x + y) % 6 == 2) belso(*w).KodTerkep(x, y) = 1;
            }
        belso(*w).Sender = QStringLiteral("Ikonok01");
        belso(*w).Ikonok01Click(); // plants hidden
        belso(*w).File22Click();
    }
    void valaszt(bool lathato, int meret) {
        belso(*w).kepMentesKerdes = [=] { return KepMentesValasztas{lathato, meret}; };
    }
    std::filesystem::path ki() const { return m.ut / "kep.png"; }
    void menteskor() {
        p->mentesValasz = QString::fromStdString(ki().string());
        belso(*w).File24Click();
    }
};

// The PNG's image data: its IDAT chunks joined and inflated, the filter byte before each row;
// empty when the stream does not end where it should or its checksum is wrong.
std::string kepAdat(const std::string& png) {
    std::string z;
    for (std::size_t i = 8; i + 12 <= png.size();) {
        const auto* p = reinterpret_cast<const unsigned char*>(png.data() + i);
        const std::size_t n = (std::size_t{p[0]} << 24) | (std::size_t{p[1]} << 16) | (std::size_t{p[2]} << 8) | p[3];
        if (std::memcmp(p + 4, "IDAT", 4) == 0) z.append(png, i + 8, n);
        i += n + 12;
    }
    std::string ki(1u << 16, '\0');
    z_stream s{};
    inflateInit(&s);
    s.next_in = reinterpret_cast<Bytef*>(z.data());
    s.avail_in = static_cast<uInt>(z.size());
    std::size_t db = 0;
    int r = Z_OK;
    while (r == Z_OK) {
        if (db == ki.size()) ki.resize(ki.size() * 2);
        s.next_out = reinterpret_cast<Bytef*>(ki.data() + db);
        s.avail_out = static_cast<uInt>(ki.size() - db);
        r = inflate(&s, Z_NO_FLUSH);
        db = ki.size() - s.avail_out;
    }
    const bool jo = r == Z_STREAM_END && s.avail_in == 0;
    inflateEnd(&s);
    ki.resize(db);
    return jo ? ki : std::string{};
}

// The pixels as libpng's own reader gives them, 8-bit RGB; empty when it refuses the file.
std::vector<unsigned char> libpngPixelek(const std::string& png) {
    png_image k{};
    k.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&k, png.data(), png.size())) return {};
    k.format = PNG_FORMAT_RGB;
    std::vector<unsigned char> p(PNG_IMAGE_SIZE(k));
    if (!png_image_finish_read(&k, nullptr, p.data(), 0, nullptr)) return {};
    return p;
}

bool ideiglenesMaradt(const std::filesystem::path& mappa) {
    for (const auto& e : std::filesystem::directory_iterator(mappa))
        if (ideiglenesNev(e.path().filename().string())) return true;
    return false;
}

// The window's map and fog with every icon shown and the new tile set, nothing of the grid's
// own (no cursor, no search): what a picture is painted from.
RajzolasiAllapot kepAllapot(TMainTesztHozzaferes& b) {
    RajzolasiAllapot a;
    a.adat = &b.terkep.adat;
    a.KodTerkep = &b.KodTerkep;
    a.ikonLathato.fill(true);
    a.Mezokep = &kepek().MezokepNew;
    a.NMezokep = &kepek().NMezokepNew;
    a.KMezoKep = &kepek().KMezokepNew;
    return a;
}

} // namespace

TEST(TerkepKep, TheVisiblePartAtGridSizeIsWhatTheGridPaints) {
    Kepes k;
    Vod& v = *racs(*k.w);
    v.nezetBeallitasa({v.Col(), v.Row(), 3, 2});
    const int V = v.lathatoOszlopok(), H = v.lathatoSorok();
    ASSERT_GE(V, 3);
    ASSERT_GE(H, 3);
    v.kurzorBeallitasa(3 + V - 1, 2 + H - 1); // the cursor's frame in the last cell, left out below
    belso(*k.w).TeljesRacsUjrarajzolas();
    k.valaszt(true, 0);
    k.menteskor();
    ASSERT_TRUE(fajlLetezik(k.ki()));
    const QImage kep = QImage(QString::fromStdString(k.ki().string())).convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(kep.size(), QSize(V * 40, H * 40));
    const QImage& racs = v.hatter();
    int elteres = 0;
    for (int y = 0; y < racs.height(); ++y)
        for (int x = 0; x < racs.width(); ++x) {
            if (x >= (V - 1) * 40 && y >= (H - 1) * 40) continue; // the cursor cell
            if (kep.pixel(x, y) != racs.pixel(x, y)) ++elteres;
        }
    EXPECT_EQ(elteres, 0);
    // The line after the last cell, which the grid leaves outside, is there too.
    EXPECT_EQ(kep.pixel(V * 40 - 1, 5), qRgb(192, 192, 192));
    EXPECT_EQ(kep.pixel(5, H * 40 - 1), qRgb(192, 192, 192));
}

TEST(TerkepKep, NoCursorFrameAndNoSearchBlinkInThePicture) {
    Kepes k;
    TMainTesztHozzaferes b = belso(*k.w);
    RajzolasiAllapot a = kepAllapot(b);
    TerkepKepKeres r{.x0 = 2, .y0 = 1, .w = 3, .h = 2};
    std::string sima, zavart;
    ASSERT_TRUE(terkepKepPng(sima, a, r));
    FlagTerkep talalat;
    for (int x = 0; x < 6; ++x) talalat(x, 1) = 1;
    a.TalalatTerkep = &talalat;
    a.keresesFut = true;
    a.TalalatVillogas = true;
    a.kurzorX = 3;
    a.kurzorY = 1;
    a.villogasFut = true;
    ASSERT_TRUE(terkepKepPng(zavart, a, r));
    EXPECT_EQ(sima, zavart);
}

// Made on several cores, the grid-size picture is one valid PNG whose image data, filter bytes
// and all, is what libpng writes on one core, so libpng and Qt read it back pixel for pixel.
TEST(TerkepKep, ThePictureOnSeveralCoresIsTheOneCorePicture) {
    Kepes k;
    TMainTesztHozzaferes b = belso(*k.w);
    RajzolasiAllapot a = kepAllapot(b);
    a.ikonLathato[7] = false;
    struct Eset {
        TerkepKepKeres kivagas;
        int szalak;
    } esetek[] = {
        {{.x0 = 2, .y0 = 1, .w = 9, .h = 7}, 3},                 // a section, more bands than threads
        {{.x0 = 0, .y0 = 0, .w = 16, .h = 10, .tomorites = 0}, 16}, // stored blocks, a thread a band
        {{.x0 = 1, .y0 = 0, .w = 13, .h = 9, .tomorites = 9}, 2},
        {{.x0 = 0, .y0 = 0, .w = 840, .h = 3}, 6},                // the map's whole width
    };
    for (const Eset& e : esetek) {
        SCOPED_TRACE(testing::Message() << e.kivagas.x0 << "," << e.kivagas.y0 << " " << e.kivagas.w << "x"
                                        << e.kivagas.h << " on " << e.szalak);
        TerkepKepKeres egy = e.kivagas, tobb = e.kivagas;
        egy.szalak = 1;
        tobb.szalak = e.szalak;
        ASSERT_GT(kepSzalak(tobb), 1);
        std::string vart, kapott;
        ASSERT_TRUE(terkepKepPng(vart, a, egy));
        ASSERT_TRUE(terkepKepPng(kapott, a, tobb));
        const std::string vartAdat = kepAdat(vart);
        ASSERT_FALSE(vartAdat.empty());
        EXPECT_TRUE(kepAdat(kapott) == vartAdat);
        const std::vector<unsigned char> pixelek = libpngPixelek(kapott);
        ASSERT_FALSE(pixelek.empty());
        EXPECT_TRUE(pixelek == libpngPixelek(vart));
        const QImage q = QImage::fromData(QByteArray::fromStdString(kapott));
        ASSERT_FALSE(q.isNull());
        EXPECT_EQ(q.convertToFormat(QImage::Format_RGB32),
                  QImage::fromData(QByteArray::fromStdString(vart)).convertToFormat(QImage::Format_RGB32));
    }
}

TEST(TerkepKep, OverviewScaleIsTheOverviewsColourPicture) {
    Kepes k;
    for (int s : {1, 2, 3}) {
        k.valaszt(false, s);
        k.menteskor();
        const QImage kep = QImage(QString::fromStdString(k.ki().string())).convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(kep.size(), QSize(840 * s, 128 * s)) << s;
        const QImage& attekintes = vezerlok(*k.w).TerkepFedo->szines();
        int elteres = 0;
        for (int y = 0; y < kep.height(); ++y)
            for (int x = 0; x < kep.width(); ++x)
                if (kep.pixel(x, y) != (attekintes.pixel(x / s, y / s) | 0xFF000000u)) ++elteres;
        EXPECT_EQ(elteres, 0) << s;
    }
}

TEST(TerkepKep, TheDialogOffersTheWholeMapAtGridSizeFirst) {
    TKepMentes d(nullptr);
    const KepMentesVezerlok v(d);
    EXPECT_EQ(d.valasztas().lathatoResz, false);
    EXPECT_EQ(d.valasztas().meret, 0);
    ASSERT_EQ(v.Meret->count(), 4);
    v.Lathato->setChecked(true);
    v.Meret->setCurrentIndex(3);
    EXPECT_EQ(d.valasztas().lathatoResz, true);
    EXPECT_EQ(d.valasztas().meret, 3);
}

TEST(TerkepKep, CancelLeavesNoFileAndTheOldOneAsItWas) {
    Kepes k;
    k.valaszt(false, 0); // the whole map at grid size: a progress dialog
    for (bool volt : {false, true}) {
        if (volt) k.m.ir("kep.png", "regi");
        bool lattuk = false;
        QTimer::singleShot(0, k.w.get(), [&] {
            auto* d = k.w->findChild<QProgressDialog*>(QStringLiteral("KepHaladas"));
            lattuk = d != nullptr;
            if (d) d->cancel();
        });
        k.menteskor();
        EXPECT_TRUE(lattuk);
        EXPECT_EQ(fajlLetezik(k.ki()), volt);
        if (volt) {
            EXPECT_EQ(k.m.olvas("kep.png"), "regi");
        }
        EXPECT_FALSE(ideiglenesMaradt(k.m.ut));
        EXPECT_TRUE(k.p->uzenetek.empty());
    }
}

#ifndef _WIN32
#include "model/IniFajl.h"
#include "model/Kod.h"
#include "tests/vodtool/Futtatas.h"

#include <fcntl.h>
#include <pty.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

// vodpng reads the map, the fog and vod.ini's icon filters and tile set of its folder, and
// paints what the window paints with them.
TEST(TerkepKep, VodpngPaintsWithTheFolderSettings) {
    ProgramMappa m;
    auto adat = std::make_unique<TerkepAdat>();
    for (int x = 670; x < 680; ++x)
        for (int y = 40; y < 50; ++y) {
            MezoRecord& c = adat->mezo(x, y);
            c.terep = static_cast<std::uint8_t>((x + y) % 20);
            c.ismert = (x + y) % 3 != 0;
            c.slotok[0] = {7, 0, static_cast<std::uint16_t>(x)}; // altars: filtered out below
            c.slotok[1] = {4, 0, static_cast<std::uint16_t>(y)};
        }
    TerkepMentese(*adat, m.ut / "vod.dat");
    std::string kod(1600, '\0');
    for (int i = 0; i < 1600; i += 3) kod[static_cast<std::size_t>(i)] = 1; // fog over columns 672..
    m.ir("vod_eletsik_kod.dat", kod);
    m.ir("vod.ini", "[Vod]\r\nRegiTipusuMezokepek=1\r\n[Icons]\r\nOltarok=0\r\n");

    const auto f = vodtoolteszt::programFuttatas(VODPNG_PROGRAM,
                                                 {"-d", m.ut.string(), "ki.png", "--from", "670", "42", "--size", "8", "5"},
                                                 m.ut);
    ASSERT_EQ(f.kilepesiKod, 0) << f.hibaKimenet;
    EXPECT_EQ(f.hibaKimenet, ""); // no progress where standard error is not a terminal

    FlagTerkep kodTerkep;
    KodokBetoltese(kodTerkep, m.ut / "vod_eletsik_kod.dat");
    RajzolasiAllapot a;
    a.adat = adat.get();
    a.KodTerkep = &kodTerkep;
    a.ikonLathato.fill(true);
    a.ikonLathato[7] = false;
    a.Mezokep = &kepek().MezokepOld;
    a.NMezokep = &kepek().NMezokepOld;
    a.KMezoKep = &kepek().KMezokepOld;
    std::string vart;
    ASSERT_TRUE(terkepKepPng(vart, a, {.x0 = 670, .y0 = 42, .w = 8, .h = 5}));
    const QImage kapott = QImage(QString::fromStdString((m.ut / "ki.png").string())).convertToFormat(QImage::Format_RGB32);
    const QImage elvart = QImage::fromData(QByteArray::fromStdString(vart)).convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(kapott.size(), QSize(320, 200));
    EXPECT_EQ(kapott, elvart);
    // The filter and the tile set were taken: the picture differs from the defaults'.
    a.ikonLathato[7] = true;
    std::string alap;
    ASSERT_TRUE(terkepKepPng(alap, a, {.x0 = 670, .y0 = 42, .w = 8, .h = 5}));
    EXPECT_NE(QImage::fromData(QByteArray::fromStdString(alap)).convertToFormat(QImage::Format_RGB32), kapott);

    // Overview scale, and a section off the map refused.
    const auto g = vodtoolteszt::programFuttatas(VODPNG_PROGRAM, {"-d", m.ut.string(), "o.png", "--scale", "3"}, m.ut);
    ASSERT_EQ(g.kilepesiKod, 0) << g.hibaKimenet;
    EXPECT_EQ(QImage(QString::fromStdString((m.ut / "o.png").string())).size(), QSize(2520, 384));
    const auto h = vodtoolteszt::programFuttatas(
        VODPNG_PROGRAM, {"-d", m.ut.string(), "x.png", "--from", "900", "0", "--size", "5", "5"}, m.ut);
    EXPECT_EQ(h.kilepesiKod, 2); // a usage error
    EXPECT_FALSE(fajlLetezik(m.ut / "x.png"));
}

// On a terminal, vodpng shows its percent done on one line of standard error, rewritten in
// place, up to 100 and then the line's end.
TEST(TerkepKep, VodpngShowsItsProgressOnATerminal) {
    ProgramMappa m;
    int mester = -1, szolga = -1;
    ASSERT_EQ(::openpty(&mester, &szolga, nullptr, nullptr, nullptr), 0);
    posix_spawn_file_actions_t teendok;
    posix_spawn_file_actions_init(&teendok);
    posix_spawn_file_actions_addopen(&teendok, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&teendok, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_adddup2(&teendok, szolga, 2);
    posix_spawn_file_actions_addclose(&teendok, mester);
    const std::string program = VODPNG_PROGRAM, ki = (m.ut / "t.png").string();
    std::vector<std::string> a = {program, "-d", m.ut.string(), ki, "--from", "0", "0", "--size", "60", "40"};
    std::vector<char*> argv;
    for (auto& s : a) argv.push_back(s.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    ASSERT_EQ(::posix_spawn(&pid, program.c_str(), &teendok, nullptr, argv.data(), environ), 0);
    posix_spawn_file_actions_destroy(&teendok);
    ::close(szolga);
    std::string latott;
    char b[4096];
    for (ssize_t n; (n = ::read(mester, b, sizeof b)) > 0;) latott.append(b, static_cast<std::size_t>(n));
    ::close(mester);
    int allapot = 0;
    ::waitpid(pid, &allapot, 0);
    ASSERT_TRUE(WIFEXITED(allapot));
    EXPECT_EQ(WEXITSTATUS(allapot), 0) << latott;
    EXPECT_THAT(latott, ::testing::StartsWith("\rvodpng: "));
    EXPECT_THAT(latott, ::testing::HasSubstr("\rvodpng:  50%"));
    EXPECT_THAT(latott, ::testing::EndsWith("\rvodpng: 100%\r\n")); // the terminal's own line end
    EXPECT_EQ(latott.find('\n'), latott.size() - 1);
    EXPECT_EQ(QImage(QString::fromStdString(ki)).size(), QSize(2400, 1600));
}

TEST(TerkepKep, VodpngRefusesAFolderItCannotUseAndWritesNothing) {
    ProgramMappa m;
    const std::filesystem::path p = m.ut / "program";
    struct Eset {
        const char* nev;
        std::function<void()> elokeszites;
        std::string uzenet; // empty: the picture is made
    } esetek[] = {
        {"no such folder", [] {}, "vodpng: " + p.string() + ": nincs ilyen mappa\n"},
        {"a file named as the folder", [&] { m.ir("program", "nem mappa"); }, "vodpng: " + p.string() + ": nem mappa\n"},
        {"a folder where the map should be",
         [&] { std::filesystem::create_directories(p / "vod.dat"); },
         "vodpng: " + (p / "vod.dat").string() + ": nem közönséges fájl"},
        {"a settings file too large to be real",
         [&] {
             std::filesystem::create_directories(p);
             m.ir("program/vod.ini", "");
             std::filesystem::resize_file(p / "vod.ini", IniFajlKorlat + 1);
         },
         "vodpng: " + (p / "vod.ini").string() + ": a fájl " + std::to_string(IniFajlKorlat + 1) + " bájtos"},
        {"a folder without a map: the empty map", [&] { std::filesystem::create_directories(p); }, ""},
    };
    for (const auto& e : esetek) {
        SCOPED_TRACE(e.nev);
        std::filesystem::remove_all(p);
        e.elokeszites();
        const auto elotte = std::filesystem::is_directory(p) ? vodteszt::mappaTartalma(p) : std::vector<std::string>{};
        const auto f = vodtoolteszt::programFuttatas(VODPNG_PROGRAM, {"-d", p.string(), "y.png", "--scale", "1"}, m.ut);
        if (e.uzenet.empty()) {
            ASSERT_EQ(f.kilepesiKod, 0) << f.hibaKimenet;
            EXPECT_EQ(QImage(QString::fromStdString((m.ut / "y.png").string())).size(), QSize(840, 128));
            std::filesystem::remove(m.ut / "y.png");
        } else {
            EXPECT_EQ(f.kilepesiKod, 1);
            EXPECT_THAT(f.hibaKimenet, ::testing::StartsWith(e.uzenet));
        }
        EXPECT_FALSE(fajlLetezik(m.ut / "y.png"));
        // It only reads: nothing made in the folder, not even a lock file.
        if (std::filesystem::is_directory(p)) {
            EXPECT_EQ(vodteszt::mappaTartalma(p), elotte);
        }
    }
}
// A command line that cannot be run: status 2, the Hungarian message and where to read more,
// no picture. The help is Hungarian and lists every option.
TEST(TerkepKep, VodpngAnswersTheCommandLineInHungarian) {
    ProgramMappa m;
    const std::string tipp = "\n(vodpng --help: a kapcsolók listája)\n";
    const std::pair<std::vector<std::string>, std::string> esetek[] = {
        {{}, "vodpng: nincs megadva a kimeneti FÁJL" + tipp},
        {{"k.png", "--full"}, "vodpng: ismeretlen kapcsoló: --full" + tipp},
        {{"k.png", "masik.png"}, "vodpng: csak egy kimeneti fájl adható meg, a második: masik.png" + tipp},
        {{"k.png", "-d"}, "vodpng: a -d után a programmappa kell" + tipp},
        {{"k.png", "--scale"}, "vodpng: a --scale után a lépték kell: tile, 1, 2 vagy 3" + tipp},
        {{"k.png", "--scale", "4"}, "vodpng: a --scale értéke tile, 1, 2 vagy 3 lehet, nem \"4\"" + tipp},
        {{"k.png", "--from", "1", "x"}, "vodpng: a --from után két egész szám kell" + tipp},
        {{"k.png", "--size", "1"}, "vodpng: a --size után két egész szám kell" + tipp},
        {{"k.png", "--from", "1", "2"}, "vodpng: a --from és a --size csak együtt adható meg" + tipp},
        {{"k.png", "--from", "0", "0", "--size", "0", "5"}, "vodpng: a kivágás kívül esik a térképen (840 × 128 mező)" + tipp},
    };
    for (const auto& [args, uzenet] : esetek) {
        SCOPED_TRACE(uzenet);
        const auto f = vodtoolteszt::programFuttatas(VODPNG_PROGRAM, args, m.ut);
        EXPECT_EQ(f.kilepesiKod, 2);
        EXPECT_EQ(f.hibaKimenet, uzenet);
        EXPECT_EQ(f.kimenet, "");
        EXPECT_TRUE(vodteszt::mappaTartalma(m.ut).empty());
    }
    const auto h = vodtoolteszt::programFuttatas(VODPNG_PROGRAM, {"--help"}, m.ut);
    EXPECT_EQ(h.kilepesiKod, 0);
    EXPECT_EQ(h.hibaKimenet, "");
    for (const char* sor : {"Használat: vodpng [-d MAPPA] [--classic] FÁJL", "\n  -d MAPPA ", "\n  --classic ",
                            "\n  --scale tile|1|2|3 ", "\n  --from X Y ", "\n  --size W H ", "\n  -h, --help ",
                            "\n  --version ", "2 hibás parancssor"})
        EXPECT_THAT(h.kimenet, ::testing::HasSubstr(sor));
}
#endif
