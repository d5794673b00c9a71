#pragma once

#include "FileChooser.h"

#include "calc/EstimateSheet.h"

#include <QString>

class QAction;
class QObject;
class QWidget;

namespace calc {
class EstimateDocument;
}

// The estimate's document (the смета) as the window and `blockcalc --pdf`
// give it: titled with the estimate's name, today's date and the running
// program's version; saved as a PDF ("Сохранить смету (PDF)…") or printed
// on the default printer as the job "Смета" ("Печать сметы").
namespace EstimateSheetCommands {

inline constexpr const char* SaveItemText = "Сохранить смету (PDF)…";
inline constexpr const char* PrintItemText = "Печать сметы";
inline constexpr const char* SaveActionName = "SaveEstimatePdf";
inline constexpr const char* PrintActionName = "PrintEstimate";

// The name a document of an estimate kept in no file has.
QString UnsavedName();

// The estimate's name: its file's name without the extension, or
// UnsavedName().
QString NameOf(const calc::EstimateDocument& estimate);

// The document of the estimate named name, dated today.
calc::EstimateSheet SheetOf(const calc::Estimate& estimate, const QString& name);

// Asks for a file (beside the estimate's, else in the home folder), then
// writes the document there whole; nothing happens when no file is chosen.
// Throws services::SaveError when it cannot be written.
void Save(QWidget* parent, const calc::EstimateDocument& estimate, const FileChooser& chooseFile);

// Prints the document; throws services::PrintError when it cannot.
void Print(const calc::EstimateDocument& estimate);

// The two actions, named SaveActionName and PrintActionName, owned by
// owner, each guarded by the error box; chooseFile is read when saving.
struct Actions {
    QAction* save;
    QAction* print;
};
Actions CreateActions(QWidget* owner, const calc::EstimateDocument& estimate, const FileChooser& chooseFile);

} // namespace EstimateSheetCommands
