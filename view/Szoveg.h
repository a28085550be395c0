#pragma once
// The window layer's one crossing between the files' cp1250 text, as the core keeps it, and
// Qt's strings.

#include "model/Cp1250.h"

#include <QString>

#include <string>

namespace vod::gui {

inline QString qtSzoveg(const std::string& cp1250) { return QString::fromStdString(cp1250ToUtf8(cp1250)); }
inline std::string nativSzoveg(const QString& s) { return utf8ToCp1250(s.toStdString()); }

} // namespace vod::gui
