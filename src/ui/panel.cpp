/*
 * Keeps five shared panels and a settled flag, which resetPanels returns to their defaults.
 */
#include "ui/panel.h"
namespace noosle {
Panel targetPanel, currentPanel, lettersPanel, gallowsPanel, dialogPanel;
int panelSettled = 0;
void resetPanels() { targetPanel = currentPanel = lettersPanel = gallowsPanel = dialogPanel = Panel{}; panelSettled = 0; }
}
