#include "view/rajz/TerkepKep.h"

#include "model/Fajl.h"
#include "model/Hiba.h"
#include "view/core/NagyTerkepKep.h"
#include "view/core/RacsMeret.h"

#include <png.h>
#include <zlib.h>

#include <QPainter>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <csetjmp>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace vod::gui {

namespace {

const QRgb Vonal = qRgb(192, 192, 192);

// libpng writing into a string, one pixel row at a time. Rows are given as RGB32 (the
// bytes B, G, R, X in memory), which libpng turns into 8-bit RGB itself.
class PngIro {
public:
    PngIro(std::string& ki, int w, int h, int tomorites) : ki_(ki) {
        png_ = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
        if (png_) info_ = png_create_info_struct(png_);
        if (!png_ || !info_) throw VodHiba("A kép nem készíthető el: nincs elég memória.");
        if (setjmp(png_jmpbuf(png_))) hiba();
        png_set_write_fn(png_, this, &PngIro::iras, nullptr);
        png_set_IHDR(png_, info_, static_cast<png_uint_32>(w), static_cast<png_uint_32>(h), 8, PNG_COLOR_TYPE_RGB,
                     PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
        png_set_compression_level(png_, tomorites);
        png_write_info(png_, info_);
        png_set_bgr(png_);
        png_set_filler(png_, 0, PNG_FILLER_AFTER);
    }
    ~PngIro() { png_destroy_write_struct(&png_, &info_); }
    PngIro(const PngIro&) = delete;
    PngIro& operator=(const PngIro&) = delete;

    void sor(const void* rgb32) {
        if (setjmp(png_jmpbuf(png_))) hiba();
        png_write_row(png_, static_cast<png_const_bytep>(rgb32));
    }
    void vege() {
        if (setjmp(png_jmpbuf(png_))) hiba();
        png_write_end(png_, nullptr);
    }

private:
    static void iras(png_structp p, png_bytep adat, png_size_t n) {
        auto* self = static_cast<PngIro*>(png_get_io_ptr(p));
        self->ki_.append(reinterpret_cast<const char*>(adat), n);
    }
    [[noreturn]] static void hiba() { throw VodHiba("A kép nem készíthető el: a PNG kódolás hibát jelzett."); }
    std::string& ki_;
    png_structp png_ = nullptr;
    png_infop info_ = nullptr;
};

} // namespace

bool kivagasIgazitas(TerkepKepKeres& k) {
    const int x1 = std::min(Oszlopok, k.x0 + k.w), y1 = std::min(Sorok, k.y0 + k.h);
    k.x0 = std::max(0, k.x0);
    k.y0 = std::max(0, k.y0);
    k.w = x1 - k.x0;
    k.h = y1 - k.y0;
    k.meret = std::clamp(k.meret, 0, 3);
    return k.w > 0 && k.h > 0;
}

int kepSzelesseg(const TerkepKepKeres& k) { return k.w * (k.meret == 0 ? Racs : k.meret); }
int kepMagassag(const TerkepKepKeres& k) { return k.h * (k.meret == 0 ? Racs : k.meret); }

RajzolasiAllapot kepAllapot(RajzolasiAllapot a) {
    a.keresesFut = false;
    a.villogasFut = false;
    a.kurzorX = -1; // no cell carries the cursor's frame
    a.kurzorY = -1;
    return a;
}

void racsSavRajzolas(QImage& kep, RajzolasiAllapot& a, int x0, int w, int y0, int n) {
    kep.fill(Vonal); // the lines; every cell paints its whole square over it
    QPainter p(&kep);
    for (int j = 0; j < n; ++j)
        for (int i = 0; i < w; ++i) MezoRajzolas(p, i * Racs, j * Racs, x0 + i, y0 + j, true, a);
}


namespace {

[[noreturn]] void memoriaHiba() { throw VodHiba("A kép nem készíthető el: nincs elég memória."); }
[[noreturn]] void kodolasHiba() { throw VodHiba("A kép nem készíthető el: a PNG kódolás hibát jelzett."); }

void be32(std::string& s, std::uint32_t v) {
    const char b[4] = {static_cast<char>(v >> 24), static_cast<char>(v >> 16), static_cast<char>(v >> 8),
                       static_cast<char>(v)};
    s.append(b, 4);
}

// One PNG chunk: its length, its type, its data and the CRC of type and data.
void darab(std::string& ki, const char* tipus, const char* adat, std::size_t n) {
    be32(ki, static_cast<std::uint32_t>(n));
    const std::size_t eleje = ki.size();
    ki.append(tipus, 4);
    ki.append(adat, n);
    be32(ki, static_cast<std::uint32_t>(
                 crc32(0, reinterpret_cast<const Bytef*>(ki.data() + eleje), static_cast<uInt>(n + 4))));
}

// libpng's choice of filter for a row of 8-bit RGB (3 bytes a pixel), made the same way so
// that the filtered rows are the ones it writes on one core: each of None, Sub, Up, Average
// and Paeth in turn, kept when the sum of its bytes taken as signed magnitudes is smaller
// than the best so far. elozo is the row above (zeros above the first row).
class SorSzuro {
public:
    explicit SorSzuro(std::size_t n) : n_(n) {
        for (std::size_t f = 0; f < 5; ++f) {
            proba_[f].resize(n + 1);
            proba_[f][0] = static_cast<std::uint8_t>(f);
        }
    }
    // The chosen filter byte and the filtered row after it.
    const std::uint8_t* szur(const std::uint8_t* x, const std::uint8_t* b) {
        constexpr std::size_t B = 3;
        const std::size_t n = n_;
        std::size_t osszeg[5] = {};
        // Each filter's rows in a loop of its own, so that the compiler can keep it tight.
        {
            std::uint8_t* d = proba_[0].data() + 1;
            std::size_t s = 0;
            for (std::size_t i = 0; i < n; ++i) {
                d[i] = x[i];
                s += suly(d[i]);
            }
            osszeg[0] = s;
        }
        {
            std::uint8_t* d = proba_[1].data() + 1;
            std::size_t s = 0;
            for (std::size_t i = 0; i < n; ++i) {
                d[i] = static_cast<std::uint8_t>(x[i] - (i >= B ? x[i - B] : 0));
                s += suly(d[i]);
            }
            osszeg[1] = s;
        }
        {
            std::uint8_t* d = proba_[2].data() + 1;
            std::size_t s = 0;
            for (std::size_t i = 0; i < n; ++i) {
                d[i] = static_cast<std::uint8_t>(x[i] - b[i]);
                s += suly(d[i]);
            }
            osszeg[2] = s;
        }
        {
            std::uint8_t* d = proba_[3].data() + 1;
            std::size_t s = 0;
            for (std::size_t i = 0; i < n; ++i) {
                d[i] = static_cast<std::uint8_t>(x[i] - (((i >= B ? x[i - B] : 0) + b[i]) >> 1));
                s += suly(d[i]);
            }
            osszeg[3] = s;
        }
        {
            std::uint8_t* d = proba_[4].data() + 1;
            std::size_t s = 0;
            for (std::size_t i = 0; i < n; ++i) {
                const int a = i >= B ? x[i - B] : 0, c = i >= B ? b[i - B] : 0, f = b[i];
                const int pa = std::abs(f - c), pb = std::abs(a - c), pc = std::abs(a + f - 2 * c);
                const int p = pa <= pb && pa <= pc ? a : pb <= pc ? f : c;
                d[i] = static_cast<std::uint8_t>(x[i] - p);
                s += suly(d[i]);
            }
            osszeg[4] = s;
        }
        std::size_t legjobb = 0;
        for (std::size_t f = 1; f < 5; ++f)
            if (osszeg[f] < osszeg[legjobb]) legjobb = f;
        return proba_[legjobb].data();
    }

private:
    static std::size_t suly(std::uint8_t v) { return v < 128 ? v : 256u - v; }
    std::size_t n_;
    std::vector<std::uint8_t> proba_[5];
};

// The RGB32 row (B, G, R, X in memory) as 8-bit RGB.
void rgbSor(const uchar* forras, std::uint8_t* cel, int w) {
    const auto* p = reinterpret_cast<const QRgb*>(forras);
    for (int i = 0; i < w; ++i) {
        cel[3 * i] = static_cast<std::uint8_t>(qRed(p[i]));
        cel[3 * i + 1] = static_cast<std::uint8_t>(qGreen(p[i]));
        cel[3 * i + 2] = static_cast<std::uint8_t>(qBlue(p[i]));
    }
}

// A band's part of the zlib stream: raw deflate of its filtered rows ending in a full flush
// (the last band's in the stream's end), with the Adler-32 of those rows and their length.
struct KeszSav {
    std::string adat;
    uLong adler = 0;
    uLong hossz = 0;
    bool kesz = false;
};

// The state the bands share: which band is next, the last pixel row of each painted band
// (the row above the next band's first), the finished bands, a stop.
struct SavMunka {
    std::mutex mutex;
    std::condition_variable valtozas;
    std::vector<std::vector<std::uint8_t>> utolsoSor; // RGB; empty until painted
    std::vector<bool> festve;
    std::vector<KeszSav> savok;
    int kovetkezo = 0; // the next band to take
    int kiirt = 0;     // the bands the writer has taken over
    int ablak = 1;     // bands taken ahead of the writer at most
    bool allj = false;
    std::exception_ptr hiba;
};

void savKeszites(SavMunka& m, const RajzolasiAllapot& alap, const TerkepKepKeres& k, int b, int savSzam) {
    const int W = kepSzelesseg(k);
    const int y = k.y0 + b * KepParhuzamosSavSorok;
    const int n = std::min(KepParhuzamosSavSorok, k.y0 + k.h - y);
    const std::size_t sorBajt = static_cast<std::size_t>(W) * 3;
    RajzolasiAllapot a = kepAllapot(alap);
    QImage kep(W, n * Racs, QImage::Format_RGB32);
    if (kep.isNull()) memoriaHiba();
    racsSavRajzolas(kep, a, k.x0, k.w, y, n);
    {
        std::vector<std::uint8_t> utolso(sorBajt);
        rgbSor(kep.constScanLine(n * Racs - 1), utolso.data(), W);
        std::lock_guard l(m.mutex);
        m.utolsoSor[static_cast<std::size_t>(b)] = std::move(utolso);
        m.festve[static_cast<std::size_t>(b)] = true;
    }
    m.valtozas.notify_all();
    std::vector<std::uint8_t> elozo(sorBajt, 0), sor(sorBajt);
    if (b > 0) {
        std::unique_lock l(m.mutex);
        m.valtozas.wait(l, [&] { return m.allj || m.festve[static_cast<std::size_t>(b - 1)]; });
        if (m.allj) return;
        elozo = std::move(m.utolsoSor[static_cast<std::size_t>(b - 1)]);
    }

    KeszSav kesz;
    z_stream z{};
    if (deflateInit2(&z, k.tomorites, Z_DEFLATED, -15, 8, Z_FILTERED) != Z_OK) memoriaHiba();
    struct Zaras {
        z_stream& z;
        ~Zaras() { deflateEnd(&z); }
    } zaras{z};
    std::vector<unsigned char> kimenet(1u << 16);
    auto tomorit = [&](const std::uint8_t* p, std::size_t db, int mod) {
        z.next_in = const_cast<Bytef*>(p);
        z.avail_in = static_cast<uInt>(db);
        do {
            z.next_out = kimenet.data();
            z.avail_out = static_cast<uInt>(kimenet.size());
            const int r = deflate(&z, mod);
            if (r == Z_STREAM_ERROR) kodolasHiba();
            kesz.adat.append(reinterpret_cast<const char*>(kimenet.data()), kimenet.size() - z.avail_out);
        } while (z.avail_out == 0 || z.avail_in > 0);
    };
    SorSzuro szuro(sorBajt);
    kesz.adler = adler32(0, nullptr, 0);
    for (int py = 0; py < n * Racs; ++py) {
        if (py % 8 == 0) {
            std::lock_guard l(m.mutex);
            if (m.allj) return;
        }
        rgbSor(kep.constScanLine(py), sor.data(), W);
        const std::uint8_t* szurt = szuro.szur(sor.data(), elozo.data());
        kesz.adler = adler32(kesz.adler, szurt, static_cast<uInt>(sorBajt + 1));
        kesz.hossz += static_cast<uLong>(sorBajt + 1);
        tomorit(szurt, sorBajt + 1, Z_NO_FLUSH);
        std::swap(elozo, sor);
    }
    tomorit(nullptr, 0, b + 1 == savSzam ? Z_FINISH : Z_FULL_FLUSH);
    kesz.kesz = true;
    {
        std::lock_guard l(m.mutex);
        m.savok[static_cast<std::size_t>(b)] = std::move(kesz);
    }
    m.valtozas.notify_all();
}

// The grid-size picture on t threads: the bands are taken in order, each painted, filtered
// against the row above it and deflated on its own; this thread writes them out in order,
// joining their checksums, and reports the progress.
bool parhuzamosKep(std::string& ki, const std::function<void(std::string&)>& atadas, const RajzolasiAllapot& alap,
                   const TerkepKepKeres& k, const KepHaladas& haladas, int t) {
    const int W = kepSzelesseg(k), H = kepMagassag(k);
    const int savSzam = (k.h + KepParhuzamosSavSorok - 1) / KepParhuzamosSavSorok;
    SavMunka m;
    m.utolsoSor.resize(static_cast<std::size_t>(savSzam));
    m.festve.assign(static_cast<std::size_t>(savSzam), false);
    m.savok.resize(static_cast<std::size_t>(savSzam));
    m.ablak = 2 * t;

    auto munkas = [&] {
        for (;;) {
            int b = 0;
            {
                std::unique_lock l(m.mutex);
                m.valtozas.wait(l, [&] { return m.allj || m.kovetkezo >= savSzam || m.kovetkezo < m.kiirt + m.ablak; });
                if (m.allj || m.kovetkezo >= savSzam) return;
                b = m.kovetkezo++;
            }
            try {
                savKeszites(m, alap, k, b, savSzam);
            } catch (...) {
                {
                    std::lock_guard l(m.mutex);
                    if (!m.hiba) m.hiba = std::current_exception();
                    m.allj = true;
                }
                m.valtozas.notify_all();
                return;
            }
        }
    };
    std::vector<std::thread> szalak;
    auto leallitas = [&] {
        {
            std::lock_guard l(m.mutex);
            m.allj = true;
        }
        m.valtozas.notify_all();
        for (auto& sz : szalak) sz.join();
        szalak.clear();
    };
    struct Vegul {
        std::function<void()> f;
        ~Vegul() { f(); }
    } vegul{leallitas};
    for (int i = 0; i < t; ++i) szalak.emplace_back(munkas);

    // The signature and the header as libpng writes them: 8-bit RGB, no interlace.
    ki.append("\x89PNG\r\n\x1a\n", 8);
    std::string ihdr;
    be32(ihdr, static_cast<std::uint32_t>(W));
    be32(ihdr, static_cast<std::uint32_t>(H));
    ihdr.append("\x08\x02\x00\x00\x00", 5);
    darab(ki, "IHDR", ihdr.data(), ihdr.size());
    uLong adler = 0;
    std::string idat;
    for (int b = 0; b < savSzam; ++b) {
        KeszSav s;
        {
            std::unique_lock l(m.mutex);
            m.valtozas.wait(l, [&] { return m.allj || m.savok[static_cast<std::size_t>(b)].kesz; });
            if (m.hiba) std::rethrow_exception(m.hiba);
            if (m.allj) return false;
            s = std::move(m.savok[static_cast<std::size_t>(b)]);
            m.kiirt = b + 1;
        }
        m.valtozas.notify_all();
        idat.clear();
        if (b == 0) {
            // The zlib header: a 32 KB window and the level's class, checked to a multiple of 31.
            const int szint = k.tomorites < 0 ? 6 : k.tomorites;
            const unsigned flevel = szint < 2 ? 0 : szint < 6 ? 1 : szint == 6 ? 2 : 3;
            const unsigned fejlec = (0x78u << 8) | (flevel << 6);
            const unsigned teljes = fejlec + (31 - fejlec % 31) % 31;
            idat.push_back(static_cast<char>(teljes >> 8));
            idat.push_back(static_cast<char>(teljes & 0xFF));
            adler = s.adler;
        } else {
            adler = adler32_combine(adler, s.adler, static_cast<z_off_t>(s.hossz));
        }
        idat += s.adat;
        s.adat = {};
        if (b + 1 == savSzam) be32(idat, static_cast<std::uint32_t>(adler));
        for (std::size_t i = 0; i < idat.size(); i += 1u << 20)
            darab(ki, "IDAT", idat.data() + i, std::min<std::size_t>(1u << 20, idat.size() - i));
        if (atadas) atadas(ki);
        const int keszSor = std::min(H, (b + 1) * KepParhuzamosSavSorok * Racs);
        if (haladas && !haladas(keszSor, H)) return false;
    }
    darab(ki, "IEND", nullptr, 0);
    if (atadas) atadas(ki);
    return true;
}

} // namespace

int kepSzalak(const TerkepKepKeres& kereses) {
    TerkepKepKeres k = kereses;
    if (!kivagasIgazitas(k) || k.meret != 0) return 1;
    const int magok = k.szalak > 0 ? k.szalak : static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    const int savSzam = (k.h + KepParhuzamosSavSorok - 1) / KepParhuzamosSavSorok;
    // A band in the making holds its pixels and at worst as many bytes of deflate output
    // again; as many more finished bands may wait for the writer.
    const std::size_t kep = static_cast<std::size_t>(kepSzelesseg(k)) * KepParhuzamosSavSorok * Racs * 4;
    const std::size_t savonkent = kep + 2 * (kep * 3 / 4 + (1u << 20));
    const int keret = static_cast<int>(std::max<std::size_t>(1, KepSavKeret / savonkent));
    return std::max(1, std::min({magok, savSzam, keret}));
}

namespace {

// The picture's encoded bytes gather in ki; atadas (when given) takes them over whenever a
// band is done, so that only a band's worth is held. It is called outside libpng, so it may
// throw.
bool kepKeszites(std::string& ki, const std::function<void(std::string&)>& atadas, const RajzolasiAllapot& alap,
                 TerkepKepKeres k, const KepHaladas& haladas) {
    ki.clear();
    if (!kivagasIgazitas(k)) throw VodHiba("A kép nem készíthető el: a kivágás nem esik a térképre.");
    const int W = kepSzelesseg(k), H = kepMagassag(k);
    if (k.meret == 0) {
        const int t = kepSzalak(k);
        if (t > 1) return parhuzamosKep(ki, atadas, alap, k, haladas, t);
    }
    PngIro png(ki, W, H, k.tomorites);
    auto tovabb = [&] {
        if (atadas) atadas(ki);
    };
    if (k.meret == 0) {
        RajzolasiAllapot a = kepAllapot(alap);
        QImage sav(W, KepSavSorok * Racs, QImage::Format_RGB32);
        for (int y = k.y0; y < k.y0 + k.h; y += KepSavSorok) {
            const int n = std::min(KepSavSorok, k.y0 + k.h - y);
            racsSavRajzolas(sav, a, k.x0, k.w, y, n);
            for (int py = 0; py < n * Racs; ++py) png.sor(sav.constScanLine(py));
            tovabb();
            if (haladas && !haladas((y - k.y0 + n) * Racs, H)) return false;
        }
    } else {
        std::vector<std::uint32_t> szines(static_cast<std::size_t>(Oszlopok) * Sorok);
        NagyTerkepKepek(*alap.adat, {.szines = szines.data()});
        std::vector<std::uint32_t> sor(static_cast<std::size_t>(W));
        const int s = k.meret;
        for (int py = 0; py < H; ++py) {
            const std::uint32_t* forras = szines.data() + static_cast<std::size_t>(k.y0 + py / s) * Oszlopok + k.x0;
            for (int px = 0; px < W; ++px) sor[static_cast<std::size_t>(px)] = forras[px / s];
            png.sor(sor.data());
        }
        if (haladas && !haladas(H, H)) return false;
    }
    png.vege();
    tovabb();
    return true;
}

} // namespace

bool terkepKepPng(std::string& ki, const RajzolasiAllapot& a, TerkepKepKeres k, const KepHaladas& haladas) {
    return kepKeszites(ki, {}, a, k, haladas);
}

bool terkepKepMentes(const std::filesystem::path& fajl, const RajzolasiAllapot& a, const TerkepKepKeres& k,
                     const KepHaladas& haladas) {
    // Written into the temporary as it is encoded; a stop or an error removes the temporary.
    AtomikusIras iras(fajl, nullptr, 0);
    std::string puffer;
    const bool kesz = kepKeszites(
        puffer,
        [&](std::string& b) {
            iras.hozzaIras(b.data(), b.size());
            b.clear();
        },
        a, k, haladas);
    if (!kesz) return false;
    iras.veglegesites();
    return true;
}

} // namespace vod::gui
