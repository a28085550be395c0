/*
 * Answers the help request from the plain arguments, and guards the making of the QApplication
 * with a message handler and a waiting thread. Both guards lead to one exit function when the
 * display fails. Otherwise kesz() ends the thread, restores the earlier handler and then replays
 * the held messages, in that order. The message list is shared by whichever threads Qt speaks from
 * and has its own lock, apart from the one the waiting thread uses.
 */
#include "app/Parancssor.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <thread>
#include <vector>

namespace vod::gui {

// Plain C strings are compared, so no Qt object is needed yet; the match is exact and
// case-sensitive.
bool SugoKerve(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        // Steps over the folder: in "vod -d --help" i goes from 1 to 2 here and to 3 in the loop,
        // so the answer is false. With -d as the last argument i merely passes argc and the loop
        // ends.
        if (std::strcmp(argv[i], "-d") == 0) ++i;
        else if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) return true;
    }
    return false;
}

int SugoKiirasa() {
    std::fputs("Használat: vod [-d MAPPA] [MOD] [FULL]\n"
               "          vod --help | --version\n"
               "\n"
               "A játékos saját térképe egy fantasy játék világáról: 840 × 128 mező ablakban, a\n"
               "programmappa fájljaival (vod.dat, vod.ini, vod.lst ...; lásd: man vod).\n"
               "\n"
               "Kapcsolók (külön argumentumként, kis- és nagybetűvel egyaránt, elöl - vagy / is állhat):\n"
               "  MOD          elérhetővé teszi a terep-, ikon- és mezőtörlő parancsokat (Q, A, U, Y,\n"
               "               E, F, S, T) és a felső objektum számának begépelését a számbillentyűkkel\n"
               "  FULL         megmutatja a Fájl menüben a szöveges kiírás, az ellenőrzések, a játék\n"
               "               térképének importja és a mezők másolása és beillesztése pontjait\n"
               "\n"
               "Opciók:\n"
               "  -d MAPPA     a programmappa\n"
               "  -h, --help   ez a súgó\n"
               "  --version    a program neve és verziója\n"
               "\n"
               "A --help és a --version nem kér grafikus kijelzőt.\n"
               "Kilépési állapot: 0 az ablak bezárult, vagy a súgó vagy a verzió kiíródott; 1 a\n"
               "programmappát egy másik ablak vagy a vodtool használja, a -d mappája nincs meg vagy\n"
               "nem mappa, vagy nem érhető el grafikus kijelző; 2 a -d után nem állt mappa.\n",
               stdout);
    // Standard output is buffered, so a full disk or closed pipe may show only at the flush;
    // ferror also catches a write that failed earlier.
    if (std::fflush(stdout) == 0 && !std::ferror(stdout)) return 0;
    std::fputs("vod: a súgó nem írható a szabványos kimenetre\n", stderr);
    return 1;
}

namespace {

// Owns copies of the category and text, because the context Qt hands to a handler is valid only
// during that call.
struct Uzenet {
    QtMsgType tipus;
    QByteArray kategoria;
    QString szoveg;
};

// Qt may speak from more than one thread while the application is made.
std::mutex visszatartottZar;
// Read and changed only under visszatartottZar, in order of arrival.
std::vector<Uzenet> visszatartott;
// Null stands for Qt's default handler, and installing null brings that one back. There is one
// slot, so only one KijelzoFigyelo may be active at a time: a second would store kijelzoUzenetek
// here as the earlier handler.
QtMessageHandler elozoKezelo = nullptr;

// May run on the waiting thread while the main thread is still stuck inside Qt, so it must not
// rely on any clean-up there.
[[noreturn]] void nincsKijelzo() {
    // The fatal message and the waiting may both come to it: one line all the same.
    static std::atomic<bool> mondva{false};
    // exchange returns the old value, so just one caller sees false and writes the line.
    if (!mondva.exchange(true)) {
        std::fputs("vod: nem érhető el grafikus kijelző, az ablak nem nyitható meg\n", stderr);
        std::fflush(stderr);
    }
    // Ends the process without destructors or atexit handlers; an ordinary exit could wait on, or
    // tear down, what the stuck thread is using.
    std::_Exit(1);
}

void kijelzoUzenetek(QtMsgType tipus, const QMessageLogContext& hely, const QString& szoveg) {
    // Only the platform's start can fail this early: the window cannot open.
    if (tipus == QtFatalMsg) nincsKijelzo();
    const std::lock_guard<std::mutex> z(visszatartottZar);
    // The category pointer may be null, and is then stored as an empty name.
    visszatartott.push_back({tipus, QByteArray(hely.category ? hely.category : ""), szoveg});
}

} // namespace

// The thread starts while the struct is being built and uses the other members at once, so szal
// must stay the last one declared.
struct KijelzoFigyelo::Orszem {
    std::mutex m;
    std::condition_variable cv;
    bool kesz = false;
    std::thread szal{[this] {
        std::unique_lock<std::mutex> z(m);
        // The flag is tested under the lock before waiting, so a kesz() that comes first is not
        // missed, and a spurious wake-up goes back to waiting. The result is false only if the
        // flag is still unset after VarakozasMp seconds.
        if (!cv.wait_for(z, std::chrono::seconds(VarakozasMp), [this] { return kesz; })) nincsKijelzo();
    }};
};

// The waiting thread, and with it the time limit, starts before the handler is exchanged.
KijelzoFigyelo::KijelzoFigyelo() : orszem_(new Orszem) { elozoKezelo = qInstallMessageHandler(kijelzoUzenetek); }

// Covers the paths that leave without calling kesz(); after an earlier call this does nothing.
KijelzoFigyelo::~KijelzoFigyelo() { kesz(); }

void KijelzoFigyelo::kesz() {
    if (!orszem_) return; // given back already
    {
        // The flag is set under the lock so that the change cannot fall between the thread's test
        // and its sleep.
        std::lock_guard<std::mutex> z(orszem_->m);
        orszem_->kesz = true;
    }
    orszem_->cv.notify_one();
    // The thread must have ended before the delete: it uses the mutex and condition variable of
    // orszem_, and destroying a thread not yet joined would terminate the program.
    orszem_->szal.join();
    delete orszem_;
    orszem_ = nullptr;
    // Must come before the replay below, or the messages would land in kijelzoUzenetek again and
    // be held for good.
    qInstallMessageHandler(elozoKezelo);
    std::vector<Uzenet> lista;
    {
        const std::lock_guard<std::mutex> z(visszatartottZar);
        // Takes the list out in one step, so the lock is not held while the messages are given out
        // and a handler may safely log in turn.
        lista.swap(visszatartott);
    }
    // Type, category and text are passed on; the source position was not kept, so it goes out as
    // null and 0. No fatal message can be in the list, as kijelzoUzenetek ends the program on one.
    for (const Uzenet& u : lista)
        qt_message_output(u.tipus, QMessageLogContext(nullptr, 0, nullptr, u.kategoria.constData()), u.szoveg);
}

} // namespace vod::gui
