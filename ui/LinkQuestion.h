#pragma once

#include <QString>

#include <functional>

class QWidget;

// What asks the user for an estimate's link to open, offering suggestedLink
// (the clipboard's link, or nothing): an empty answer means cancelled.
// Tests give their own so that no dialog waits for them.
using LinkQuestion = std::function<QString(QWidget* parent, const QString& suggestedLink)>;
