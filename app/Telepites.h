#pragma once
// What an installed program needs at start: Qt's own Hungarian texts for the standard dialogs,
// and a folder of files the user may write into.

#include <QString>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

class QApplication;
class QCoreApplication;

namespace vod::gui {

// A QString path as the core takes it (wide on Windows, the file system's bytes elsewhere).
std::filesystem::path utvonal(const QString& s);

// Loads Qt's Hungarian translation (qtbase_hu.qm) for the buttons and texts of message boxes,
// file and printer dialogs. Looked up beside the program (and in its translations/ folder, as
// windeployqt installs it) and where Qt keeps its own (Debian: qt6-translations-l10n).
// The program's own translation (vod_hu.qm, in the resources) is loaded beside it and gives
// the few texts Qt's lacks; where both have a text, Qt's is used. A missing Qt file leaves
// the English texts but those few and is no error; returns whether Qt's was loaded.
bool QtForditasBetoltese(QCoreApplication& app);

// Makes the standard dialogs Hungarian whatever the system's language: the default locale is
// Hungarian (the dialogs' numbers and dates), Qt's own dialogs are used in place of the
// platform's, both translations are loaded, and every file dialog shows its sizes and dates
// in the default locale (Qt's file model writes them in the system's). Called once, before
// any dialog is made.
void MagyarParbeszedek(QApplication& app);

// What the desktop knows the program by: its desktop file's name ("vod", so a window is matched
// to its menu entry and icon) and the window icon, in every size the artwork generator draws.
void AsztaliAzonositas();

// The folder the program works in when the command line names none (MunkaHelyValasztas): the
// per-user data folder (QStandardPaths::AppDataLocation, created when it is missing) for an
// installed program on Linux, whoever runs it; elsewhere the program's own folder when the user
// may write into it, else the data folder. Each user's map thus stays apart from the program.
std::filesystem::path MunkaKonyvtar(const QString& programMappa);

// The window's command line: the program folder -d names (absolute), the switches, and the
// exit status when it cannot start (not 0): -d without a folder (2), or a folder that is not
// there or is no folder (1), said on standard error in vodtool's words. Needs no display.
struct InditasiArgumentumok {
    std::optional<std::filesystem::path> mappa;
    std::vector<std::string> kapcsolok;
    int kilepes = 0;
};
InditasiArgumentumok InditasiArgumentumokOlvasasa(int argc, char** argv);

} // namespace vod::gui
