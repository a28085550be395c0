#pragma once
// What an installed program needs at start: Qt's own Hungarian texts for the standard dialogs,
// and a folder of files the user may write into.

#include <QString>

#include <filesystem>

class QCoreApplication;

namespace vod::gui {

// A QString path as the core takes it (wide on Windows, the file system's bytes elsewhere).
std::filesystem::path utvonal(const QString& s);

// Loads Qt's Hungarian translation (qtbase_hu.qm) for the buttons and texts of message boxes,
// file and printer dialogs. Looked up beside the program (and in its translations/ folder),
// where an installation puts it (../share/vod/translations) and where Qt keeps its own.
// A missing file leaves the English texts and is no error; returns whether one was loaded.
bool QtForditasBetoltese(QCoreApplication& app);

// The folder the program works in: its own folder when the user may write into it, else the
// per-user data folder (QStandardPaths::AppDataLocation), created when it is missing. An
// installed program (in /usr/bin, Program Files) thus keeps each user's map apart.
std::filesystem::path MunkaKonyvtar(const QString& programMappa);

} // namespace vod::gui
