#pragma once
// A program folder of its own for each test, and message boxes that answer as told.

#include "app/TMain.h"
#include "model/Fajl.h"
#include "tests/core/TempMappa.h"

#include <QCoreApplication>
#include <QTest>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace vod::gui::teszt {

struct FelvettParbeszed : Parbeszed {
    std::vector<QString> uzenetek;
    std::vector<QString> kerdesek;
    bool valasz = false;                 // answer to the Yes/No question
    std::optional<QString> bevitelValasz; // answer to the input box
    std::optional<QString> megnyitasValasz;
    std::vector<QString> szurok; // the filters the open dialog was shown with
    void uzenet(QWidget*, const QString& s, Fajta) override { uzenetek.push_back(s); }
    bool kerdes(QWidget*, const QString& s) override {
        kerdesek.push_back(s);
        return valasz;
    }
    std::optional<QString> bevitel(QWidget*, const QString&, const QString&, const QString&) override {
        return bevitelValasz;
    }
    std::optional<QString> megnyitas(QWidget*, const QString& szuro) override {
        szurok.push_back(szuro);
        return megnyitasValasz;
    }
};

// The test's own folder (made and removed by TempMappa) as the program folder.
struct ProgramMappa {
    vodteszt::TempMappa mappa;
    const std::filesystem::path ut = mappa.utvonal();
    void ir(const std::string& nev, const std::string& tartalom) const {
        std::ofstream(ut / nev, std::ios::binary) << tartalom;
    }
    std::string olvas(const std::string& nev) const { return fajlBeolvasas(ut / nev); }
    bool van(const std::string& nev) const { return fajlLetezik(ut / nev); }
};

inline std::unique_ptr<TMain> ablak(const ProgramMappa& m, std::shared_ptr<FelvettParbeszed> p,
                                    std::vector<std::string> args = {}) {
    Inditas i;
    i.programKonyvtar = m.ut;
    i.argumentumok = std::move(args);
    i.parbeszed = std::move(p);
    return std::make_unique<TMain>(std::move(i));
}

// A main window over a program folder of its own, with recorded dialogs; shown unless told
// otherwise (a shown window lays out its grid and runs its first activation).
struct Ablak {
    ProgramMappa m;
    std::shared_ptr<FelvettParbeszed> p = std::make_shared<FelvettParbeszed>();
    std::unique_ptr<TMain> w;
    explicit Ablak(std::vector<std::string> args = {}, const std::string& lst = {}, bool megjelenit = true) {
        if (!lst.empty()) m.ir("vod.lst", lst);
        w = ablak(m, p, std::move(args));
        if (megjelenit) {
            w->show();
            EXPECT_TRUE(QTest::qWaitForWindowExposed(w.get()));
        }
    }
};

} // namespace vod::gui::teszt
