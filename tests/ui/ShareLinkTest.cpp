// The estimate's link from the window and back: "Поделиться ссылкой…"
// shows the link of exactly the file saving writes, with its QR code, and
// copies it; the copied link opens in another window by every way in (the
// command line, Ctrl+V, "Открыть ссылку…", a drop as an address or as text)
// to the same estimate, from no file; a hostile link is refused with its
// reason and changes nothing; a link too long for a QR code offers the file.

#include "estimate/EstimateFile.h"
#include "estimate/EstimateLink.h"
#include "estimate/LinkQrCode.h"
#include "services/SiteLink.h"
#include "tests/PricedOrder.h"
#include "ui/EstimateFileActions.h"
#include "ui/ExceptionDisplay.h"
#include "ui/ReportPaneMenu.h"
#include "ui/ShareDialog.h"
#include "ui/TCSpinEdit.h"
#include "ui/TFormCalc.h"
#include "ui/TRichEdit.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDropEvent>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <functional>
#include <memory>
#include <random>

namespace {

// A way a link comes into the window.
using LinkRoute = std::function<void(TFormCalc& window, const QString& link)>;

// Plays both halves of a drag onto the window. The events only point to data, so the caller has to
// keep it alive until Drop returns.
void Drop(TFormCalc& window, const QMimeData& data)
{
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&window, &enter);
    // In a real drag the drop arrives only after the window has accepted the enter event, so a
    // refusal counts as a failure of the route.
    QVERIFY(enter.isAccepted());
    QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&window, &drop);
}

// The same Open is given a file path elsewhere in these tests, so it has to tell a link from a
// path by itself.
const LinkRoute CommandLine = [](TFormCalc& window, const QString& link) { window.EstimateFiles->Open(link); };

// Ctrl+V with the focus on a button, where no text field takes the paste.
const LinkRoute Paste = [](TFormCalc& window, const QString& link) {
    QApplication::clipboard()->setText(link);
    window.activateWindow();
    // Two main windows are open during a test, and a key shortcut works in the active one. Without
    // this wait the paste could go nowhere.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    window.ButtonCalc->setFocus();
    QTest::keyClick(window.ButtonCalc, Qt::Key_V, Qt::ControlModifier);
};

// "Открыть ссылку…" offers the clipboard's link, which the user accepts.
const LinkRoute OpenLinkItem = [](TFormCalc& window, const QString& link) {
    // Copied text often carries spaces or a line end around it. The comparison below requires the
    // prompt to offer the bare link.
    QApplication::clipboard()->setText(QStringLiteral("  ") + link + QStringLiteral("\n"));
    QString offered;
    // Answers in the user's place while trigger runs and notes what was suggested. Accepting the
    // suggestion unchanged makes the offered text the one that is opened.
    EstimateFileActions::askForLink = [&offered](QWidget*, const QString& suggested) {
        offered = suggested;
        return suggested;
    };
    window.findChild<QAction*>(QStringLiteral("OpenLink"))->trigger();
    QCOMPARE(offered, link);
};

const LinkRoute DroppedAddress = [](TFormCalc& window, const QString& link) {
    QMimeData data;
    // Carries the link as a URL list, the form used for a dragged address, while DroppedText below
    // carries it as plain text.
    data.setUrls({QUrl(link)});
    Drop(window, data);
};

const LinkRoute DroppedText = [](TFormCalc& window, const QString& link) {
    QMimeData data;
    data.setText(link);
    Drop(window, data);
};

// The file saving would write of what the window shows now.
std::string FileOf(TFormCalc& window)
{
    // Values typed since the last KeepInput are only in the widgets, so they are taken over before
    // writing. The call therefore updates window.Estimate and does more than read it.
    window.Estimate.KeepInput(window.ReadEstimate());
    return estimate::EstimateFile::Write(window.Estimate.Contents());
}

// Groups of names no compressor shrinks: a file whose link is too long for
// a QR code.
std::vector<calc::WallGroup> GroupsOfRandomNames(int count)
{
    // The seed is fixed, so repeated runs on the same standard library build the same names and
    // the link keeps its length.
    std::mt19937 random(7);
    std::uniform_int_distribution<int> letter(0, 31);
    std::vector<calc::WallGroup> groups;
    for (int i = 0; i < count; ++i) {
        calc::WallGroup group;
        // The number in front keeps the names distinct whatever letters follow.
        group.name = std::to_string(i);
        // Adds 40 of the 32 letters from U+0430 to U+044F: 0 gives "а" and 31 gives "я". Each
        // letter carries 5 bits of chance, so a name holds 200 bits, or 25 bytes, and 60 names
        // hold 1500 bytes that compression cannot remove.
        for (int n = 0; n < 40; ++n)
            group.name += QString(QChar(0x430 + letter(random))).toStdString();
        groups.push_back(group);
    }
    return groups;
}

} // namespace

// Lets a route be a test data column. As a template specialization it has to stand outside the
// unnamed namespace.
Q_DECLARE_METATYPE(LinkRoute)

class ShareLinkTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void shareShowsTheSavedFilesLinkAndCopiesIt();
    void copiedLinkOpensTheSameEstimate_data();
    void copiedLinkOpensTheSameEstimate();
    void hostileLinkIsRefusedAndChangesNothing_data();
    void hostileLinkIsRefusedAndChangesNothing();
    void pasteInATextFieldIsText();
    void linkTooLongForQrCodeOffersTheFile();

private:
    // Returns null when the item is missing or has another text, so callers check the result
    // before using it. The window owns the dialog.
    ShareDialog* Share(TFormCalc& window);
    void FillSource();

    // The window that shares. It is also the one that receives the links to be refused, while
    // target takes the copied link that has to open.
    std::unique_ptr<TFormCalc> source;
    std::unique_ptr<TFormCalc> target;
    QStringList boxes;
};

void ShareLinkTest::init()
{
    boxes.clear();
    ExceptionDisplay::presenter = [this](const QString&, const QString& text) { boxes << text; };
    // Opening over unsaved changes asks the user first. Answering Discard lets the opening go on
    // and keeps a modal question from stopping the test.
    EstimateFileActions::askAboutChanges = [](QWidget*) { return QMessageBox::Discard; };
    source = std::make_unique<TFormCalc>();
    target = std::make_unique<TFormCalc>();
    source->show();
    target->show();
    QVERIFY(QTest::qWaitForWindowExposed(target.get()));
}

void ShareLinkTest::cleanup()
{
    source.reset();
    target.reset();
}

// Inputs and settings away from the start values, in a house of three groups.
void ShareLinkTest::FillSource()
{
    source->Edit_b->setText(QStringLiteral("12,5"));
    source->CheckBox_S->click();
    // The quotation marks have to survive the writing of the file, the packing into the link and
    // the way back. copiedLinkOpensTheSameEstimate looks for this exact text in the other window's
    // field.
    source->Edit_S->setText(QStringLiteral("\"кв\" 100"));
    source->CSpinEdit_WindowCount->Editor()->setText(QStringLiteral("7"));
    source->ButtonCalc->click();
    source->Estimate.SetOrder(PricedOrder());
    // Works on a copy, which has no effect on the estimate until SetGroups hands it back. The
    // added group has a Cyrillic name and its own floor, so both travel through the link.
    std::vector<calc::WallGroup> groups = source->Estimate.Contents().groups;
    groups.push_back(GroupsOfRandomNames(1).front());
    groups.back().floor = 2;
    source->Estimate.SetGroups(groups, 0);
}

// Chooses "Поделиться ссылкой…" in the report pane's menu.
ShareDialog* ShareLinkTest::Share(TFormCalc& window)
{
    auto* paneMenu = window.RichEdit->findChild<ReportPaneMenu*>();
    std::unique_ptr<QMenu> menu(paneMenu->CreateContextMenu(QPoint(1, 1)));
    QAction* item = menu->findChild<QAction*>(QStringLiteral("ShareLink"));
    if (!item || item->text() != QStringLiteral("Поделиться ссылкой…"))
        return nullptr;
    // The dialog is looked for right after trigger, so it has to open without blocking.
    item->trigger();
    return window.findChild<ShareDialog*>();
}

void ShareLinkTest::shareShowsTheSavedFilesLinkAndCopiesIt()
{
    FillSource();
    ShareDialog* dialog = Share(*source);
    QVERIFY(dialog);
    const std::string file = FileOf(*source);
    const QString link = dialog->findChild<QLineEdit*>(QStringLiteral("LinkText"))->text();
    QVERIFY(dialog->findChild<QLineEdit*>(QStringLiteral("LinkText"))->isReadOnly());
    const QString page = QString::fromStdString(services::EstimatePageAddress());
    // The file travels after the "#", in the fragment, which a browser does not send to the
    // server. "e1." marks the link's version; the refusal test below changes it to "e2.".
    QVERIFY2(link.startsWith(page + QStringLiteral("#e1.")), qPrintable(link));
    // Unpacks the link again and compares the text with what saving would write, so a loss in
    // packing or a field left out of the link shows up here.
    QCOMPARE(estimate::EstimateLink::FileText(estimate::EstimateLink::FragmentOf(link.toStdString())), file);
    QVERIFY(dialog->findChild<QWidget*>(QStringLiteral("QrCode")));
    // The dialog has either the code or the refusal. linkTooLongForQrCodeOffersTheFile checks the
    // opposite pair.
    QVERIFY(!dialog->findChild<QLabel*>(QStringLiteral("QrRefusal")));

    // Emptied first, so the link found afterwards can only have come from the button.
    QApplication::clipboard()->clear();
    dialog->findChild<QPushButton*>(QStringLiteral("CopyLink"))->click();
    QCOMPARE(QApplication::clipboard()->text(), link);
    QVERIFY(boxes.isEmpty());
}

void ShareLinkTest::copiedLinkOpensTheSameEstimate_data()
{
    QTest::addColumn<LinkRoute>("route");
    QTest::newRow("command line") << CommandLine;
    QTest::newRow("Ctrl+V") << Paste;
    QTest::newRow("Открыть ссылку…") << OpenLinkItem;
    QTest::newRow("dropped address") << DroppedAddress;
    QTest::newRow("dropped text") << DroppedText;
}

void ShareLinkTest::copiedLinkOpensTheSameEstimate()
{
    QFETCH(LinkRoute, route);
    FillSource();
    ShareDialog* dialog = Share(*source);
    QVERIFY(dialog);
    dialog->findChild<QPushButton*>(QStringLiteral("CopyLink"))->click();
    const QString link = QApplication::clipboard()->text();
    // The target was saved to a file before: the link's estimate is from none.
    QTemporaryDir folder;
    const QString earlier = folder.filePath(QStringLiteral("earlier.blockcalc"));
    QFile file(earlier);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // A default estimate written as a valid file, so that opening it succeeds and gives the target
    // a current file.
    file.write(QByteArray::fromStdString(estimate::EstimateFile::Write({})));
    // Closing writes the buffered bytes out before Open reads the file.
    file.close();
    target->EstimateFiles->Open(earlier);
    // Without a current file at this point, the empty one expected after the link would prove
    // nothing.
    QCOMPARE(target->EstimateFiles->CurrentFile(), earlier);

    route(*target, link);
    QVERIFY2(boxes.isEmpty(), qPrintable(boxes.join('\n')));
    // Compares the two windows by the files they would write, so a difference in any saved input,
    // order or group fails.
    QCOMPARE(FileOf(*target), FileOf(*source));
    QCOMPARE(target->Edit_S->text(), QStringLiteral("\"кв\" 100"));
    QCOMPARE(target->EstimateFiles->CurrentFile(), QString());
    // FileOf has called KeepInput on the target by now, so keeping input equal to what the link
    // brought must not count as a change either.
    QVERIFY(!target->Estimate.Changed());
}

void ShareLinkTest::hostileLinkIsRefusedAndChangesNothing_data()
{
    QTest::addColumn<QString>("link");
    QTest::addColumn<QString>("reason");
    const QString page = QStringLiteral("https://example.com/calc/#");
    const std::string start = estimate::EstimateFile::Write({});
    const QString fragment = QString::fromStdString(estimate::EstimateLink::Fragment(start));
    // mid(3) drops the three characters "e1.", so the version mark is the sole difference from a
    // good link.
    QTest::newRow("newer version") << page + "e2." + fragment.mid(3)
                                   << "ссылка другой версии: ее открывает более новая программа";
    // Eight base64url characters hold 6 bytes. What is left uses valid characters only, so the cut
    // has to be noticed when the data is unpacked.
    QTest::newRow("cut short") << page + fragment.left(fragment.size() - 8) << "ссылка обрезана: сжатый расчет не закончен";
    QTest::newRow("not base64url") << page + "e1.abc%20d"
                                   << "в ссылке недопустимый знак (допустимы латинские буквы, цифры, \"-\" и \"_\")";
    // Link packs this text without objecting, so the link itself is well formed and the refusal
    // has to come from reading the estimate.
    QTest::newRow("not an estimate file") << QString::fromStdString(estimate::EstimateLink::Link(
                                                 "https://example.com/calc/", "{\"format\": \"blockcalc-estimate\"}"))
                                          << "\"version\" is missing";
}

void ShareLinkTest::hostileLinkIsRefusedAndChangesNothing()
{
    QFETCH(QString, link);
    QFETCH(QString, reason);
    FillSource();
    const std::string before = FileOf(*source);
    // The routes run one after another on the same window, so each must leave the estimate as it
    // was for the next. The boxes are emptied each time so that exactly one message belongs to
    // each route.
    for (const LinkRoute& route : {CommandLine, DroppedText, Paste}) {
        boxes.clear();
        route(*source, link);
        QCOMPARE(boxes.size(), 1);
        // Compares the beginning only, so the message may go on after the reason.
        QVERIFY2(boxes[0].startsWith("Не удалось открыть расчёт из ссылки: " + reason), qPrintable(boxes[0]));
        QCOMPARE(FileOf(*source), before);
        // The source had unsaved changes, and a refused link must not make them count as saved.
        QVERIFY(source->Estimate.Changed());
    }
}

// In a field Ctrl+V pastes the link as the field's text, as anywhere else.
void ShareLinkTest::pasteInATextFieldIsText()
{
    // A link that would open if the window took the paste, so the text in the field shows that the
    // field came first.
    const QString link = QString::fromStdString(estimate::EstimateLink::Link("https://example.com/calc/", FileOf(*target)));
    QApplication::clipboard()->setText(link);
    source->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(source.get()));
    source->Edit_BrickPrice->setFocus();
    source->Edit_BrickPrice->clear();
    QTest::keyClick(source->Edit_BrickPrice, Qt::Key_V, Qt::ControlModifier);
    // A line edit cuts pasted text to its maxLength. left does the same to the expected text and
    // returns a shorter link whole.
    QCOMPARE(source->Edit_BrickPrice->text(), link.left(source->Edit_BrickPrice->maxLength()));
    QVERIFY(boxes.isEmpty());
}

void ShareLinkTest::linkTooLongForQrCodeOffersTheFile()
{
    // Sixty names of 40 random letters keep the link long even after compression.
    source->Estimate.SetGroups(GroupsOfRandomNames(60), 0);
    ShareDialog* dialog = Share(*source);
    QVERIFY(dialog);
    QVERIFY(!dialog->findChild<QWidget*>(QStringLiteral("QrCode")));
    const auto* refusal = dialog->findChild<QLabel*>(QStringLiteral("QrRefusal"));
    QVERIFY(refusal);
    // The refusal is given by its data and size, so the comparison does not depend on a
    // terminating zero.
    QCOMPARE(refusal->text(), QString::fromUtf8(estimate::LinkQrCode::TooLongRefusal.data(),
                                                estimate::LinkQrCode::TooLongRefusal.size()));

    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("дом.blockcalc"));
    EstimateFileActions::chooseFileToSave = [&path](QWidget*, const QString&, const QString&, const QString&) {
        return path;
    };
    dialog->findChild<QPushButton*>(QStringLiteral("SaveFile"))->click();
    QFile saved(path);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    // The link is still shown when it has no QR code, and it must hold the same estimate as the
    // file just saved.
    const QString link = dialog->findChild<QLineEdit*>(QStringLiteral("LinkText"))->text();
    QCOMPARE(saved.readAll().toStdString(),
             estimate::EstimateLink::FileText(estimate::EstimateLink::FragmentOf(link.toStdString())));
    // Saving from the dialog makes the chosen file the window's current one, unlike opening a
    // link, which leaves none.
    QCOMPARE(source->EstimateFiles->CurrentFile(), path);
}

QTEST_MAIN(ShareLinkTest)
#include "ShareLinkTest.moc"
