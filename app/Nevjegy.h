#pragma once
// The "Névjegy…" dialog of the Súgó menu: the program's name, version and licence, Qt's
// version, and the program folder in use, whose path "Útvonal másolása" puts on the clipboard.

#include <QDialog>

#include <filesystem>

class QLabel;

namespace vod::gui {

class Nevjegy : public QDialog {
    Q_OBJECT
public:
    Nevjegy(const std::filesystem::path& programMappa, QWidget* szulo = nullptr);

    QString mappaSzoveg() const { return mappa_; }

private:
    QString mappa_;
};

} // namespace vod::gui
