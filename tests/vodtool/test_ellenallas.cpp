// The built vodtool under hostile conditions: a file size limit, a folder another holder
// has locked, stale temporaries, an import whose map cannot be written.
// POSIX only (FIFOs, setrlimit, flock); the Windows file layer brings cases of its own.
#ifndef _WIN32

#include "Futtatas.h"
#include "tests/core/FajlMeretKorlat.h"

#include "model/Fajl.h"
#include "model/Terkep.h"
#include "tests/core/TempMappa.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <optional>
#include <sys/stat.h>
#include <thread>
#include <vector>

using namespace vod;
using vodteszt::irFajl;
using vodteszt::mappaTartalma;
using vodteszt::olvasFajl;
using vodteszt::TempMappa;
using ::testing::HasSubstr;
using vodtoolteszt::Futas;
using vodtoolteszt::programFuttatas;

namespace fs = std::filesystem;

namespace {

// The built vodtool with these arguments, in the scratch folder munka; with a size limit, no
// file of the child may grow beyond that many bytes.
Futas vodtool(const std::vector<std::string>& args, const fs::path& munka,
              std::optional<rlim_t> meretKorlat = std::nullopt) {
    std::optional<vodteszt::FajlMeretKorlat> korlat;
    if (meretKorlat) korlat.emplace(*meretKorlat);
    return programFuttatas(VODTOOL_PROGRAM, args, munka);
}

std::string terkepBajtok(std::uint8_t terep) {
    TerkepAdat a;
    a.mezo(3, 4).terep = terep;
    a.mezo(100, 50).jelolt = 1;
    return std::string(reinterpret_cast<const char*>(a.bajtok()), TerkepBajtok);
}

} // namespace

TEST(Vodtool, WriteBeyondTheFileSizeLimitFailsWithAMessageAndLeavesNoTemporary) {
    TempMappa mappa, munka;
    const std::string regi = terkepBajtok(7);
    irFajl(mappa / "vod.dat", regi);
    // A change, so that the map is written at all (the same bytes are not written again).
    irFajl(mappa / "vod.txt", "  1   1 TEREP 2\r\n");
    // 4 MB may be written, the map needs 9: the write fails half-way.
    const Futas e = vodtool({"-d", mappa.utvonal().string(), "undump"}, munka.utvonal(), rlim_t{4} << 20);
    EXPECT_EQ(e.kilepesiKod, 1);
    EXPECT_THAT(e.hibaKimenet, HasSubstr((mappa / "vod.dat").string()));
    EXPECT_THAT(e.hibaKimenet, HasSubstr("a fájl túl nagy"));
    EXPECT_TRUE(olvasFajl(mappa / "vod.dat") == regi);
    EXPECT_EQ(mappaTartalma(mappa.utvonal()), (std::vector<std::string>{"vod.dat", "vod.lock", "vod.txt"}));
}

TEST(Vodtool, SecondWriterOnALockedFolderIsRefusedAndChangesNothing) {
    TempMappa mappa, munka;
    const std::string regi = terkepBajtok(7);
    irFajl(mappa / "vod.dat", regi);
    TerkepAdat forras;
    forras.mezo(200, 60).jelolt = 1;
    irFajl(munka / "forras.dat", std::string(reinterpret_cast<const char*>(forras.bajtok()), TerkepBajtok));
    const std::vector<std::string> parancs{"-d", mappa.utvonal().string(), "merge-marked",
                                           (munka / "forras.dat").string()};
    {
        // The holder: a window or another vodtool takes the same lock.
        auto zar = MappaZar::megszerzes(mappa.utvonal());
        ASSERT_TRUE(zar.has_value());
        const Futas e = vodtool(parancs, munka.utvonal());
        EXPECT_EQ(e.kilepesiKod, 1);
        EXPECT_THAT(e.hibaKimenet, HasSubstr(mappa.utvonal().string()));
        EXPECT_THAT(e.hibaKimenet, HasSubstr("másik VOD ablak vagy vodtool használja"));
        EXPECT_TRUE(olvasFajl(mappa / "vod.dat") == regi);
        EXPECT_EQ(mappaTartalma(mappa.utvonal()), (std::vector<std::string>{"vod.dat", "vod.lock"}));
    }
    // Once the holder has ended the same command runs.
    const Futas e = vodtool(parancs, munka.utvonal());
    EXPECT_EQ(e.kilepesiKod, 0) << e.hibaKimenet;
    EXPECT_EQ(static_cast<int>(olvasFajl(mappa / "vod.dat")[200 * 11264 + 60 * 88 + 5]), 1);
}

TEST(Vodtool, TwoWritersAtOnceNeitherLoseAResultNorMisreport) {
    TempMappa mappa, munka;
    // Two sources, each marking a cell of its own.
    for (int i : {0, 1}) {
        TerkepAdat forras;
        forras.mezo(10 + i, 20).jelolt = 1;
        irFajl(munka / ("forras" + std::to_string(i) + ".dat"),
               std::string(reinterpret_cast<const char*>(forras.bajtok()), TerkepBajtok));
    }
    for (int kor = 0; kor < 8; ++kor) {
        // A map of its own each round: a map that its backup 1 already holds is not backed
        // up again.
        std::string kezdet(TerkepBajtok, '\0');
        kezdet[0] = static_cast<char>(kor + 1);
        irFajl(mappa / "vod.dat", kezdet);
        // Both at once, each waited for on a thread of its own.
        Futas futas[2];
        std::thread szalak[2];
        for (int i : {0, 1})
            szalak[i] = std::thread([&, i] {
                futas[i] = vodtool({"-d", mappa.utvonal().string(), "merge-marked",
                                    (munka / ("forras" + std::to_string(i) + ".dat")).string()},
                                   munka.utvonal());
            });
        for (auto& sz : szalak) sz.join();
        const std::string terkep = olvasFajl(mappa / "vod.dat");
        ASSERT_EQ(terkep.size(), TerkepBajtok);
        for (int i : {0, 1}) {
            const std::string& hiba = futas[i].hibaKimenet;
            const int kilepes = futas[i].kilepesiKod;
            const bool jelolve = terkep[static_cast<std::size_t>((10 + i) * 11264 + 20 * 88 + 5)] == 1;
            if (kilepes == 0) {
                // A run that says it succeeded has its result in the map.
                EXPECT_TRUE(jelolve) << "round " << kor << ", writer " << i;
                EXPECT_EQ(hiba, "") << "round " << kor << ", writer " << i;
            } else {
                // A refused run says why and left nothing of its own.
                EXPECT_EQ(kilepes, 1) << "round " << kor << ", writer " << i;
                EXPECT_THAT(hiba, HasSubstr("másik VOD ablak vagy vodtool használja")) << "round " << kor;
                EXPECT_FALSE(jelolve) << "round " << kor << ", writer " << i;
            }
        }
    }
    // Besides the map and its lock only the backups the successful runs kept (5 by default).
    EXPECT_EQ(mappaTartalma(mappa.utvonal()),
              (std::vector<std::string>{"vod.dat", "vod.dat.1", "vod.dat.2", "vod.dat.3", "vod.dat.4", "vod.dat.5",
                                        "vod.lock"}));
}

TEST(Vodtool, CommandRemovesStaleTemporariesAndNothingElse) {
    TempMappa mappa, munka;
    irFajl(mappa / "vod.dat", terkepBajtok(7));
    for (const char* n : {".vod.dat.Ab3xYz.tmp", ".vod.ini.q1W2e3.tmp"}) irFajl(mappa / n, "maradek");
    for (const char* n : {"vod.dat.1", "vod.dat.2", "vod.dat.tmp", "sajat.tmp", ".vod.dat.rejtett"})
        irFajl(mappa / n, n);
    const Futas e = vodtool({"-d", mappa.utvonal().string(), "dump"}, munka.utvonal());
    EXPECT_EQ(e.kilepesiKod, 0) << e.hibaKimenet;
    EXPECT_EQ(mappaTartalma(mappa.utvonal()),
              (std::vector<std::string>{".vod.dat.rejtett", "sajat.tmp", "vod.dat", "vod.dat.1", "vod.dat.2",
                                        "vod.dat.tmp", "vod.lock", "vod.txt"}));
    EXPECT_EQ(olvasFajl(mappa / "vod.dat.1"), "vod.dat.1");
}

TEST(Vodtool, ImportWhoseMapCannotBeWrittenKeepsTheOldErrorList) {
    TempMappa mappa, munka;
    irFajl(mappa / "vod.lst", "1 40 Rozsa\r\n");
    irFajl(mappa / "vh.txt", "3 4 T 40\r\n5 6 T 5\r\n");
    irFajl(mappa / "vh_hiba.txt", "regi lista\r\n");
    // No map yet, and files may not grow past a megabyte: the error list's temporary is
    // written, the map's write fails.
    Futas e = vodtool({"-d", mappa.utvonal().string(), "import"}, munka.utvonal(), rlim_t{1} << 20);
    EXPECT_EQ(e.kilepesiKod, 1);
    EXPECT_THAT(e.hibaKimenet, HasSubstr((mappa / "vod.dat").string()));
    EXPECT_EQ(olvasFajl(mappa / "vh_hiba.txt"), "regi lista\r\n");
    EXPECT_EQ(mappaTartalma(mappa.utvonal()),
              (std::vector<std::string>{"vh.txt", "vh_hiba.txt", "vod.lock", "vod.lst"}));

    // Without the obstacle both files are new.
    e = vodtool({"-d", mappa.utvonal().string(), "import"}, munka.utvonal());
    EXPECT_EQ(e.kilepesiKod, 0) << e.hibaKimenet;
    EXPECT_EQ(olvasFajl(mappa / "vh_hiba.txt"), "  5   6 T 5 \r\n");
    EXPECT_EQ(static_cast<int>(olvasFajl(mappa / "vod.dat")[3 * 11264 + 4 * 88 + 6]), 1);
}

TEST(Vodtool, AnInputLargerThanAnyRealOneIsRefusedWithoutTakingItsSizeInMemory) {
    struct Eset {
        const char* fajl;
        std::vector<std::string> parancs;
    } esetek[] = {
        {"vod.lst", {"missing"}}, {"vh.txt", {"import"}}, {"_qor.csv", {"import"}},
        {"vod.txt", {"undump"}},  {"vod.ini", {"undump"}}, // read for the backups when the map is written
    };
    constexpr std::uintmax_t Gigabajt = std::uintmax_t{1} << 30; // sparse: no disk taken
    for (const auto& e : esetek) {
        SCOPED_TRACE(e.fajl);
        TempMappa mappa, munka;
        const std::string regi = terkepBajtok(7);
        irFajl(mappa / "vod.dat", regi);
        irFajl(mappa / "vod.lst", "1 40 Rozsa\r\n");
        irFajl(mappa / "vh.txt", "3 4 T 40\r\n");
        irFajl(mappa / "vh_hiba.txt", "regi lista\r\n");
        irFajl(mappa / "vod.txt", "  3   4 TEREP 9\r\n");
        irFajl(mappa / e.fajl, "");
        fs::resize_file(mappa / e.fajl, Gigabajt);
        std::vector<std::string> args{"-d", mappa.utvonal().string()};
        args.insert(args.end(), e.parancs.begin(), e.parancs.end());
        const auto elotte = mappaTartalma(mappa.utvonal());

        const Futas f = vodtool(args, munka.utvonal());
        EXPECT_EQ(f.kilepesiKod, 1) << f.hibaKimenet;
        EXPECT_THAT(f.hibaKimenet, HasSubstr((mappa / e.fajl).string() + ": a fájl 1073741824 bájtos"));
        // Refused before it was read: the run stayed far below the file's size.
        EXPECT_LT(f.legtobbMemoria, 256 * 1024) << "kilobytes";
        EXPECT_TRUE(olvasFajl(mappa / "vod.dat") == regi);
        EXPECT_EQ(olvasFajl(mappa / "vh_hiba.txt"), "regi lista\r\n");
        EXPECT_EQ(fs::file_size(mappa / e.fajl), Gigabajt);
        auto utana = mappaTartalma(mappa.utvonal());
        std::erase(utana, "vod.lock");
        EXPECT_EQ(utana, elotte);
        EXPECT_TRUE(mappaTartalma(munka.utvonal()).empty());
    }
}

TEST(Vodtool, FifoAsMergeSourceIsRefusedWithoutWaiting) {
    TempMappa mappa, munka;
    const std::string regi = terkepBajtok(7);
    irFajl(mappa / "vod.dat", regi);
    ASSERT_EQ(::mkfifo((munka / "forras.dat").c_str(), 0644), 0);
    const Futas e = vodtool({"-d", mappa.utvonal().string(), "merge", "840", (munka / "forras.dat").string()},
                               munka.utvonal());
    EXPECT_EQ(e.kilepesiKod, 1);
    EXPECT_THAT(e.hibaKimenet, HasSubstr((munka / "forras.dat").string()));
    EXPECT_THAT(e.hibaKimenet, HasSubstr("nem közönséges fájl"));
    EXPECT_TRUE(olvasFajl(mappa / "vod.dat") == regi);
}

#endif // _WIN32
