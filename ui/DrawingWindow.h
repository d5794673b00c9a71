#pragma once

#include "FileChooser.h"

#include "calc/PlanDrawing.h"

#include <QWidget>

#include <optional>
#include <vector>

class DrawingView;
class QComboBox;
class QPushButton;
class QTabWidget;

namespace calc {
class EstimateDocument;
struct Estimate;
}

// The drawings of an estimate's wall groups in a window of their own, a tab
// by group (one group: just its drawing), each zoomed and panned on its
// own; a group whose plan is refused shows the refusal instead. The shown
// drawing is saved as SVG ("Сохранить SVG…") or as PDF pages at the chosen
// print scale ("Сохранить PDF…") or printed at that scale ("Печать…"); a
// failed save or print shows the error box.
class DrawingWindow : public QWidget
{
    Q_OBJECT

public:
    // A group's drawing, or why its plan has none.
    struct Sheet {
        QString name;
        std::optional<calc::Drawing> drawing;
        QString refusal;
    };

    // Each group's plan with the estimate's plan settings and order, drawn.
    static std::vector<Sheet> SheetsOf(const calc::Estimate& estimate);

    // Opens at the sheet numbered current.
    DrawingWindow(std::vector<Sheet> sheets, std::size_t current, QWidget* parent = nullptr);
    // The estimate's drawings, with the button "Настройки плана кладки…"
    // whose dialog changes the estimate's plan settings and draws again.
    DrawingWindow(calc::EstimateDocument& estimate, std::size_t current, QWidget* parent = nullptr);

    // The shown group's view; null when its plan was refused.
    DrawingView* CurrentView() const;
    // The chosen print scale's denominator.
    int PrintScale() const;

    // The plan settings' dialog; on its OK the sheets drawn again.
    void OpenPlanSettings();

    void SaveSvg();
    void SavePdf();
    // On the default printer at the chosen scale, as the job "Чертеж".
    void Print();

    // What asks for the file a drawing is saved to.
    static FileChooser chooseFile;

    QTabWidget* Groups;
    QComboBox* ScaleChoice;

signals:
    // The plan settings' dialog changed the estimate's settings, which the
    // house's order is formed with too.
    void PlanSettingsChanged();

private:
    QWidget* CreateButtons();
    QPushButton* AddButton(const char* name, const char* text, QWidget* parent);
    QWidget* CreateSheetPage(const Sheet& sheet);
    void ShowSheets(std::vector<Sheet> sheets);
    void EnableButtons();
    const Sheet* CurrentSheet() const;
    QString AskForSave(const char* caption, const char* extension, const char* filter);

    std::vector<Sheet> sheets_;
    std::vector<QPushButton*> drawingButtons_;
    calc::EstimateDocument* estimate_ = nullptr;  // the estimate drawn, when its settings can be changed
};
