#pragma once

#include <QMessageBox>

#include <functional>

class QWidget;

// What asks whether to save the estimate's changes before they would be
// lost: QMessageBox::Save, QMessageBox::Discard or QMessageBox::Cancel. Tests
// give their own so that no box waits for them.
using ChangesQuestion = std::function<QMessageBox::StandardButton(QWidget* parent)>;
