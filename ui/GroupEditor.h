#pragma once

#include "calc/WallGroup.h"

#include <QString>
#include <QWidget>

#include <functional>
#include <optional>

class QCheckBox;
class QComboBox;
class QFormLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QSpinBox;

namespace calc {
struct FormRow;
}

// The house window's editor of one wall group: its name, floor and kind,
// the walls' length and height (a walls group) or the building's outline
// (an outline group), the gables' shape with its sizes, the ring beam, and
// every other input of the main window, built from the form's description
// (calc/FormDescription.h) with its captions, units, hints and lists. Each
// control is named as the main window's control for the same input, so a
// reader finds one input under one name everywhere. A finished change says
// Edited(); the window then reads the group back (Group()).
class GroupEditor : public QWidget
{
    Q_OBJECT

public:
    // Why a name cannot be the group's, or nothing: 1 to 100 characters,
    // unique among the other groups (taken is asked whether another group
    // has the name), as estimate files check names.
    using NameTaken = std::function<bool(const std::string& name)>;
    static std::optional<QString> NameProblem(const QString& name, const NameTaken& taken);

    // A kind as the editor's list and the house's list of groups name it.
    static QString KindText(calc::WallGroupKind kind);

    explicit GroupEditor(QWidget* parent = nullptr);

    // Shows the group; its kind cannot change while the main window shows
    // it, since the main window shows outline groups only.
    void ShowGroup(const calc::WallGroup& group, bool shownInMainWindow);
    // The group shown, with the controls' values.
    calc::WallGroup Group() const;
    // The name typed, checked; a problem shows under the name and is
    // returned.
    std::optional<QString> CheckName(const NameTaken& taken);
    // Puts the focus on the name with it selected, for renaming.
    void StartRenaming();

    QLineEdit* NameField;
    QSpinBox* FloorField;
    QComboBox* KindList;
    QLabel* NameMessage;

signals:
    void Edited();

private:
    void CreateGroupRows(QFormLayout& rows);
    void CreateSections(QFormLayout& rows);
    void AddGableShapeRows(QFormLayout& rows, QWidget* section);
    QWidget* CreateField(const calc::FormRow& row, QWidget* section);
    void WatchField(QWidget* field);
    void FillFromSizeItem(const char* listName);
    void ApplyRules();
    void ShowInput(const calc::CalcInput& input);
    void SelectShownSizeItems();
    QWidget* Control(const char* name) const;

    calc::WallGroup shown_;
    QLineEdit* wallLength_;
    QLineEdit* wallHeight_;
    QComboBox* gableShape_;
    QLineEdit* gableTopWidth_;
    QLineEdit* gableBreakHeight_;
    QCheckBox* ringBeam_;
    QFormLayout* groupRows_;
    QGroupBox* outlineSection_ = nullptr;
    // While a group is put into the controls, their changes are no edits.
    bool showing_ = false;
};
