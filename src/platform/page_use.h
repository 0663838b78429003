// Who has used the work page since when, and work put off until someone does.
#pragma once

#include "platform/raster.h"

namespace noosle {

// How often workPage has been asked for: a drawing that finds the count unchanged knows nobody drew since.
unsigned long workPageUses();
// Runs once, at the next use of workPage or change of pages, before the page is handed out: for work
// put off until someone looks (the backdrop's rows). Replaces a hook not run yet.
void beforeNextPageUse(void (*hook)());
// The work page as it stands, without counting a use or running the hook: for the one putting work off.
Image& workPageAsItStands();

}  // namespace noosle
