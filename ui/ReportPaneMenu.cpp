/*
 * Builds the result pane's context menu anew at each request and carries out what is chosen from
 * it. Saving goes through the replaceable chooseFile and then a function from the FileKinds table,
 * while the other items open dialogs or a drawing window on the shared estimate. These windows are
 * opened without blocking and delete themselves when closed. What they may have changed is
 * announced through the one signal SettingsDialogClosed, and the link is left to whoever receives
 * ShareLinkRequested.
 */
#include "ReportPaneMenu.h"

#include "DrawingWindow.h"
#include "EstimateSheetCommands.h"
#include "ExceptionDisplay.h"
#include "OrderDialog.h"
#include "PlanSettingsDialog.h"
#include "ThermalDialog.h"
#include "TRichEdit.h"

#include "calc/EstimateDocument.h"

#include "services/ReportFile.h"
#include "services/ReportPrinting.h"

#include <QDir>
#include <QFileDialog>
#include <QDialog>
#include <QMenu>

// One row describes a whole save item, so another format needs only another row in FileKinds with
// a function of this signature.
struct ReportPaneMenu::FileKind {
    const char* actionName;
    const char* itemText;
    const char* dialogCaption;
    const char* extension;
    const char* filter;
    void (*save)(const QTextDocument& document, const QString& path);
};

namespace {

// The menu's actions keep references to these rows, so the table must have static lifetime.
const ReportPaneMenu::FileKind FileKinds[] = {
    {"SaveAsPdf", "Сохранить как PDF…", "Сохранить как PDF", ".pdf", "PDF (*.pdf)", &services::SaveReportPdf},
    {"SaveAsText", "Сохранить как текст…", "Сохранить как текст", ".txt", "Текст (*.txt)",
     &services::SaveReportText},
};

// The suggestion is a full path in the user's home directory, extension included.
QString SuggestedName(const char* extension)
{
    return QDir::home().filePath(QString::fromUtf8(services::ReportDocumentName) + extension);
}

} // namespace

// A static variable rather than a direct call, so the file dialog can be replaced; a replacement
// must also return an empty path for "cancelled".
FileChooser ReportPaneMenu::chooseFile = &ReportPaneMenu::AskForFile;

ReportPaneMenu::ReportPaneMenu(TRichEdit& pane, calc::EstimateDocument& estimate)
    : QObject(&pane), pane_(pane), estimate_(estimate)
{
    pane_.setContextMenuPolicy(Qt::CustomContextMenu);
    connect(&pane_, &QWidget::customContextMenuRequested, this, &ReportPaneMenu::ShowContextMenu);
}

QMenu* ReportPaneMenu::CreateContextMenu(const QPoint& position)
{
    QMenu* menu = pane_.createStandardContextMenu(position);
    menu->addSeparator();
    // Items are enabled by the state at this moment; that is enough because each request builds a
    // new menu.
    const bool hasReport = !pane_.document()->isEmpty();
    for (const FileKind& kind : FileKinds) {
        // Capturing kind by reference is sound after the loop ends, since it refers to the table's
        // row and not to a loop copy. The work runs inside Guard because an exception must not
        // escape from a slot into Qt's event loop.
        QAction* item = menu->addAction(QString::fromUtf8(kind.itemText), this,
                                        [this, &kind] { ExceptionDisplay::Guard([this, &kind] { Save(kind); }); });
        item->setObjectName(QString::fromUtf8(kind.actionName));
        item->setEnabled(hasReport);
    }
    const EstimateSheetCommands::Actions sheet = EstimateSheetCommands::CreateActions(menu, estimate_, chooseFile);
    menu->addAction(sheet.save);
    menu->addAction(sheet.print);
    QAction* drawing = menu->addAction(QStringLiteral("Раскладка и чертеж…"), this,
                                       [this] { ExceptionDisplay::Guard([this] { OpenDrawing(); }); });
    drawing->setObjectName(QStringLiteral("MasonryDrawing"));
    drawing->setEnabled(HasCompleteReport());
    QAction* plan = menu->addAction(QStringLiteral("Настройки плана кладки…"), this,
                                    [this] { ExceptionDisplay::Guard([this] { OpenPlanSettings(); }); });
    plan->setObjectName(QStringLiteral("PlanSettings"));
    // Connected signal to signal: choosing the item only emits ShareLinkRequested.
    QAction* share = menu->addAction(QStringLiteral("Поделиться ссылкой…"), this, &ReportPaneMenu::ShareLinkRequested);
    share->setObjectName(QStringLiteral("ShareLink"));
    // The order stays the menu's last item, where a keyboard user (and the
    // Windows tests) find it with one key.
    QAction* thermal = menu->addAction(QStringLiteral("Теплозащита стены…"), this,
                                       [this] { ExceptionDisplay::Guard([this] { OpenThermal(); }); });
    thermal->setObjectName(QStringLiteral("ThermalCheck"));
    thermal->setEnabled(HasCompleteReport());
    QAction* order = menu->addAction(QStringLiteral("Заказ материалов…"), this,
                                     [this] { ExceptionDisplay::Guard([this] { OpenOrder(); }); });
    order->setObjectName(QStringLiteral("MaterialOrder"));
    order->setEnabled(HasCompleteReport());
    return menu;
}

void ReportPaneMenu::ShowContextMenu(const QPoint& position)
{
    QMenu* menu = CreateContextMenu(position);
    // popup() returns at once, so the menu has to outlive this function and frees itself when it
    // closes.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    // A scroll area reports the request's position in its viewport's coordinates, so the viewport
    // does the mapping; the pane itself would be off by its frame.
    menu->popup(pane_.viewport()->mapToGlobal(position));
}

// Answers for the shown group alone, so the result can change when another group is shown.
bool ReportPaneMenu::HasCompleteReport() const
{
    return estimate_.ShownGroup().lastReport.has_value();
}

void ReportPaneMenu::OpenOrder()
{
    // Checked again although the item is disabled without a report, so the dialog is never built
    // without one.
    if (!HasCompleteReport())
        return;
    auto* dialog = new OrderDialog(estimate_, chooseFile, pane_.window());
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // finished comes however the dialog is closed, so the signal says that settings may have
    // changed, not that they did.
    connect(dialog, &QDialog::finished, this, &ReportPaneMenu::SettingsDialogClosed);
    dialog->open();
}

void ReportPaneMenu::OpenThermal()
{
    if (!HasCompleteReport())
        return;
    auto* dialog = new ThermalDialog(estimate_, pane_.window());
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &QDialog::finished, this, &ReportPaneMenu::SettingsDialogClosed);
    dialog->open();
}

// Needs no report, unlike its neighbours: the plan settings belong to the estimate itself.
void ReportPaneMenu::OpenPlanSettings()
{
    auto* dialog = new PlanSettingsDialog(estimate_, pane_.window());
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &QDialog::finished, this, &ReportPaneMenu::SettingsDialogClosed);
    dialog->open();
}

void ReportPaneMenu::OpenDrawing()
{
    if (!HasCompleteReport())
        return;
    // Opened with show() at the shown group, not with open() as the dialogs are, so it can report
    // changed plan settings while it is still open; they are passed on through the same signal.
    auto* window = new DrawingWindow(estimate_, estimate_.ShownGroupIndex(), pane_.window());
    window->setAttribute(Qt::WA_DeleteOnClose);
    connect(window, &DrawingWindow::PlanSettingsChanged, this, &ReportPaneMenu::SettingsDialogClosed);
    window->show();
}

void ReportPaneMenu::Save(const FileKind& kind)
{
    const QString path = chooseFile(pane_.window(), QString::fromUtf8(kind.dialogCaption),
                                    SuggestedName(kind.extension), QString::fromUtf8(kind.filter));
    // An empty path means the choice was cancelled, and nothing is written.
    if (!path.isEmpty())
        kind.save(*pane_.document(), path);
}

QString ReportPaneMenu::AskForFile(QWidget* parent, const QString& caption, const QString& suggestedName,
                                const QString& filter)
{
    return QFileDialog::getSaveFileName(parent, caption, suggestedName, filter);
}
