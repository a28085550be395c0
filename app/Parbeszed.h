#pragma once
// Message boxes, the Yes/No question, the input box and the open dialog go through this one
// interface, so that tests can answer them.

#include <QString>
#include <QStringList>

#include <optional>

class QWidget;

namespace vod::gui {

class Parbeszed {
public:
    enum class Fajta { Informacio, Hiba };
    virtual ~Parbeszed() = default;
    // A plain message box with an OK button.
    virtual void uzenet(QWidget* szulo, const QString& szoveg, Fajta fajta = Fajta::Informacio);
    // Yes/No question; true for Yes. Only a button answers it: Escape and the close box leave
    // it open.
    virtual bool kerdes(QWidget* szulo, const QString& szoveg);
    // One-line input box; nothing when cancelled.
    virtual std::optional<QString> bevitel(QWidget* szulo, const QString& cim, const QString& kerdes,
                                           const QString& alap);
    // File-open dialog with a name filter ("Leírás|minta"); nothing when cancelled.
    virtual std::optional<QString> megnyitas(QWidget* szulo, const QString& szuro);
    // A choice of one line of a list; the index of the chosen line, nothing when cancelled.
    virtual std::optional<int> valasztas(QWidget* szulo, const QString& cim, const QString& kerdes,
                                         const QStringList& elemek);
    // File-save dialog with a name filter as above and a suggested name; nothing when cancelled.
    virtual std::optional<QString> mentes(QWidget* szulo, const QString& szuro, const QString& javaslat);
};

} // namespace vod::gui
