#include "print/NyomtatasiKepek.h"

#include <QString>

// The pictures live in a static library, whose resources must be registered by hand
// (registering them again is harmless).
static void eroforrasok() { Q_INIT_RESOURCE(resources); }

namespace vod::gui {

namespace {

// Picture i of a strip starts at x = i * w. A missing strip gives white pictures, so that
// printing still places everything else.
template <std::size_t N>
void csik(std::array<QImage, N>& ki, std::size_t elso, const char* nev, int w, int h) {
    QImage kep(QStringLiteral(":/assets/%1.png").arg(QLatin1String(nev)));
    for (std::size_t i = elso; i < N; ++i) {
        const int x = static_cast<int>(i - elso) * w;
        QImage k;
        if (!kep.isNull() && x + w <= kep.width()) {
            k = kep.copy(x, 0, w, h);
        } else {
            k = QImage(w, h, QImage::Format_RGB32);
            k.fill(Qt::white);
        }
        ki[i] = k.convertToFormat(QImage::Format_Mono, Qt::ThresholdDither);
    }
}

// One picture to w * s by h * s, through the scratch copy.
void nagyitas(QImage& kep, QImage& masolat, int w, int h, int s) {
    masolat = kep.copy();
    kep = masolat.scaled(w * s, h * s, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    if (kep.format() != QImage::Format_Mono) kep = kep.convertToFormat(QImage::Format_Mono, Qt::ThresholdDither);
}

} // namespace

NyomtatasiKepek nyomtatasiKepekBetoltese() {
    eroforrasok();
    NyomtatasiKepek k;
    csik(k.PKep, 0, "PKep", PKepMeret, PKepMeret);
    csik(k.PKomp, 1, "PKomp", PKompW, PKompH);
    csik(k.PSzam, 0, "PSzam", PSzamW, PSzamH);
    std::array<QImage, 1> ismert;
    csik(ismert, 0, "PIsmert", PIsmertMeret, PIsmertMeret);
    k.PIsmert = ismert[0];
    return k;
}

void nyomtatasiKepekNagyitasa(NyomtatasiKepek& k, int szorzo) {
    for (QImage& kep : k.PKep) nagyitas(kep, k.PS, PKepMeret, PKepMeret, szorzo);
    for (std::size_t c = 1; c < k.PKomp.size(); ++c) nagyitas(k.PKomp[c], k.PS, PKompW, PKompH, szorzo);
    nagyitas(k.PIsmert, k.PS, PIsmertMeret, PIsmertMeret, szorzo);
    for (QImage& kep : k.PSzam) nagyitas(kep, k.PS, PSzamW, PSzamH, szorzo);
}

const QImage* NyomtatasiKepek::kep(RajzLepes::Fajta fajta, int index) const {
    auto elem = [index](const auto& lista) -> const QImage* {
        if (index < 0 || index >= static_cast<int>(lista.size())) return nullptr;
        const QImage& k = lista[static_cast<std::size_t>(index)];
        return k.isNull() ? nullptr : &k;
    };
    switch (fajta) {
    case RajzLepes::Fajta::Terep: return elem(PKep);
    case RajzLepes::Fajta::Ikon: return elem(PKomp);
    case RajzLepes::Fajta::Szamjegy: return elem(PSzam);
    case RajzLepes::Fajta::Ismeretlen: return &PIsmert;
    case RajzLepes::Fajta::Szoveg: break;
    }
    return nullptr;
}

} // namespace vod::gui
