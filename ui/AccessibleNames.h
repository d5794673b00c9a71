#pragma once

class QWidget;

// Gives the main window's inputs the names a screen reader announces: each
// field, list and count field is named by the caption at the left of its row
// and the unit at its right ("Длина строения, м"), and described by its
// section; a total-area field is captioned by its check box. The result pane
// and the count fields' arrow buttons get names of their own. Names are read
// from the captions, so they follow any change of the captions' texts.
namespace AccessibleNames {

void NameInputs(QWidget* window);

} // namespace AccessibleNames
