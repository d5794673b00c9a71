#pragma once

#include <QString>

#include <functional>

class QWidget;

// What asks the user for a file to open or to save to: an empty name means
// cancelled. Tests give their own so that no dialog waits for them.
using FileChooser = std::function<QString(QWidget* parent, const QString& caption, const QString& suggestedName,
                                          const QString& filter)>;
