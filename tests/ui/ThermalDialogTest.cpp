// The heat-protection dialog from the result pane's context menu: offered
// only for a finished report, its answer the report tool's for the same
// wall and settings, its town found by typing a part of the name, its
// settings kept with the estimate.

#include "ui/CalcApplication.h"
#include "tests/ui/ReportMenuWindow.h"
#include "ui/ExceptionDisplay.h"
#include "ui/ReportPaneMenu.h"
#include "ui/TFormCalc.h"
#include "ui/TRichEdit.h"
#include "ui/ThermalDialog.h"

#include "calc/ArithmeticMode.h"
#include "calc/ThermalSettingFields.h"
#include "reporttool/ReportTool.h"

#include <QAbstractItemModel>
#include <QComboBox>
#include <QCompleter>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <cmath>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

// The report tool's answer for these arguments, as its program prints it.
QString ToolOutput(const std::vector<std::string_view>& arguments)
{
    calc::SetArithmeticMode();
    std::istringstream in;
    std::ostringstream out;
    std::ostringstream err;
    reporttool::ReportTool(in, out, err).Run(arguments);
    return QString::fromStdString(out.str());
}

QString FromUtf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The words the dialog shows beside a control.
QString LabelOf(const QWidget& dialog, const QWidget* control)
{
    for (const QLabel* label : dialog.findChildren<QLabel*>())
        if (label->buddy() == control)
            return label->text();
    return {};
}

} // namespace

class ThermalDialogTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void offeredOnlyForAFinishedReport();
    void answerIsTheReportTools();
    void townIsFoundByAnyPartOfItsName();
    void typedClimateWithoutATown();
    void boxesAreFormedFromTheSettingRows();
    void conductivityBoxTakesItsRangeOrNothing();

private:
    ThermalDialog* OpenThermal();

    std::unique_ptr<ReportMenuWindow> window;
    TFormCalc* form = nullptr;
};

void ThermalDialogTest::init()
{
    window = std::make_unique<ReportMenuWindow>();
    form = window->form;
    QVERIFY(window->paneMenu);
}

void ThermalDialogTest::cleanup()
{
    window.reset();
    form = nullptr;
}

ThermalDialog* ThermalDialogTest::OpenThermal()
{
    return window->Open<ThermalDialog>(QStringLiteral("ThermalCheck"));
}

void ThermalDialogTest::offeredOnlyForAFinishedReport()
{
    auto enabled = [this] {
        return window->Offers(QStringLiteral("ThermalCheck"), QStringLiteral("Теплозащита стены…"));
    };
    QVERIFY(!enabled());
    form->ButtonCalc->click();
    QVERIFY(enabled());
    form->Edit_BrickLong->setText(QStringLiteral("0"));
    form->ButtonCalc->click();
    QCOMPARE(window->boxes.size(), 1);
    QVERIFY(!enabled());
}

// The wall of the tool's test: one 400 mm block across, Moscow, 0.12.
void ThermalDialogTest::answerIsTheReportTools()
{
    form->Edit_BrickWidth->setText(QStringLiteral("400"));
    form->ButtonCalc->click();
    ThermalDialog* dialog = OpenThermal();
    QVERIFY(dialog);
    QCOMPARE(dialog->windowTitle(), QStringLiteral("Теплозащита стены"));
    dialog->findChild<QComboBox*>(QStringLiteral("town"))->setCurrentText(QStringLiteral("Москва"));
    dialog->findChild<QDoubleSpinBox*>(QStringLiteral("conductivity_w_mk"))->setValue(0.12);
    const QString tool = ToolOutput({"--thermal", "block_width_mm=400", "town=Москва", "conductivity_w_mk=0.12"});
    QVERIFY2(tool.endsWith(QLatin1Char('\n') + dialog->AnswerText() + QLatin1Char('\n')), qPrintable(tool));
    QVERIFY(dialog->AnswerText().contains(QStringLiteral("стена достаточно теплая")));
    QCOMPARE(dialog->findChild<QPlainTextEdit*>(QStringLiteral("ThermalAnswer"))->toPlainText(),
             dialog->AnswerText());
    // The settings belong to the estimate, for the next dialog and the file.
    QCOMPARE(form->Estimate.Contents().thermal.town, std::string("Москва"));
    QCOMPARE(form->Estimate.Contents().thermal.conductivity.value_or(0.0), 0.12);
}

void ThermalDialogTest::townIsFoundByAnyPartOfItsName()
{
    form->ButtonCalc->click();
    ThermalDialog* dialog = OpenThermal();
    QVERIFY(dialog);
    QCompleter* completer = dialog->findChild<QComboBox*>(QStringLiteral("town"))->completer();
    completer->setCompletionPrefix(QStringLiteral("сибир"));
    QStringList found;
    for (int row = 0; row < completer->completionModel()->rowCount(); ++row)
        found << completer->completionModel()->index(row, 0).data().toString();
    QCOMPARE(found, QStringList{QStringLiteral("Новосибирск")});
}

// No town: the heating period typed in, as the tool's heating_mean_temp_c
// and heating_days.
void ThermalDialogTest::typedClimateWithoutATown()
{
    form->Edit_BrickWidth->setText(QStringLiteral("400"));
    form->ButtonCalc->click();
    ThermalDialog* dialog = OpenThermal();
    QVERIFY(dialog);
    QVERIFY(dialog->AnswerText().startsWith(QStringLiteral("Теплозащита не рассчитана: задайте город")));
    dialog->findChild<QDoubleSpinBox*>(QStringLiteral("heating_mean_temp_c"))->setValue(-10.5);
    dialog->findChild<QDoubleSpinBox*>(QStringLiteral("heating_days"))->setValue(250);
    dialog->findChild<QDoubleSpinBox*>(QStringLiteral("indoor_temp_c"))->setValue(18);
    dialog->findChild<QDoubleSpinBox*>(QStringLiteral("conductivity_w_mk"))->setValue(0.16);
    dialog->findChild<QComboBox*>(QStringLiteral("conditions"))->setCurrentIndex(0);
    const QString tool = ToolOutput({"--thermal", "block_width_mm=400", "heating_mean_temp_c=-10.5",
                                     "heating_days=250", "indoor_temp_c=18", "conditions=A",
                                     "conductivity_w_mk=0.16"});
    QVERIFY2(tool.endsWith(QLatin1Char('\n') + dialog->AnswerText() + QLatin1Char('\n')), qPrintable(tool));
}

// Each box takes its row's range, decimals and words: the readers' and the
// help's rows are the dialog's.
void ThermalDialogTest::boxesAreFormedFromTheSettingRows()
{
    form->ButtonCalc->click();
    ThermalDialog* dialog = OpenThermal();
    QVERIFY(dialog);
    for (const calc::ThermalSettingField& field : calc::ThermalSettingFields) {
        const QString name = QString::fromLatin1(field.name.data(), static_cast<qsizetype>(field.name.size()));
        auto* control = dialog->findChild<QWidget*>(name);
        QVERIFY2(control, qPrintable(name));
        QCOMPARE(LabelOf(*dialog, control), FromUtf8(field.label));
        if (!calc::IsNumber(field))
            continue;
        auto* box = qobject_cast<QDoubleSpinBox*>(control);
        QVERIFY2(box, qPrintable(name));
        // A box that shows an absent value's words shows them at its lowest:
        // 0 where the row starts there, else one step below the row's range.
        const double notTyped = field.absent.empty() || field.lowest <= 0.0
                                    ? field.lowest
                                    : field.lowest - std::pow(10.0, -field.decimals);
        QCOMPARE(box->minimum(), notTyped);
        QCOMPARE(box->maximum(), field.highest);
        QCOMPARE(box->decimals(), field.decimals);
        QCOMPARE(box->specialValueText(), FromUtf8(field.absent));
    }
    QCOMPARE(dialog->findChild<QComboBox*>(QStringLiteral("town"))->lineEdit()->placeholderText(),
             FromUtf8(calc::ThermalSettingByName("town")->absent));
}

// The conductivity's box holds 0.02 to 3 or «не задана» just below: 0.02
// is a conductivity, not the absent one, and a step down from it is none,
// answered as the tool answers no conductivity.
void ThermalDialogTest::conductivityBoxTakesItsRangeOrNothing()
{
    form->Edit_BrickWidth->setText(QStringLiteral("400"));
    form->ButtonCalc->click();
    ThermalDialog* dialog = OpenThermal();
    QVERIFY(dialog);
    dialog->findChild<QComboBox*>(QStringLiteral("town"))->setCurrentText(QStringLiteral("москва"));
    auto* box = dialog->findChild<QDoubleSpinBox*>(QStringLiteral("conductivity_w_mk"));
    QCOMPARE(box->maximum(), 3.0);
    box->setValue(5);
    QCOMPARE(form->Estimate.Contents().thermal.conductivity.value_or(0.0), 3.0);
    box->setValue(0.02);
    QCOMPARE(form->Estimate.Contents().thermal.conductivity.value_or(0.0), 0.02);
    QVERIFY(box->text() != box->specialValueText());
    QVERIFY2(dialog->AnswerText().contains(QStringLiteral("Толщина стены из этого блока для нормы: 57 мм")),
             qPrintable(dialog->AnswerText()));
    box->stepBy(-1);
    QCOMPARE(box->text(), QStringLiteral("не задана"));
    QVERIFY(!form->Estimate.Contents().thermal.conductivity.has_value());
    const QString tool = ToolOutput({"--thermal", "block_width_mm=400", "town=москва"});
    QVERIFY2(tool.endsWith(QLatin1Char('\n') + dialog->AnswerText() + QLatin1Char('\n')), qPrintable(tool));
    QVERIFY(dialog->AnswerText().endsWith(QStringLiteral("задайте «Теплопроводность блока, Вт/(м·°С)»")));
}

int main(int argc, char** argv)
{
    CalcApplication application(argc, argv);
    ThermalDialogTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "ThermalDialogTest.moc"
