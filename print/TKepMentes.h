#pragma once
// The choices of a map picture: the whole map or the part the grid shows, at grid size or at
// one of the overview's scales.

#include "view/Parbeszedablak.h"

#include <optional>

class QComboBox;
class QRadioButton;

namespace vod::gui {

struct KepMentesValasztas {
    bool lathatoResz = false; // the cells the grid shows, else the whole map
    int meret = 0;            // 0: grid size; 1..3: pixels per cell
};

class TKepMentes : public Parbeszedablak {
    Q_OBJECT
public:
    explicit TKepMentes(QWidget* szulo);
    KepMentesValasztas valasztas() const;
    // Shows the dialog and waits; nothing when cancelled.
    static std::optional<KepMentesValasztas> kerdez(QWidget* szulo);

private:
    QRadioButton* Teljes = nullptr;
    QRadioButton* Lathato = nullptr;
    QComboBox* Meret = nullptr;
};

} // namespace vod::gui
