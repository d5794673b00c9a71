#pragma once

#include "FileChooser.h"

#include <QObject>

class QMenu;
class QPoint;
class TRichEdit;

namespace calc {
class EstimateDocument;
}

// The result pane's context menu: the pane's own "Копировать" and
// "Выделить всё", then "Сохранить как PDF…" (the pages printing would
// produce) and "Сохранить как текст…" (the report's lines in UTF-8). Both
// ask for a file first and are disabled while the pane is empty. A failed
// save shows the error box and leaves the report in the pane. Then the
// whole estimate's document: "Сохранить смету (PDF)…" and "Печать сметы"
// (EstimateSheetCommands), always enabled but where pages cannot be
// printed. Last, "Заказ
// материалов…" (named "MaterialOrder") opens the order dialog and
// "Теплозащита стены…" (named "ThermalCheck") the wall's heat-protection
// check, "Раскладка и чертеж…" (named "MasonryDrawing") the groups' drawings,
// all enabled only while the estimate has a report no fault ended.
// "Поделиться ссылкой…" (named "ShareLink") asks for the estimate's link
// (ShareLinkRequested), whether or not it has a report.
class ReportPaneMenu : public QObject
{
    Q_OBJECT

public:
    // Takes over the pane's context menu; the pane owns the menu. The
    // dialogs it opens are given the estimate.
    ReportPaneMenu(TRichEdit& pane, calc::EstimateDocument& estimate);

    // The menu the pane shows; the caller owns it. The two items are named
    // "SaveAsPdf" and "SaveAsText".
    QMenu* CreateContextMenu(const QPoint& position);

    // What asks for the file the report, or the order list, is saved to.
    static FileChooser chooseFile;

    // A kind of file the report is saved as.
    struct FileKind;

signals:
    // The order or heat-protection dialog closed: the estimate's settings
    // may hold what it changed, which the house's answers are formed with.
    void SettingsDialogClosed();
    // "Поделиться ссылкой…" was chosen.
    void ShareLinkRequested();

private:
    void ShowContextMenu(const QPoint& position);
    // Asks for a file, then saves; nothing happens when no file is chosen.
    void Save(const FileKind& kind);
    // Opens the order dialog for the estimate's last report.
    void OpenOrder();
    // Opens the drawings of the estimate's groups at the shown group's.
    void OpenDrawing();
    void OpenPlanSettings();
    // Opens the heat-protection check for the estimate's last report.
    void OpenThermal();
    bool HasCompleteReport() const;
    static QString AskForFile(QWidget* parent, const QString& caption, const QString& suggestedName,
                              const QString& filter);

    TRichEdit& pane_;
    calc::EstimateDocument& estimate_;
};
