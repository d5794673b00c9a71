#pragma once

#include "ReportSaver.h"

#include <QObject>
#include <QString>

#include <functional>

class QAction;
class QMenu;
class QMimeData;
class TFormCalc;

// Estimates kept as files, from the window: "Открыть расчёт…" (Ctrl+O),
// "Сохранить расчёт" (Ctrl+S), "Сохранить расчёт как…" (Ctrl+Shift+S) and
// "Новый расчёт" (Ctrl+N). Their shortcuts work anywhere in the window; the
// input column's context menu holds them (a field's own menu gets them after
// its editing items), topped by the open file's name. A file dropped on the
// window opens. An estimate is the inputs and the order dialog's settings:
// saving writes both, opening and "Новый расчёт" replace both (a file
// without order settings, and a new estimate, have their start values).
// A refused file shows the error box and changes nothing; a failed save
// shows the error box and leaves the older file as it was.
class EstimateFileActions : public QObject
{
    Q_OBJECT

public:
    // Adds the actions to the form, which owns them.
    explicit EstimateFileActions(TFormCalc& form);

    // The input column's menu; the caller owns it. The items are named
    // "OpenEstimate", "SaveEstimate", "SaveEstimateAs" and "NewEstimate".
    QMenu* CreateContextMenu(QWidget* parent = nullptr);

    // Shows the file's inputs and their report; shows the error box instead
    // when the file is refused.
    void Open(const QString& path);

    // The file last opened or saved; empty for a new estimate.
    QString CurrentFile() const;

    // What asks the user for a file to open or to save to: an empty name
    // means cancelled. Tests replace them so that no dialog waits for them.
    static ReportSaver::FileChooser chooseFileToOpen;
    static ReportSaver::FileChooser chooseFileToSave;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void AddAction(const char* name, const char* text, const QKeySequence& shortcut,
                       void (EstimateFileActions::*handler)());
    void WatchInputColumn();
    void ShowColumnMenu(QWidget* column, const QPoint& position);
    void ShowFieldMenu(QObject* field, const QPoint& globalPosition);
    void AddFileItems(QMenu& menu);

    void OpenChosen();
    void Save();
    void SaveAs();
    void New();
    void SaveTo(const QString& path);
    void OpenFile(const QString& path);
    static QString DroppedFile(const QMimeData* data);

    static QString AskForFileToOpen(QWidget* parent, const QString& caption, const QString& suggestedName,
                                    const QString& filter);
    static QString AskForFileToSave(QWidget* parent, const QString& caption, const QString& suggestedName,
                                    const QString& filter);

    TFormCalc& form_;
    QString file_;
    QList<QAction*> actions_;
};
