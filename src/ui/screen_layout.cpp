/*
 * Holds the current screen's number, title and widget lists; a reset list keeps one blank widget
 * at index 0.
 */
#include "ui/screen_layout.h"
namespace noosle {
std::vector<Widget> menuWidgets(1);
std::vector<Widget> dialogWidgets(1);
int screenNumber = 0;
std::string screenTitle;
int enteringScreen = 0;
void buildScreen(int n) { screenNumber = n; menuWidgets.assign(1, Widget{}); enteringScreen = 1; }
void resetScreenLayout() { menuWidgets.assign(1, Widget{}); dialogWidgets.assign(1, Widget{}); screenNumber = 0; screenTitle.clear(); enteringScreen = 0; }
}
