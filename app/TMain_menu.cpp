// The main menu and the shortcut dispatcher, both built from the menu table.

#include "app/MenuTabla.h"
#include "edit/TBeolvasztasElonezet.h"
#include "app/TMain.h"
#include "view/Vod.h"

#include <QAction>
#include <QMenuBar>
#include <QApplication>
#include <QKeyEvent>

namespace vod::gui {

QAction* TMain::menuPont(const QString& nev) const {
    auto it = menuPontok_.find(nev);
    return it == menuPontok_.end() ? nullptr : it->second;
}

QString TMain::menuFelirat(const QString& nev) {
    int db = 0;
    const MenuElem* tabla = menuTabla(db);
    for (int i = 0; i < db; ++i)
        if (nev == QLatin1String(tabla[i].nev)) return QString::fromUtf8(tabla[i].felirat);
    return {};
}

QMenu* TMain::almenu(const QString& nev) const {
    auto it = menuk_.find(nev);
    return it == menuk_.end() ? nullptr : it->second;
}

bool TMain::bemenet(Kapu k) const {
    switch (k) {
    case Kapu::Nincs: return true;
    case Kapu::Ablak: return isEnabled();
    case Kapu::Fopanel: return Fopanel && Fopanel->isEnabled();
    case Kapu::Terkep: return !elonezetNyitva() && !SzinkronFut;
    }
    return false;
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

std::vector<std::pair<QString, bool>> TMain::terkepPontokTiltasa() {
    std::vector<std::pair<QString, bool>> elotte;
    int db = 0;
    const MenuElem* tabla = menuTabla(db);
    for (int i = 0; i < db; ++i) {
        if (!tabla[i].terkepetValtoztat) continue;
        const QString n = QString::fromLatin1(tabla[i].nev);
        elotte.emplace_back(n, engedelyezett(n));
        engedelyez(n, false);
    }
    return elotte;
}

void TMain::terkepPontokVisszaallitasa(std::vector<std::pair<QString, bool>>& elotte) {
    for (const auto& [nev, be] : elotte) engedelyez(nev, be);
    elotte.clear();
}

void TMain::kezeloFuttatas(const MenuElem& elem) {
    if (!elem.kezelo) return;
    // The map's input gate, from the table: an item that changes the map does not run while the
    // map may not change, whichever way it was reached.
    if (elem.terkepetValtoztat && !bemenet(Kapu::Terkep)) return;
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
                // Qt has flipped the mark already; the handler sets it from the value it
                // changes, as when the key runs it.
                if (a->isCheckable()) a->setChecked(!a->isChecked());
                kezeloFuttatas(e);
            });
        }
        a->setObjectName(nev);
        a->setVisible(!e.rejtett);
        a->setProperty("engedelyezett", true);
        menuPontok_[nev] = a;
    }

}

// The key as the menu table names it. Ctrl with + and - and 0 is the zoom's, however the
// keyboard types them: from the numeric keypad, and + also where the layout types it with
// Shift (Shift+= on an English keyboard, Shift+3 on a Hungarian one).
static QKeyCombination menuBillentyu(const QKeyEvent& k) {
    const Qt::KeyboardModifiers mod = k.modifiers();
    const int kulcs = k.key();
    if ((mod & Qt::ControlModifier) && !(mod & (Qt::AltModifier | Qt::MetaModifier)) &&
        (kulcs == Qt::Key_Plus || kulcs == Qt::Key_Minus || kulcs == Qt::Key_0))
        return QKeyCombination(Qt::ControlModifier, static_cast<Qt::Key>(kulcs));
    return k.keyCombination();
}

// The events by which the player acts on a window.
static bool bemenetiEsemeny(QEvent::Type t) {
    switch (t) {
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TabletPress:
    case QEvent::TabletMove:
    case QEvent::TabletRelease: return true;
    default: return false;
    }
}

// Every key pressed in the window is offered to the dispatcher before the widget that has
// the focus sees it, so the menu's keys come before the grid's own key handling. This works
// whether or not the window system has made the window active, which Qt's own shortcuts
// need (and a key from a test driver or a bare X server does not bring).
bool TMain::eventFilter(QObject* obj, QEvent* e) {
    // While a dialog has disabled the window, nothing typed, clicked or turned on it acts: Qt
    // still brings the window's keys here and to its shortcuts when it holds the focus, so they
    // stop here, the shortcut check (ShortcutOverride) first. The dialog is a window of its own.
    if (!isEnabled() && bemenetiEsemeny(e->type())) {
        auto* w = qobject_cast<QWidget*>(obj);
        if (w && w->window() == this) {
            e->accept();
            return true;
        }
    }
    if (e->type() == QEvent::KeyPress) {
        auto* w = qobject_cast<QWidget*>(obj);
        // The preview window takes the main window's moving and stepping keys as its own.
        if (w && ElonezetAblak && w->window() == ElonezetAblak && elonezetNyitva() &&
            elonezetBillentyu(static_cast<QKeyEvent*>(e)))
            return true;
        if (w && w->window() == this) {
            auto* k = static_cast<QKeyEvent*>(e);
            // Escape in the main window is the open preview's "Mégsem".
            if (k->key() == Qt::Key_Escape && k->modifiers() == Qt::NoModifier && elonezetNyitva()) {
                elonezetBezarasa();
                return true;
            }
            if (gyorsbillentyu(QKeySequence(menuBillentyu(*k)))) return true;
            // With no widget holding the focus (a closed dialog or message box gives it back
            // only when the window system activates the window) the keys belong to the grid.
            // (A key the grid leaves comes back up to the window: it is not sent again.)
            if (obj == this && Vod_ && Vod_->isEnabled() && !racsnakKuldve_) {
                Vod_->setFocus();
                racsnakKuldve_ = true;
                QCoreApplication::sendEvent(Vod_, e);
                racsnakKuldve_ = false;
                return true;
            }
        }
    }
    return QMainWindow::eventFilter(obj, e);
}

bool TMain::gyorsbillentyu(const QKeySequence& kulcs) {
    int db = 0;
    const MenuElem* tabla = menuTabla(db);
    const QString k = kulcs.toString(QKeySequence::PortableText);
    for (int i = 0; i < db; ++i) {
        const MenuElem& e = tabla[i];
        if (!*e.kulcs || !e.kezelo) continue;
        if (QKeySequence(QString::fromLatin1(e.kulcs)).toString(QKeySequence::PortableText) != k) continue;
        // A disabled item or parent swallows the key, and so does a window a dialog has disabled.
        if (!isEnabled()) return true;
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
