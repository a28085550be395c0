// The Súgó menu: the About box.

#include "app/Nevjegy.h"
#include "app/TMain.h"

namespace vod::gui {

void TMain::Sugo01Click() {
    Nevjegy d(ProgramKonyvtar, this);
    d.exec();
}

} // namespace vod::gui
