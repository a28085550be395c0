// The shared map's sync ("Közös térkép szinkronizálása…"): the sequence is the core's
// (edit/core/KozosTerkep.h); the window asks its questions, shows the merge preview, loads the
// merged map and keeps a progress dialog alive while git runs on a thread of its own.

#include "app/TMain.h"

#include "edit/TBeolvasztasElonezet.h"
#include "edit/core/BeolvasztasElonezet.h"
#include "edit/core/KozosTerkep.h"
#include "io/Git.h"
#include "model/Hiba.h"

#include <QAction>
#include <QEventLoop>
#include <QProgressDialog>
#include <QPushButton>
#include <QTimer>

#include <exception>
#include <thread>

namespace vod::gui {

namespace {

// Runs the sync as one long call of File32Click on the window's thread. The core's sequence calls
// back through SzinkronKezelok; git commands go by szinkronGit to hatterben, which waits in a
// nested event loop, and the preview question waits in another one in szinkronElonezet. Those
// loops let clicks in during the run, so SzinkronFut and the disabled menu items guard against a
// second start. A stop from the progress dialog sets SzinkronLeallitas, which the core, the git
// call and the preview wait read.
QString lepesSzoveg(SzinkronLepes l) {
    switch (l) {
    case SzinkronLepes::Rogzites: return QStringLiteral("A térkép rögzítése…");
    case SzinkronLepes::Letoltes: return QStringLiteral("A közös térkép letöltése…");
    case SzinkronLepes::Beolvasztas: return QStringLiteral("Beolvasztás…");
    case SzinkronLepes::Feltoltes: return QStringLiteral("Feltöltés…");
    }
    return {};
}

} // namespace

// Asks git directly, without hatterben, so the window waits for the answer. The menu items show
// only if the query gives a value.
void TMain::kozosTerkepVizsgalat() {
    // Once, at start; two quick local git queries, or none that can start without git.
    KozosTerkep = KozosAgLekerdezese([this](const std::vector<std::string>& a, bool) {
                      return gitFuttatas(ProgramKonyvtar, a);
                  }).has_value();
    for (const char* nev : {"N34", "File32"})
        if (QAction* a = menuPont(QString::fromLatin1(nev))) a->setVisible(KozosTerkep);
}

// Returns only when f has finished, so f may hold references to the caller's locals. Meanwhile the
// window handles events, so other handlers can run before this call returns.
void TMain::hatterben(const std::function<void()>& f) {
    std::atomic<bool> kesz{false};
    std::exception_ptr hiba;
    std::thread szal([&] {
        try {
            f();
        } catch (...) {
            // An exception leaving the thread's function would end the program; it is carried over
            // and thrown again on the caller's thread after the join.
            hiba = std::current_exception();
        }
        kesz = true;
    });
    QEventLoop varakozas;
    QTimer figyelo;
    figyelo.setInterval(5);
    // The flag is polled on the window's thread: a single quit sent before exec started would be
    // lost, while the next tick, 5 ms later, asks again.
    connect(&figyelo, &QTimer::timeout, &varakozas, [&] {
        if (kesz) varakozas.quit();
    });
    figyelo.start();
    if (!kesz) varakozas.exec();
    szal.join();
    if (hiba) std::rethrow_exception(hiba);
}

FolyamatEredmeny TMain::szinkronGit(const std::vector<std::string>& argumentumok, bool leallithato) {
    FolyamatEredmeny f;
    const std::filesystem::path mappa = ProgramKonyvtar;
    hatterben([&] { f = gitFuttatas(mappa, argumentumok, leallithato ? &SzinkronLeallitas : nullptr); });
    return f;
}

// Answers true only when the preview was applied and no stop was asked for. The preview takes
// ownership of what it shows and e is only lent, so it gets a copy, with a map of its own in
// utana.
bool TMain::szinkronElonezet(const BeolvasztasElonezet& e) {
    auto masolat = std::make_unique<BeolvasztasElonezet>();
    masolat->W = e.W;
    masolat->utana = std::make_unique<TerkepAdat>(*e.utana);
    masolat->valtozasok = e.valtozasok;
    masolat->jelentes = e.jelentes;
    masolat->jelentesValtozasNelkul = e.jelentesValtozasNelkul;
    // Set before the opening, which reads it to offer the whole map only; elonezetBezarasa clears
    // it again.
    SzinkronElonezet = true;
    SzinkronElonezetValasz = false;
    // The player looks at the map now: the progress dialog would stand over it, and the
    // preview's "Mégsem" is the stop meanwhile.
    const bool haladas = SzinkronAblak && SzinkronAblak->isVisible();
    if (haladas) SzinkronAblak->hide();
    elonezetMegnyitasa(std::move(masolat));
    QEventLoop varakozas;
    SzinkronVarakozas = &varakozas;
    // If the preview has already closed, its quit has passed and exec would wait for ever.
    if (SzinkronElonezet) varakozas.exec();
    SzinkronVarakozas = nullptr;
    const bool beolvasztas = SzinkronElonezetValasz && !SzinkronLeallitas;
    if (haladas && beolvasztas) SzinkronAblak->show();
    return beolvasztas;
}

// The flag comes first: closing the preview ends the wait in szinkronElonezet, which then reads it
// and answers no.
void TMain::szinkronLeallitasa() {
    SzinkronLeallitas = true;
    if (SzinkronElonezet) elonezetBezarasa();
}

void TMain::File32Click() {
    if (!KozosTerkep || SzinkronFut || !bemenet(Kapu::Ablak) || !bemenet(Kapu::Terkep)) return;
    // From here to the end the map does not change but by the sync itself.
    SzinkronFut = true;
    SzinkronLeallitas = false;
    SzinkronElottiMenu = terkepPontokTiltasa();
    // Restores the window on every way out, early returns and exceptions included. The undo items
    // are refreshed after the menu is put back, as the history may have changed since it was
    // stored.
    struct Vege {
        TMain& w;
        ~Vege() {
            w.SzinkronFut = false;
            if (w.SzinkronAblak) w.SzinkronAblak->hide();
            w.terkepPontokVisszaallitasa(w.SzinkronElottiMenu);
            w.visszavonasMenuFrissites();
            if (w.SzinkronUtanBezaras) {
                w.SzinkronUtanBezaras = false;
                // Closing waits for the event loop, so that File32Click has returned first.
                QTimer::singleShot(0, &w, [&w = w] { w.close(); });
            }
        }
    } vege{*this};

    const GitFuttato git = [this](const std::vector<std::string>& a, bool l) { return szinkronGit(a, l); };
    std::optional<std::string> akadaly;
    if (!parancs([&] { akadaly = SzinkronAkadaly(git, ProgramKonyvtar, terkep.TerkepFajlNev()); })) return;
    if (akadaly) {
        parbeszed_->uzenet(this, QString::fromStdString(*akadaly), Parbeszed::Fajta::Hiba);
        return;
    }

    if (!SzinkronAblak) {
        SzinkronAblak = new QProgressDialog(this);
        SzinkronAblak->setObjectName(QStringLiteral("SzinkronAblak"));
        SzinkronAblak->setWindowTitle(QStringLiteral("Közös térkép szinkronizálása"));
        SzinkronAblak->setWindowModality(Qt::NonModal);
        SzinkronAblak->setCancelButtonText(QStringLiteral("Leállítás"));
        // An empty range shows a busy bar, as the length of the work is not known.
        SzinkronAblak->setRange(0, 0);
        SzinkronAblak->setMinimumDuration(0);
        SzinkronAblak->setAutoClose(false);
        SzinkronAblak->setAutoReset(false);
        connect(SzinkronAblak, &QProgressDialog::canceled, this, [this] { szinkronLeallitasa(); });
    }
    // The dialog is kept between runs; this clears the cancelled state of an earlier one.
    SzinkronAblak->reset();
    SzinkronAblak->setLabelText(QStringLiteral("A közös térkép szinkronizálása…"));
    SzinkronAblak->show();

    SzinkronKezelok k;
    k.git = git;
    k.hatterben = [this](const std::function<void()>& f) { hatterben(f); };
    k.lepes = [this](SzinkronLepes l) {
        if (SzinkronAblak) SzinkronAblak->setLabelText(lepesSzoveg(l));
    };
    k.leallitva = [this] { return SzinkronLeallitas.load(); };
    // Step 1: the close's question; "Igen" saves as any save, "Nem" stops with the changes kept.
    k.mentes = [this] { return parbeszed_->kerdes(this, MentesKerdes()) && terkepMentes(); };
    k.elonezet = [this](const BeolvasztasElonezet& e) { return szinkronElonezet(e); };
    k.betoltes = [this] {
        KozosTerkepBetoltese(terkep, ProgramKonyvtar);
        valtozasFrissitese(Valtozas::TeljesTerkep); // as after a merge
    };
    k.mentesUzenet = [this](const std::string& u) {
        parbeszed_->uzenet(this, QString::fromStdString(u), Parbeszed::Fajta::Hiba);
    };
    k.ujrakezdes = [this] {
        return parbeszed_->kerdes(
            this, QStringLiteral("Közben más is feltöltött a közös térképre. Újrakezdjem a letöltéstől?"));
    };
    const SzinkronEredmeny r =
        KozosTerkepSzinkronizalasa(k, ProgramKonyvtar, terkep, beallitasok.BiztonsagiMentesek);
    // Hidden before the closing message; the guard would do it only after the message was
    // answered.
    SzinkronAblak->hide();
    switch (r.vege) {
    case SzinkronEredmeny::Vege::Kesz: parbeszed_->uzenet(this, QString::fromStdString(r.uzenet)); break;
    case SzinkronEredmeny::Vege::Hiba:
        parbeszed_->uzenet(this, QString::fromStdString(r.uzenet), Parbeszed::Fajta::Hiba);
        break;
    case SzinkronEredmeny::Vege::Leallitva:
        if (!r.uzenet.empty()) parbeszed_->uzenet(this, QString::fromStdString(r.uzenet));
        break;
    }
}

} // namespace vod::gui
