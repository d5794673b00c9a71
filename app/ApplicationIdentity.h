#pragma once

// Names the running program the way its menu entry names it, so that the
// desktop matches the window to its .desktop file and icon.
void SetApplicationIdentity();

// Gives the program's windows the program's icon. Called once the main
// window is shown: Qt puts an application icon set before on a new window
// twice, as it makes the native window and again for the widget, converting
// every size each time.
void SetApplicationIcon();
