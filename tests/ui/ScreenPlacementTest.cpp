// Where the main window opens: the fitting rule as a table, then the real
// window on the screen the test runs on (the test's screens are set by an
// offscreen configuration file, see CMakeLists.txt).

#include "ui/ScreenPlacement.h"
#include "ui/TFormCalc.h"

#include <QScreen>
#include <QTest>

class ScreenPlacementTest : public QObject
{
    Q_OBJECT

private slots:
    void fitIntoArea_data();
    void fitIntoArea();
    void windowOpensInsideTheScreen();
};

namespace {

// The window's frame at its designed place: client area 828 x 567 at
// (549, 309), plus a frame of 4 pixels and a caption of 30.
const QRect DesignedFrame(549, 309, 836, 601);

} // namespace

void ScreenPlacementTest::fitIntoArea_data()
{
    QTest::addColumn<QRect>("frame");
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QPoint>("expected");

    QTest::newRow("fits 1920x1080 with a bottom panel: designed place")
        << DesignedFrame << QRect(0, 0, 1920, 1040) << QPoint(549, 309);
    QTest::newRow("1366x768 with a bottom panel: moved up and left just enough")
        << DesignedFrame << QRect(0, 0, 1366, 728) << QPoint(530, 127);
    QTest::newRow("1366x768 without frame or panel")
        << QRect(549, 309, 828, 567) << QRect(0, 0, 1366, 768) << QPoint(538, 201);
    QTest::newRow("only the bottom overhangs: only moved up")
        << DesignedFrame << QRect(0, 0, 1600, 900) << QPoint(549, 299);
    QTest::newRow("a panel at the top and left pushes it down and right")
        << QRect(10, 5, 836, 601) << QRect(48, 32, 1872, 1048) << QPoint(48, 32);
    QTest::newRow("on a second screen to the right")
        << QRect(1900, 309, 836, 601) << QRect(1920, 0, 1280, 1024) << QPoint(1920, 309);
    QTest::newRow("exactly filling the area stays")
        << QRect(0, 0, 800, 600) << QRect(0, 0, 800, 600) << QPoint(0, 0);
    QTest::newRow("larger than the area: top-left corner inside")
        << DesignedFrame << QRect(0, 0, 683, 384) << QPoint(0, 0);
    QTest::newRow("larger than an area with an offset")
        << DesignedFrame << QRect(100, 50, 683, 384) << QPoint(100, 50);
}

void ScreenPlacementTest::fitIntoArea()
{
    QFETCH(QRect, frame);
    QFETCH(QRect, available);
    QFETCH(QPoint, expected);

    const QRect fitted = ScreenPlacement::FitIntoArea(frame, available);
    QCOMPARE(fitted.topLeft(), expected);
    QCOMPARE(fitted.size(), frame.size());
    if (frame.width() <= available.width() && frame.height() <= available.height())
        QVERIFY(available.contains(fitted));
}

void ScreenPlacementTest::windowOpensInsideTheScreen()
{
    TFormCalc form;
    const QRect designed = form.frameGeometry();
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));

    const QRect available = form.screen()->availableGeometry();
    const QRect frame = form.frameGeometry();
    QCOMPARE(frame.size(), designed.size());
    if (available.contains(designed)) {
        QCOMPARE(frame.topLeft(), designed.topLeft());
    } else {
        QVERIFY2(available.contains(frame), "the window must lie inside the screen");
        QCOMPARE(frame.topLeft(), ScreenPlacement::FitIntoArea(designed, available).topLeft());
    }
    // The window keeps its designed client size wherever it opens.
    QCOMPARE(form.size(), QSize(828, 567));
}

QTEST_MAIN(ScreenPlacementTest)
#include "ScreenPlacementTest.moc"
