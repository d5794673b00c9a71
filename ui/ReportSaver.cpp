/*
 * Adds saving as PDF and as text to a pane's standard context menu. A right click builds the menu,
 * a chosen item asks for a path through the replaceable chooseFile, and the pane's document then
 * goes to the matching save function. The pane is this object's parent, so both end together.
 */
#include "ReportSaver.h"

#include "ExceptionDisplay.h"
#include "TRichEdit.h"

#include "services/ReportFile.h"
#include "services/ReportPages.h"

#include <QDir>
#include <QFileDialog>
#include <QMenu>

namespace {

const QString SaveAsPdfText = QStringLiteral("Сохранить как PDF…");
const QString SaveAsTextText = QStringLiteral("Сохранить как текст…");
const QString PdfFilter = QStringLiteral("PDF (*.pdf)");
const QString TextFilter = QStringLiteral("Текст (*.txt)");

QString SuggestedName(const char* extension)
{
    return QDir::home().filePath(QString::fromUtf8(services::ReportDocumentName) + extension);
}

} // namespace

ReportSaver::FileChooser ReportSaver::chooseFile = &ReportSaver::AskForFile;

ReportSaver::ReportSaver(TRichEdit& pane)
    : QObject(&pane), pane_(pane)
{
    pane_.setContextMenuPolicy(Qt::CustomContextMenu);
    // Each object connected to this signal shows a menu of its own, so a pane should have only one
    // such object.
    connect(&pane_, &QWidget::customContextMenuRequested, this, &ReportSaver::ShowContextMenu);
}

QMenu* ReportSaver::CreateContextMenu(const QPoint& position)
{
    QMenu* menu = pane_.createStandardContextMenu(position);
    menu->addSeparator();
    // Taken once per menu, which is enough because every request creates a new one.
    const bool hasReport = !pane_.document()->isEmpty();
    QAction* pdf = menu->addAction(SaveAsPdfText, this, [this] { ExceptionDisplay::Guard([this] { SaveAsPdf(); }); });
    QAction* text = menu->addAction(SaveAsTextText, this, [this] { ExceptionDisplay::Guard([this] { SaveAsText(); }); });
    pdf->setObjectName(QStringLiteral("SaveAsPdf"));
    text->setObjectName(QStringLiteral("SaveAsText"));
    pdf->setEnabled(hasReport);
    text->setEnabled(hasReport);
    return menu;
}

void ReportSaver::ShowContextMenu(const QPoint& position)
{
    QMenu* menu = CreateContextMenu(position);
    // The menu is still open when this method returns, so it is freed on closing and not here.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(pane_.viewport()->mapToGlobal(position));
}

void ReportSaver::SaveAsPdf()
{
    // chopped(1) drops the ellipsis, a single character, so the item "Сохранить как PDF…" gives
    // the caption "Сохранить как PDF". An item text ending otherwise would lose a real character.
    const QString path = chooseFile(pane_.window(), SaveAsPdfText.chopped(1), SuggestedName(".pdf"), PdfFilter);
    if (!path.isEmpty())
        services::SaveReportPdf(*pane_.document(), path);
}

void ReportSaver::SaveAsText()
{
    const QString path = chooseFile(pane_.window(), SaveAsTextText.chopped(1), SuggestedName(".txt"), TextFilter);
    if (!path.isEmpty())
        services::SaveReportText(*pane_.document(), path);
}

QString ReportSaver::AskForFile(QWidget* parent, const QString& caption, const QString& suggestedName,
                                const QString& filter)
{
    return QFileDialog::getSaveFileName(parent, caption, suggestedName, filter);
}
