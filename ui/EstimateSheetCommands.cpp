/*
 * Gives the open estimate out as a titled document, either to a chosen PDF file or to the printer.
 * Both routes form the sheet afresh from the estimate's contents when they run, with SheetOf() and
 * NameOf(), and leave layout and painting to EstimateSheetPages. CreateActions() wraps the same
 * two routes for menus, adding only the error guard.
 */
#include "EstimateSheetCommands.h"

#include "EstimateSheetPages.h"
#include "ExceptionDisplay.h"

#include "calc/EstimateDocument.h"
#include "services/ReportPrinting.h"
#include "services/VersionText.h"

#include <QAction>
#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QWidget>

namespace EstimateSheetCommands {

namespace {

constexpr const char* DialogCaption = "Сохранить смету";
constexpr const char* PdfFilter = "PDF (*.pdf)";
constexpr const char* DateFormat = "dd.MM.yyyy";

// A file "/jobs/wall.txt" gives "/jobs/Смета — wall.pdf"; an estimate with no file gives the same
// form in the home folder, with UnsavedName() as the name.
QString SuggestedPath(const calc::EstimateDocument& estimate)
{
    const QString file = QString::fromStdString(estimate.File().string());
    const QDir folder = file.isEmpty() ? QDir::home() : QFileInfo(file).dir();
    return folder.filePath(QString::fromUtf8(EstimateSheetPages::DocumentName) + QStringLiteral(" — ")
                           + NameOf(estimate) + QStringLiteral(".pdf"));
}

} // namespace

QString UnsavedName() { return QString::fromUtf8(services::ReportDocumentName); }

QString NameOf(const calc::EstimateDocument& estimate)
{
    if (estimate.File().empty())
        return UnsavedName();
    // Only the last extension is cut: "wall.v2.txt" gives "wall.v2".
    return QFileInfo(QString::fromStdString(estimate.File().string())).completeBaseName();
}

calc::EstimateSheet SheetOf(const calc::Estimate& estimate, const QString& name)
{
    const QString today = QDate::currentDate().toString(QString::fromLatin1(DateFormat));
    const calc::SheetTitle title{name.toStdString(), today.toStdString(), services::ReadVersionText()};
    return calc::FormEstimateSheet(estimate, title);
}

void Save(QWidget* parent, const calc::EstimateDocument& estimate, const FileChooser& chooseFile)
{
    const QString path = chooseFile(parent, QString::fromUtf8(DialogCaption), SuggestedPath(estimate),
                                    QString::fromUtf8(PdfFilter));
    if (path.isEmpty())
        return;
    EstimateSheetPages::SavePdf(SheetOf(estimate.Contents(), NameOf(estimate)), path);
}

void Print(const calc::EstimateDocument& estimate)
{
    // The lambda below holds this sheet by reference, so it must not be called once Print() has
    // returned.
    const calc::EstimateSheet sheet = SheetOf(estimate.Contents(), NameOf(estimate));
    services::Printing().PrintPages(
        [&sheet](QPagedPaintDevice& device) { EstimateSheetPages::PaintPages(device, sheet); },
        QString::fromUtf8(EstimateSheetPages::DocumentName));
}

Actions CreateActions(QWidget* owner, const calc::EstimateDocument& estimate, const FileChooser& chooseFile)
{
    auto* save = new QAction(QString::fromUtf8(SaveItemText), owner);
    save->setObjectName(QString::fromLatin1(SaveActionName));
    // estimate and chooseFile are held by reference: both must outlive the action, and a chooser
    // replaced later is the one used.
    QObject::connect(save, &QAction::triggered, owner, [owner, &estimate, &chooseFile] {
        // An exception must not leave a slot into Qt's signal delivery, so Guard() stands around
        // the whole command.
        ExceptionDisplay::Guard([&] { Save(owner->window(), estimate, chooseFile); });
    });
    auto* print = new QAction(QString::fromUtf8(PrintItemText), owner);
    print->setObjectName(QString::fromLatin1(PrintActionName));
    QObject::connect(print, &QAction::triggered, owner,
                     [&estimate] { ExceptionDisplay::Guard([&] { Print(estimate); }); });
    return {save, print};
}

} // namespace EstimateSheetCommands
