// Saving the report from the result pane's context menu, with the file
// dialog replaced: the PDF holds the report's text, the text file its exact
// lines, the estimate's document (the смета) the report among its sections,
// and a save that fails shows the error box and leaves no file.

#include "calc/Calculation.h"
#include "calc/MathErrors.h"
#include "calc/ReportLines.h"
#include "ui/CalcApplication.h"
#include "ui/ExceptionDisplay.h"
#include "ui/ReportPaneMenu.h"
#include "ui/TFormCalc.h"
#include "FileSizeLimit.h"
#include "PermissionOverrideDropped.h"
#include "ui/TRichEdit.h"

#include <QApplication>
#include <QCheckBox>
#include <QContextMenuEvent>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QProcess>
#include <QRegularExpression>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>

#include <functional>
#include <memory>

#include <unistd.h>

namespace {

// A change made through the window and the same change to the engine's input.
struct Estimate {
    // Works on the window's own widgets. Calculate runs it before clicking ButtonCalc, so it only
    // enters values and starts nothing itself.
    std::function<void(TFormCalc&)> enter;
    // Applied to a default CalcInput in EngineLines. It has to make the same change as enter, or
    // the pane and the engine's lines differ for a reason that has nothing to do with saving.
    std::function<void(calc::CalcInput&)> expect;
};

// Neither side changes anything, so this estimate also requires an untouched window and a default
// CalcInput to give the same report.
const Estimate StartValues{[](TFormCalc&) {}, [](calc::CalcInput&) {}};

const Estimate TypedWallArea{
    [](TFormCalc& form) {
        // click() toggles the box, so this matches the true set below only while the box starts
        // out unticked.
        form.CheckBox_S->click();
        form.Edit_S->setText(QStringLiteral("100,5"));
    },
    [](calc::CalcInput& input) {
        input.CheckBox_S = true;
        // The same string as in the field, decimal comma included: turning "100,5" into a number
        // is left to the code under test on both sides.
        input.Edit_S = "100,5";
    }};

// A zero length in place of a usable one, for a calculation that may break off. EngineLines then
// keeps what was reported before the throw, and the pane and the saved text have to hold the same
// lines.
const Estimate FaultInMasonry{
    [](TFormCalc& form) { form.Edit_BrickLong->setText(QStringLiteral("0")); },
    [](calc::CalcInput& input) { input.Edit_BrickLong = "0"; }};

// The engine's report for the estimate: its lines up to a fault, if any.
QStringList EngineLines(const Estimate& estimate)
{
    calc::CalcInput input;
    estimate.expect(input);
    calc::ReportLines report;
    try {
        // The report is filled by reference, so the lines added before a throw are still in it
        // after the catch. Other exception types pass through and fail the test.
        calc::CalculateReport(input, report);
    } catch (const calc::EMathError&) {
    }
    QStringList lines;
    for (const std::string& line : report.Texts())
        lines << QString::fromStdString(line);
    return lines;
}

// Makes text comparable after a trip through pdftotext, which may add blank lines and indentation
// that the report lacks. The order of the lines and the spacing inside them still count.
QStringList NonBlank(const QStringList& lines)
{
    QStringList kept;
    for (const QString& line : lines)
        if (!line.trimmed().isEmpty())
            kept << line.trimmed();
    return kept;
}

QString Run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    // waitForFinished also returns false when the program cannot be started, so a missing tool
    // ends up here too. qFatal ends the whole test program, because QVERIFY cannot be used in a
    // function that returns a value.
    if (!process.waitForFinished() || process.exitCode() != 0)
        qFatal("%s failed: %s", qPrintable(program), process.readAllStandardError().constData());
    return QString::fromUtf8(process.readAllStandardOutput());
}

enum class Kind { Pdf, Text, EstimatePdf };

// Gives the object name the action is looked up by, not the text the user sees, so a changed
// caption does not break Save. There is no default case, which lets the compiler warn when a new
// Kind is not handled here.
const char* ItemName(Kind kind)
{
    switch (kind) {
    case Kind::Pdf:
        return "SaveAsPdf";
    case Kind::Text:
        return "SaveAsText";
    case Kind::EstimatePdf:
        break;
    }
    return "SaveEstimatePdf";
}

// Every file and folder below root, the hidden ones too.
QStringList Tree(const QString& root)
{
    QStringList entries;
    // Hidden entries are included so that a temporary file with a leading dot, left behind by a
    // failed save, shows up in the comparison.
    QDirIterator it(root, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        entries << it.next();
    // QDirIterator promises no order, and failedSave compares two of these lists entry by entry.
    entries.sort();
    return entries;
}

} // namespace

// QTest::addColumn and QFETCH need both types known to the meta-type system. The macro specializes
// a Qt template, so it has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(Estimate)
Q_DECLARE_METATYPE(Kind)

class ReportPaneMenuTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs init and cleanup around each data row as well as each test function, so the
    // rows share no window, folder or collected messages.
    void init();
    void cleanup();

    void menuOffersSavingOnlyWithAReport();
    void savedText_data();
    void savedText();
    void savedPdf();
    void savedEstimatePdf();
    void cancelledDialogSavesNothing();
    void failedSave_data();
    void failedSave();

private:
    void Calculate(const Estimate& estimate);
    void Save(Kind kind, const QString& path);
    QStringList PaneLines() const;

    // Created in init and deleted in cleanup. paneMenu is found among the children of its RichEdit
    // and goes with it, so neither pointer may be kept past cleanup.
    TFormCalc* form = nullptr;
    ReportPaneMenu* paneMenu = nullptr;
    QStringList boxes;
    // The captions chooseFile was asked with, in order. Their number also shows how many times a
    // dialog would have opened.
    QStringList dialogCaptions;
    // A new folder for each row. Resetting the pointer in cleanup removes the folder and its
    // contents from the disk.
    std::unique_ptr<QTemporaryDir> folder;
};

void ReportPaneMenuTest::init()
{
    boxes.clear();
    dialogCaptions.clear();
    // Installed before the window is created, so a message shown during construction would be
    // collected too instead of waiting for a user.
    ExceptionDisplay::presenter = [this](const QString&, const QString& text) { boxes << text; };
    form = new TFormCalc();
    paneMenu = form->RichEdit->findChild<ReportPaneMenu*>();
    // A check that fails in init makes Qt Test skip the test function, so the tests can use
    // paneMenu without checking it again.
    QVERIFY(paneMenu);
    folder = std::make_unique<QTemporaryDir>();
    QVERIFY(folder->isValid());
}

void ReportPaneMenuTest::cleanup()
{
    delete form;
    form = nullptr;
    folder.reset();
}

void ReportPaneMenuTest::Calculate(const Estimate& estimate)
{
    // The values have to be in the fields before the click, which is what fills the pane with the
    // report.
    estimate.enter(*form);
    form->ButtonCalc->click();
}

// Chooses the menu item as a user would, the dialog answering with path.
void ReportPaneMenuTest::Save(Kind kind, const QString& path)
{
    // The path is captured by value because the hook stays installed after Save returns. An empty
    // path stands for a dialog the user cancelled.
    ReportPaneMenu::chooseFile = [this, path](QWidget*, const QString& caption, const QString&, const QString&) {
        dialogCaptions << caption;
        return path;
    };
    // The menu is built anew for each save, so the item's enabled state belongs to the report now
    // in the pane. The menu owns its actions, so item is valid only while menu lives.
    std::unique_ptr<QMenu> menu(paneMenu->CreateContextMenu(QPoint(1, 1)));
    auto* item = menu->findChild<QAction*>(ItemName(kind));
    // A failure here is recorded and leaves Save, but the calling test carries on with its next
    // line.
    QVERIFY(item && item->isEnabled());
    item->trigger();
}

QStringList ReportPaneMenuTest::PaneLines() const
{
    QStringList lines;
    // One entry for each text block, blank ones included, so savedText can compare the pane with
    // the engine's lines exactly.
    for (QTextBlock block = form->RichEdit->document()->begin(); block.isValid(); block = block.next())
        lines << block.text();
    return lines;
}

void ReportPaneMenuTest::menuOffersSavingOnlyWithAReport()
{
    // Puts text, order and enabled state into one list, so a single comparison covers the three. A
    // disabled item reads, for example, "Сохранить как PDF… (disabled)".
    const auto items = [this] {
        std::unique_ptr<QMenu> menu(paneMenu->CreateContextMenu(QPoint(1, 1)));
        QStringList texts;
        for (QAction* action : menu->actions())
            if (!action->isSeparator())
                texts << action->text() + (action->isEnabled() ? "" : " (disabled)");
        return texts;
    };
    // The estimate's document can be formed before any report: it
    // calculates the estimate itself.
    QCOMPARE(items().filter(QStringLiteral("Сохранить")),
             QStringList({"Сохранить как PDF… (disabled)", "Сохранить как текст… (disabled)",
                          "Сохранить смету (PDF)…"}));
    QCOMPARE(items().filter(QStringLiteral("Печать")), QStringList({"Печать сметы"}));
    Calculate(StartValues);
    const QStringList withReport = items();
    QCOMPARE(withReport.filter(QStringLiteral("Сохранить")),
             QStringList({"Сохранить как PDF…", "Сохранить как текст…", "Сохранить смету (PDF)…"}));
    // The pane's own entries are there, in Russian like the rest.
    QCOMPARE(withReport.filter(QStringLiteral("Копировать")).size(), 1);
    QCOMPARE(withReport.filter(QStringLiteral("Выделить всё")).size(), 1);
    // Catches entries left in English, such as Qt's own "Copy" and "Select All".
    QCOMPARE(withReport.filter(QRegularExpression(QStringLiteral("Copy|Select"))), QStringList());

    // A right click in the pane pops this menu up.
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form));
    QWidget* viewport = form->RichEdit->viewport();
    QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(5, 5), viewport->mapToGlobal(QPoint(5, 5)));
    // A text pane receives its mouse and context menu events through the viewport, so the event
    // goes there. sendEvent returns once it is handled, so the menu must pop up without blocking
    // or the lines below would not be reached.
    QApplication::sendEvent(viewport, &click);
    auto* shown = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QVERIFY(shown);
    QVERIFY(shown->findChild<QAction*>("SaveAsText"));
    shown->close();
}

void ReportPaneMenuTest::savedText_data()
{
    QTest::addColumn<Estimate>("estimate");
    QTest::newRow("start values") << StartValues;
    QTest::newRow("typed wall area") << TypedWallArea;
    QTest::newRow("fault in the masonry") << FaultInMasonry;
}

void ReportPaneMenuTest::savedText()
{
    QFETCH(Estimate, estimate);
    boxes.clear();
    Calculate(estimate);
    const QString path = folder->filePath(QStringLiteral("расчет.txt"));
    Save(Kind::Text, path);
    QCOMPARE(dialogCaptions, QStringList{"Сохранить как текст"});
    QFile saved(path);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    const QStringList expected = EngineLines(estimate);
    // Each line ends with a line feed, the last one too: the lines "a" and "b" must be saved as
    // "a\nb\n". The file was opened without the Text flag, so carriage returns or a byte order
    // mark would fail the comparison.
    QCOMPARE(saved.readAll(), (expected.join('\n') + '\n').toUtf8());
    QCOMPARE(PaneLines(), expected);
}

void ReportPaneMenuTest::savedPdf()
{
    Calculate(TypedWallArea);
    const QString path = folder->filePath(QStringLiteral("расчет.pdf"));
    Save(Kind::Pdf, path);
    QCOMPARE(boxes, QStringList());
    QCOMPARE(dialogCaptions, QStringList{"Сохранить как PDF"});
    const QString text = Run(QStringLiteral("pdftotext"), {path, QStringLiteral("-")});
    // pdftotext puts a form feed at the end of each page. It is a page mark and not part of the
    // report, so it is removed.
    QCOMPARE(NonBlank(text.split('\n')).join('\n').remove('\f'), NonBlank(EngineLines(TypedWallArea)).join('\n'));
    const QString info = Run(QStringLiteral("pdfinfo"), {path});
    // pdfinfo prints one property on a line. The multiline option lets ^ and $ match at each of
    // them, so the title has to be exactly this word with nothing after it.
    QVERIFY2(info.contains(QRegularExpression(QStringLiteral("^Title: +Расчет$"),
                                              QRegularExpression::MultilineOption)), qPrintable(info));
    QVERIFY2(info.contains(QRegularExpression(QStringLiteral("^Pages: +1$"), QRegularExpression::MultilineOption)),
             qPrintable(info));
}

// The document of the window's estimate: its title, then the report the
// pane shows, every line of it in order, each page numbered under the
// estimate's name; a new estimate is named as its file would be.
void ReportPaneMenuTest::savedEstimatePdf()
{
    Calculate(TypedWallArea);
    const QString path = folder->filePath(QStringLiteral("смета.pdf"));
    Save(Kind::EstimatePdf, path);
    QCOMPARE(boxes, QStringList());
    QCOMPARE(dialogCaptions, QStringList{"Сохранить смету"});
    const QStringList text = NonBlank(Run(QStringLiteral("pdftotext"), {path, QStringLiteral("-")}).remove('\f').split('\n'));
    QCOMPARE(text.mid(0, 2), QStringList({"Смета", "Расчет"}));
    const QString reportHeading = QStringLiteral("Группа стен «Наружные стены», этаж 1. Отчет");
    const QStringList report = NonBlank(EngineLines(TypedWallArea));
    QVERIFY(text.contains(reportHeading));
    // Takes as many lines after the heading as the report has, and they must match without a gap.
    // A page number falling between two report lines would fail here.
    QCOMPARE(text.mid(text.indexOf(reportHeading) + 1, report.size()), report);
    const QString info = Run(QStringLiteral("pdfinfo"), {path});
    const QRegularExpression pages(QStringLiteral("^Pages: +(\\d+)$"), QRegularExpression::MultilineOption);
    // Without a match captured(1) is empty and toInt gives 0, so a missing page count fails the
    // next check instead of skipping the loop unnoticed.
    const int pageCount = pages.match(info).captured(1).toInt();
    QVERIFY2(pageCount >= 3, qPrintable(info));  // the title, the sections, a drawing
    // With 3 pages this looks for "Расчет — стр. 1 из 3", then "2 из 3" and "3 из 3".
    for (int page = 1; page <= pageCount; ++page)
        QVERIFY2(text.contains(QStringLiteral("Расчет — стр. %1 из %2").arg(page).arg(pageCount)), qPrintable(info));
    QVERIFY2(info.contains(QRegularExpression(QStringLiteral("^Title: +Смета — Расчет$"),
                                              QRegularExpression::MultilineOption)), qPrintable(info));
}

void ReportPaneMenuTest::cancelledDialogSavesNothing()
{
    // The PDF and text items are disabled until there is a report, and Save requires an enabled
    // item.
    Calculate(StartValues);
    Save(Kind::Pdf, QString());
    Save(Kind::Text, QString());
    Save(Kind::EstimatePdf, QString());
    // Shows that each save did reach its dialog, so the empty folder below comes from the
    // cancelling and not from items that did nothing.
    QCOMPARE(dialogCaptions.size(), 3);
    QCOMPARE(boxes, QStringList());
    QCOMPARE(QDir(folder->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
}

void ReportPaneMenuTest::failedSave_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QString>("place");
    // Four places for three kinds give twelve rows. failedSave compares these strings literally,
    // and one it does not know would be handled as the full disk.
    for (const char* place : {"read-only folder", "under a regular file", "over a folder", "full disk"}) {
        QTest::addRow("PDF %s", place) << Kind::Pdf << QString::fromUtf8(place);
        QTest::addRow("text %s", place) << Kind::Text << QString::fromUtf8(place);
        QTest::addRow("estimate PDF %s", place) << Kind::EstimatePdf << QString::fromUtf8(place);
    }
}

void ReportPaneMenuTest::failedSave()
{
    QFETCH(Kind, kind);
    QFETCH(QString, place);
    const QDir dir(folder->path());
    QString path;
    // Root writes into a read-only folder unless its override is dropped.
    const PermissionOverrideDropped overrideDropped;
    if (place == "read-only folder") {
        if (geteuid() == 0 && !overrideDropped.Dropped())
            QSKIP("root writes into a read-only folder, and its permission override could not be dropped");
        QVERIFY(dir.mkdir("locked"));
        // The folder can still be entered and listed, which Tree needs, but nothing can be created
        // in it.
        QVERIFY(QFile::setPermissions(dir.filePath("locked"), QFile::ReadOwner | QFile::ExeOwner));
        path = dir.filePath("locked/report");
    } else if (place == "under a regular file") {
        // Opening for writing creates the file, so the path below uses a regular file as if it
        // were a folder.
        QFile file(dir.filePath("file"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        path = dir.filePath("file/report");
    } else if (place == "over a folder") {
        // A folder already has the name the report should get.
        QVERIFY(dir.mkdir("report"));
        path = dir.filePath("report");
    } else {
        // An earlier report stays as it was when the new one cannot be
        // written whole.
        path = dir.filePath("report");
        QFile earlier(path);
        // 15 is the length of "earlier report\n", so a short write fails the setup. The file is
        // closed at the end of this block, which puts its content on the disk before the save
        // starts.
        QVERIFY(earlier.open(QIODevice::WriteOnly) && earlier.write("earlier report\n") == 15);
    }
    // Taken after the setup, so the prepared entries belong to the expected state and any
    // difference comes from the save.
    const QStringList before = Tree(dir.path());
    Calculate(StartValues);
    const QStringList shown = PaneLines();

    if (place == "full disk") {
        // A file size limit fails the writes as a full disk does, for any user.
        const FileSizeLimit limit(100);
        Save(kind, path);
    } else {
        Save(kind, path);
    }

    QCOMPARE(boxes.size(), 1);
    const QString reasonFollows = QStringLiteral("Не удалось сохранить файл \"%1\": ").arg(path);
    // The box has to give a reason after the fixed text. One character more than the prefix could
    // be the closing full stop alone, so at least two are required.
    QVERIFY2(boxes[0].startsWith(reasonFollows) && boxes[0].size() > reasonFollows.size() + 1, qPrintable(boxes[0]));
    QVERIFY2(boxes[0].endsWith('.'), qPrintable(boxes[0]));
    QCOMPARE(PaneLines(), shown);
    // A partly written or temporary file would be an extra entry here, and a lost one would be
    // missing. The tree holds names only, so the earlier report's content is checked separately
    // below.
    QCOMPARE(Tree(dir.path()), before);
    if (place == "full disk") {
        QFile earlier(path);
        QVERIFY(earlier.open(QIODevice::ReadOnly));
        QCOMPARE(earlier.readAll(), QByteArray("earlier report\n"));
    }
    // Gives the write permission back before cleanup removes the temporary folder.
    if (place == "read-only folder")
        QFile::setPermissions(dir.filePath("locked"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}
// Written out instead of QTEST_MAIN because the window is to run under CalcApplication. It has to
// exist before the first widget, which init creates later, inside qExec.
int main(int argc, char** argv)
{
    CalcApplication application(argc, argv);
    ReportPaneMenuTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "ReportPaneMenuTest.moc"
