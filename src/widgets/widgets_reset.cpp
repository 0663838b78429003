/*
 * Brings the widgets back to their start through one call that runs four separate resets.
 */
#include "widgets/widgets_reset.h"

#include "widgets/dialog.h"
#include "widgets/menu.h"
#include "widgets/panel.h"
#include "widgets/screen_layout.h"

namespace noosle {

void resetWidgetsFloor() {
    resetPanels();
    resetScreenLayout();
    resetDialog();
    resetMenu();
}

}  // namespace noosle
