#pragma once
// What an installed program needs at start: Qt's own Hungarian texts for the standard dialogs,
// and a folder of files the user may write into.

#include <QString>

#include <filesystem>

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

// The folder the program works in: its own folder when the user may write into it, else the
// per-user data folder (QStandardPaths::AppDataLocation), created when it is missing. An
// installed program (in /usr/bin, Program Files) thus keeps each user's map apart.
std::filesystem::path MunkaKonyvtar(const QString& programMappa);

} // namespace vod::gui
