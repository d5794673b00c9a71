#pragma once

#include "FileChooser.h"
#include "HouseState.h"

#include "calc/CalcInput.h"

#include <QWidget>

#include <functional>

class GroupEditor;
class QAction;
class QLabel;
class QPlainTextEdit;
class QTabWidget;
class QTableWidget;
class QUndoStack;

namespace calc {
class EstimateDocument;
struct HouseReport;
}

// The house beside the main window, in a window of its own: the estimate's
// wall groups with their key figures (blocks, total weight, from the
// groups' reports in the house's report), the actions on them (add, duplicate,
// rename, move up and down, delete, show in the main window, each undoable;
// the drawings, the estimate's document saved as PDF or printed),
// the selected group's editor, and the house's report, order and
// heat-protection answer, formed again after every edit. The estimate is
// the main window's; the main window shows one group of it (the shown
// group), and an edit of that group's inputs here is put into the main
// window's controls (ShownGroupEdited), so that no group has two different
// figures in two places.
class HouseWindow : public QWidget
{
    Q_OBJECT

public:
    // mainWindowInput reads the main window's controls, for a group added
    // from them and for the shown group before another is shown.
    HouseWindow(calc::EstimateDocument& estimate, std::function<calc::CalcInput()> mainWindowInput,
                QWidget* parent = nullptr);
    ~HouseWindow() override;

    // The estimate was replaced whole (opened, started anew): its first
    // group selected, no edit to undo.
    void Reload();
    // The estimate changed outside the window (the main window calculated):
    // the figures, the panes and the editor follow it.
    void Refresh();

    // Beside the main window where the screen has room for both, otherwise
    // at the top left of the screen's free area; never larger than it.
    void PlaceBeside(const QWidget& mainWindow);

    std::size_t SelectedGroup() const { return selected_; }
    // What asks for the file the estimate's document is saved to.
    static FileChooser chooseFile;
    void SelectGroup(std::size_t group);

    QTableWidget* GroupList;
    QLabel* ShownGroupLabel;
    GroupEditor* Editor;
    QTabWidget* Answers;
    QPlainTextEdit* ReportPane;
    QPlainTextEdit* OrderPane;
    QPlainTextEdit* ThermalPane;
    QUndoStack* Edits;

signals:
    // The shown group's inputs changed here, or another group is shown.
    void ShownGroupEdited();

private:
    void CreateActions();
    QAction* AddAction(const char* name, const char* text, const QKeySequence& shortcut,
                       void (HouseWindow::*handler)());
    void CreateWidgets();
    QWidget* CreateListColumn();
    QWidget* CreateAnswerTabs();
    void SetTabOrder();

    void AddMainWindowEstimate();
    void AddWallsGroup();
    void DuplicateGroup();
    void RenameGroup();
    void MoveGroupUp();
    void MoveGroupDown();
    void DeleteGroup();
    void ShowInMainWindow();
    void OpenDrawing();
    void SaveEstimatePdf();
    void PrintEstimate();
    void EditorEdited();

    HouseState CurrentState() const;
    void Push(const QString& text, HouseState after);
    void Apply(const HouseState& state);
    void InsertGroup(const QString& text, calc::WallGroup group);
    void MoveGroup(std::size_t to);
    std::string UniqueName(const std::string& base) const;
    bool NameTaken(const std::string& name, std::size_t except) const;

    void ShowGroupList(const calc::HouseReport& report);
    void ShowAnswers(const calc::HouseReport& report);
    void ShowSelectedGroup();
    void EnableActions();

    calc::EstimateDocument& estimate_;
    std::function<calc::CalcInput()> mainWindowInput_;
    std::size_t selected_ = 0;
    QAction* addMainWindowEstimate_;
    QAction* addWallsGroup_;
    QAction* duplicate_;
    QAction* rename_;
    QAction* moveUp_;
    QAction* moveDown_;
    QAction* delete_;
    QAction* showInMainWindow_;
    QAction* drawing_;
    QAction* saveSheet_;
    QAction* printSheet_;
    QAction* undo_;
    QAction* redo_;
    // While the list is filled, its selection is no choice of the user's.
    bool filling_ = false;
};
