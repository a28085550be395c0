// The File menu's conversion, check, import and merge commands.

#include "app/TMain.h"

namespace vod::gui {

void TMain::File01Click() {}
void TMain::File02Click() {}
void TMain::File05Click() {}
void TMain::File06Click() {}
void TMain::File07Click() {}
void TMain::File11Click() {}
void TMain::File09Click() {}
void TMain::File10Click() {}
void TMain::File03Click() {}
void TMain::File08Click() {}
void TMain::File23Click() {}

} // namespace vod::gui
