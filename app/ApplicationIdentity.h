#pragma once

// Names the running program the way its menu entry names it, so that the
// desktop matches the window to its .desktop file and icon, and gives the
// window the program's icon.
void SetApplicationIdentity();
