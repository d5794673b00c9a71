/*
 * Shows the material order for the estimate's shown group and calculates it again when an order
 * setting is changed. The table calc::OrderSettingFields drives both directions: each field gets a
 * control named after it, and the control is later found by that name and its value written back
 * through the field's member pointer. The settings live in the estimate, so a recalculation stores
 * them there first and then calculates from what is stored. The result is kept in order_, from
 * which both the answer text and the CSV are formed.
 */
#include "OrderDialog.h"

#include "calc/CalculateOrder.h"
#include "calc/EstimateDocument.h"
#include "calc/OrderSettingFields.h"
#include "estimate/OrderListCsv.h"
#include "services/ReportFile.h"

#include <QCheckBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QSpinBox>
#include <QTextDocument>

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace {

// Serves both as the job name handed to the base class and as the stem of the suggested file name.
const char OrderJobName[] = "Заказ";

QString FromUtf8(std::string_view text)
{
    // The size is passed along because a string_view need not end in a zero byte.
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QString LabelOf(const calc::OrderSettingField& field)
{
    return FromUtf8(field.label);
}

// The key between a setting and its control: CreateSettingControls sets it and ReadSettings
// searches by it, so both must take it from here.
QString ControlName(const calc::OrderSettingField& field)
{
    return QString::fromLatin1(field.name.data(), static_cast<qsizetype>(field.name.size()));
}

// A setting's control, by the kind of its value, showing value and calling
// changed when the user changes it.
QWidget* SettingControl(QWidget* dialog, const calc::OrderSettingField& field, double value,
                        const std::function<void()>& changed)
{
    auto* box = new QDoubleSpinBox(dialog);
    // Range and decimals come before the value, since setValue clamps and rounds to those in
    // force: with Qt's default upper limit of 99.99, a value of 250 set first would be cut down.
    box->setRange(field.lowest, field.highest);
    box->setDecimals(field.decimals);
    box->setValue(value);
    // Connected after the value is set, so filling the box does not start a recalculation.
    QObject::connect(box, &QDoubleSpinBox::valueChanged, dialog, changed);
    return box;
}

// A setting that may be absent: 0 in the box, showing the absent text, means
// not typed (blocks per pallet formed from the pallet volume, the U-block as
// long as the block). A whole number takes a whole-number box.
QWidget* SettingControl(QWidget* dialog, const calc::OrderSettingField& field, std::optional<double> value,
                        const std::function<void()>& changed)
{
    const QString absent = FromUtf8(field.absent);
    if (field.decimals == 0) {
        auto* box = new QSpinBox(dialog);
        // The range starts at 0 instead of field.lowest because Qt shows the special text only at
        // the minimum, and 0 is what stands for an absent value.
        box->setRange(0, static_cast<int>(field.highest));
        box->setSpecialValueText(absent);
        box->setValue(value ? static_cast<int>(*value) : 0);
        QObject::connect(box, &QSpinBox::valueChanged, dialog, changed);
        return box;
    }
    auto* box = new QDoubleSpinBox(dialog);
    box->setRange(0, field.highest);
    box->setDecimals(field.decimals);
    box->setSpecialValueText(absent);
    box->setValue(value.value_or(0.0));
    QObject::connect(box, &QDoubleSpinBox::valueChanged, dialog, changed);
    return box;
}

QWidget* SettingControl(QWidget* dialog, const calc::OrderSettingField& field, bool value,
                        const std::function<void()>& changed)
{
    auto* box = new QCheckBox(LabelOf(field), dialog);
    box->setChecked(value);
    QObject::connect(box, &QCheckBox::toggled, dialog, changed);
    return box;
}

// What a setting's control shows.
void ReadShown(const QWidget& dialog, const QString& name, double& value)
{
    // The control must already exist under this name, as the found pointer is used unchecked.
    value = dialog.findChild<QDoubleSpinBox*>(name)->value();
}

void ReadShown(const QWidget& dialog, const QString& name, std::optional<double>& value)
{
    // The field's decimals are not known here, so the kind of box is found by trying: a
    // QDoubleSpinBox is no QSpinBox, and the first search gives null for it. A shown 0 becomes
    // nullopt, a shown 12 becomes 12.0.
    const auto* whole = dialog.findChild<QSpinBox*>(name);
    const double shown = whole ? whole->value() : dialog.findChild<QDoubleSpinBox*>(name)->value();
    value = shown > 0 ? std::optional<double>(shown) : std::nullopt;
}

void ReadShown(const QWidget& dialog, const QString& name, bool& value)
{
    value = dialog.findChild<QCheckBox*>(name)->isChecked();
}

} // namespace

// The shown group must have been calculated before: value() throws when it has no last report.
OrderDialog::OrderDialog(calc::EstimateDocument& estimate, const FileChooser& chooseFile, QWidget* parent)
    : AnswerDialog(QStringLiteral("Заказ материалов"), QString::fromUtf8(OrderJobName), parent),
      estimate_(estimate), report_(estimate.ShownGroup().lastReport.value()),
      chooseFile_(chooseFile)
{
    Build(QStringLiteral("OrderList"), QSize(360, 200));
}

// The blocks' settings at the left, the lintels' and ring beam's in a
// group of their own at the right, so that the dialog stays low enough for
// small screens.
void OrderDialog::CreateSettingControls()
{
    auto* columns = new QHBoxLayout;
    Column()->addLayout(columns);
    auto* blocksForm = new QFormLayout;
    columns->addLayout(blocksForm);
    auto* lintelsGroup = new QGroupBox(FromUtf8(calc::LintelsAndRingBeamTitle), this);
    lintelsGroup->setObjectName(QStringLiteral("LintelsAndRingBeam"));
    auto* lintelsForm = new QFormLayout(lintelsGroup);
    columns->addWidget(lintelsGroup);
    const auto changed = [this] { Recalculate(); };
    for (const calc::OrderSettingField& field : calc::OrderSettingFields) {
        QFormLayout* form = field.group == calc::OrderSettingGroup::LintelsAndRingBeam ? lintelsForm : blocksForm;
        // The member pointer's type picks the SettingControl overload: double, optional double or
        // bool.
        QWidget* control = std::visit(
            [&](auto member) { return SettingControl(this, field, Settings().*member, changed); }, field.member);
        // Without this name ReadShown would find no control.
        control->setObjectName(ControlName(field));
        // A check box carries its own text.
        form->addRow(calc::IsFlag(field) ? QString() : LabelOf(field), control);
    }
}

void OrderDialog::CreateOwnButtons()
{
    AddButton("SaveAsCsv", QStringLiteral("Сохранить как CSV…"), [this] {
        SaveAs("Сохранить как CSV", ".csv", "CSV (*.csv)",
               [this](const QString& path) { services::SaveFileBytes(OrderCsv().toUtf8(), path); });
    });
    AddButton("SaveAsText", QStringLiteral("Сохранить как текст…"), [this] {
        SaveAs("Сохранить как текст", ".txt", "Текст (*.txt)", [this](const QString& path) {
            QTextDocument document;
            document.setPlainText(AnswerText());
            services::SaveReportText(document, path);
        });
    });
}

const calc::OrderSettings& OrderDialog::Settings() const
{
    return estimate_.Contents().order;
}

void OrderDialog::ReadSettings()
{
    // Starts from the stored settings, so anything without a field in the table keeps its value.
    calc::OrderSettings settings = Settings();
    for (const calc::OrderSettingField& field : calc::OrderSettingFields)
        std::visit([&](auto member) { ReadShown(*this, ControlName(field), settings.*member); }, field.member);
    estimate_.SetOrder(settings);
}

void OrderDialog::Recalculate()
{
    ReadSettings();
    // Must follow ReadSettings, because Settings() reads the estimate and not the controls.
    order_ = calc::CalculateOrder(report_.lines, report_.input, Settings(), estimate_.Contents().plan);
    ShowAnswer();
}

QString OrderDialog::AnswerText() const
{
    return QString::fromStdString(calc::LinesOrRefusal(order_.lines, order_.refusal));
}

QString OrderDialog::OrderCsv() const
{
    return QString::fromStdString(estimate::OrderListCsv(order_));
}

void OrderDialog::SaveAs(const char* caption, const char* extension, const char* filter,
                         const std::function<void(const QString&)>& save)
{
    // For the CSV button this gives "Заказ.csv" in the user's home directory.
    const QString suggested = QDir::home().filePath(QString::fromUtf8(OrderJobName) + extension);
    const QString path = chooseFile_(this, QString::fromUtf8(caption), suggested, QString::fromUtf8(filter));
    if (path.isEmpty())
        return;
    save(path);
}
