#pragma once

#include "ChangesQuestion.h"
#include "FileChooser.h"
#include "LinkQuestion.h"

#include <QObject>
#include <QString>

#include <string>

class EstimateView;
class QAction;
class QMenu;
class QMimeData;

namespace calc {
class EstimateDocument;
struct Estimate;
}

// Estimates kept as files, from the window: "Открыть расчёт…" (Ctrl+O),
// "Сохранить расчёт" (Ctrl+S), "Сохранить расчёт как…" (Ctrl+Shift+S) and
// "Новый расчёт" (Ctrl+N). Their shortcuts work anywhere in the window; the
// input column's context menu holds them (a field's own menu gets them after
// its editing items), topped by the open file's name. A file dropped on the
// window opens. Saving writes the estimate: the inputs as the window shows
// them and the settings of its order and heat-protection check; opening and
// "Новый расчёт" replace all of it (a file without settings, and a new
// estimate, have their start values). A refused file shows the error box
// and changes nothing; a failed save shows the error box and leaves the
// older file as it was. An input typed marks the estimate changed; opening,
// saving and starting anew mark it unchanged. Before a changed estimate is
// replaced ("Открыть расчёт…", a dropped file, "Новый расчёт") or the window
// closes, "Сохранить изменения в расчёте?" asks whether to save it first,
// not to, or to do neither.
// The estimate travels as a link too (estimate::EstimateLink): ShareLink()
// shows the link of exactly the file "Сохранить расчёт" would write, with
// its QR code; a link opens as a file does, the estimate then from no file
// (saving asks for a name): given on the command line, dropped on the
// window, pasted with Ctrl+V where no text field takes it, or typed into
// "Открыть ссылку…" (named "OpenLink"), which offers the clipboard's link.
class EstimateFileActions : public QObject
{
    Q_OBJECT

public:
    // Adds the actions to the view's window, which owns them.
    EstimateFileActions(EstimateView& view, calc::EstimateDocument& estimate);

    // The input column's menu; the caller owns it. The items are named
    // "OpenEstimate", "SaveEstimate", "SaveEstimateAs" and "NewEstimate".
    QMenu* CreateContextMenu(QWidget* parent = nullptr);

    // Shows the file's inputs and their report; shows the error box instead
    // when the file is refused. A link holding an estimate (that names no
    // existing file) opens as its file.
    void Open(const QString& pathOrLink);

    // Shows the estimate's link and its QR code (ShareDialog); the error
    // box when the estimate cannot be written.
    void ShareLink();

    // The file last opened or saved; empty for a new estimate.
    QString CurrentFile() const;

    // The file actions, for another window of the estimate to offer their
    // shortcuts too.
    const QList<QAction*>& Actions() const { return actions_; }

    // An item the input column's menu shows below the file items; the
    // window owns it.
    void AddMenuAction(QAction* action);

    // Whether the estimate may be replaced or closed: unchanged, saved on
    // request, or its changes dropped on request; false when cancelled or
    // when saving did not happen.
    bool ChangesSettled();

    // What asks for the estimate file to open and to save to.
    static FileChooser chooseFileToOpen;
    static FileChooser chooseFileToSave;
    // What asks whether to save changes before they would be lost.
    static ChangesQuestion askAboutChanges;
    // What asks for the link "Открыть ссылку…" opens.
    static LinkQuestion askForLink;

signals:
    // The estimate was replaced whole: a file opened, or a new one started.
    void EstimateReplaced();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void AddAction(const char* name, const char* text, const QKeySequence& shortcut,
                       void (EstimateFileActions::*handler)());
    void WatchInputColumn();
    void WatchInputChanges();
    void ShowColumnMenu(QWidget* column, const QPoint& position);
    void ShowFieldMenu(QObject* field, const QPoint& globalPosition);
    void AddFileItems(QMenu& menu);

    void OpenChosen();
    void Save();
    void SaveAs();
    void New();
    void SaveTo(const QString& path);
    void OpenFile(const QString& path);
    void OpenLinkAsked();
    void PasteLink();
    void OpenLinkText(const QString& link);
    void ShowOpened(calc::Estimate estimate, const QString& path);
    // The file's text as saving writes it, of the inputs the window shows.
    std::string FileText();
    static QString DroppedFile(const QMimeData* data);
    static QString DroppedLink(const QMimeData* data);
    static QString AskForLink(QWidget* parent, const QString& suggestedLink);

    static QString AskForFileToOpen(QWidget* parent, const QString& caption, const QString& suggestedName,
                                    const QString& filter);
    static QMessageBox::StandardButton AskAboutChanges(QWidget* parent);
    static QString AskForFileToSave(QWidget* parent, const QString& caption, const QString& suggestedName,
                                    const QString& filter);

    QWidget& window_;
    EstimateView& view_;
    calc::EstimateDocument& estimate_;
    QList<QAction*> actions_;
    QList<QAction*> menuActions_;
    // While an estimate is put into the window, its inputs change unasked.
    bool showingEstimate_ = false;
};
