#include "view/TerkepKep.h"

#include "model/Fajl.h"
#include "model/Hiba.h"
#include "view/core/NagyTerkepKep.h"
#include "view/core/RacsMeret.h"

#include <png.h>

#include <QPainter>

#include <algorithm>
#include <csetjmp>
#include <cstring>
#include <memory>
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

// The picture's encoded bytes gather in ki; atadas (when given) takes them over whenever a
// band is done, so that only a band's worth is held. It is called outside libpng, so it may
// throw.
bool kepKeszites(std::string& ki, const std::function<void(std::string&)>& atadas, const RajzolasiAllapot& alap,
                 TerkepKepKeres k, const KepHaladas& haladas) {
    ki.clear();
    if (!kivagasIgazitas(k)) throw VodHiba("A kép nem készíthető el: a kivágás nem esik a térképre.");
    const int W = kepSzelesseg(k), H = kepMagassag(k);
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
