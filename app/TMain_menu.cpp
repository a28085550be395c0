// The main menu and the shortcut dispatcher, both built from the menu table.

#include "app/MenuTabla.h"
#include "app/TMain.h"

#include <QAction>
#include <QMenuBar>
#include <QShortcut>

namespace vod::gui {

QAction* TMain::menuPont(const QString& nev) const {
    auto it = menuPontok_.find(nev);
    return it == menuPontok_.end() ? nullptr : it->second;
}

QMenu* TMain::almenu(const QString& nev) const {
    auto it = menuk_.find(nev);
    return it == menuk_.end() ? nullptr : it->second;
}

bool TMain::engedelyezett(const QString& nev) const {
    QAction* a = menuPont(nev);
    return a && a->property("engedelyezett").toBool();
}

void TMain::engedelyez(const QString& nev, bool be) {
    if (QAction* a = menuPont(nev)) {
        a->setProperty("engedelyezett", be);
        a->setEnabled(be);
    }
}

void TMain::kezeloFuttatas(const MenuElem& elem) {
    if (!elem.kezelo) return;
    Sender = QString::fromLatin1(elem.nev);
    if (kezeloFigyelo) kezeloFigyelo(Sender);
    (this->*elem.kezelo)();
}

void TMain::menuKeszites() {
    int db = 0;
    const MenuElem* tabla = menuTabla(db);
    for (int i = 0; i < db; ++i) {
        const MenuElem& e = tabla[i];
        const QString nev = QString::fromLatin1(e.nev);
        const QString felirat = QString::fromUtf8(e.felirat);
        QMenu* szulo = *e.szulo ? almenu(QString::fromLatin1(e.szulo)) : nullptr;
        QAction* a = nullptr;
        if (e.almenu) {
            QMenu* m = szulo ? szulo->addMenu(felirat) : menuBar()->addMenu(felirat);
            m->setObjectName(nev);
            menuk_[nev] = m;
            a = m->menuAction();
        } else if (e.elvalaszto) {
            a = szulo->addSeparator();
        } else {
            // The key is only shown here; the dispatcher below runs it, so that hidden items
            // keep their keys and a key carried by two items runs only the first.
            QString szoveg = felirat;
            if (*e.kulcs) szoveg += QLatin1Char('\t') + QKeySequence(QString::fromLatin1(e.kulcs)).toString(QKeySequence::NativeText);
            a = szulo->addAction(szoveg);
            a->setCheckable(e.jelolheto);
            a->setChecked(e.jelolt);
            connect(a, &QAction::triggered, this, [this, a, &e] {
                // The handler flips its own mark, as when the key runs it.
                if (a->isCheckable()) a->setChecked(!a->isChecked());
                kezeloFuttatas(e);
            });
        }
        a->setObjectName(nev);
        a->setVisible(!e.rejtett);
        a->setProperty("engedelyezett", true);
        menuPontok_[nev] = a;
    }

    // One shortcut per key: the first item in menu order that carries it.
    std::map<QString, const MenuElem*> elsok;
    std::vector<QString> sorrend;
    for (int i = 0; i < db; ++i) {
        const MenuElem& e = tabla[i];
        if (!*e.kulcs || !e.kezelo) continue;
        QString k = QKeySequence(QString::fromLatin1(e.kulcs)).toString(QKeySequence::PortableText);
        if (elsok.count(k)) continue;
        elsok[k] = &e;
        sorrend.push_back(k);
    }
    for (const QString& k : sorrend) {
        const MenuElem* e = elsok[k];
        auto* s = new QShortcut(QKeySequence(k), this);
        s->setContext(Qt::WindowShortcut);
        s->setAutoRepeat(true);
        connect(s, &QShortcut::activated, this, [this, k] { gyorsbillentyu(QKeySequence(k)); });
        (void)e;
        gyorsbillentyuk_.push_back(s);
    }
}

bool TMain::gyorsbillentyu(const QKeySequence& kulcs) {
    int db = 0;
    const MenuElem* tabla = menuTabla(db);
    const QString k = kulcs.toString(QKeySequence::PortableText);
    for (int i = 0; i < db; ++i) {
        const MenuElem& e = tabla[i];
        if (!*e.kulcs || !e.kezelo) continue;
        if (QKeySequence(QString::fromLatin1(e.kulcs)).toString(QKeySequence::PortableText) != k) continue;
        // A disabled item or parent swallows the key.
        for (const char* nev = e.nev; *nev;) {
            if (!engedelyezett(QString::fromLatin1(nev))) return true;
            const MenuElem* talalt = nullptr;
            for (int j = 0; j < db; ++j)
                if (qstrcmp(tabla[j].nev, nev) == 0) talalt = &tabla[j];
            nev = talalt ? talalt->szulo : "";
        }
        kezeloFuttatas(e);
        return true;
    }
    return false;
}

} // namespace vod::gui
