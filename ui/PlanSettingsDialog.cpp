/*
 * Builds a form from the table calc::PlanSettingFields and reads it back through the same table,
 * so a field's name ties its box to its setting. The constructor fills the boxes from the
 * estimate's plan, Settings() collects them into a new value, and accept() hands that value to the
 * estimate. Until then the estimate is untouched, so Cancel has nothing to undo.
 */
#include "PlanSettingsDialog.h"

#include "calc/EstimateDocument.h"
#include "calc/PlanSettingFields.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QVBoxLayout>

#include <string_view>

namespace {

QString FromUtf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QString Name(std::string_view name) { return QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size())); }

QWidget* NumberBox(QWidget* parent, const calc::PlanSettingField& field, double value)
{
    auto* box = new QDoubleSpinBox(parent);
    box->setObjectName(Name(field.name));
    // The range and decimals go in before the value, because the box clamps and rounds what it is
    // given: under Qt's default maximum of 99.99, a value of 150 would become 99.99.
    box->setRange(field.lowest, field.highest);
    box->setDecimals(field.decimals);
    box->setSingleStep(field.decimals == 0 ? 1.0 : 0.01);
    box->setValue(value);
    return box;
}

QWidget* FlagBox(QWidget* parent, const calc::PlanSettingField& field, bool value)
{
    auto* box = new QCheckBox(FromUtf8(field.label), parent);
    box->setObjectName(Name(field.name));
    box->setChecked(value);
    return box;
}

} // namespace

PlanSettingsDialog::PlanSettingsDialog(calc::EstimateDocument& estimate, QWidget* parent)
    : QDialog(parent), estimate_(estimate)
{
    setObjectName(QStringLiteral("PlanSettingsDialog"));
    setWindowTitle(QStringLiteral("Настройки плана кладки"));
    auto* column = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    column->addLayout(form);
    const calc::PlanSettings& settings = estimate_.Contents().plan;
    for (const calc::PlanSettingField& field : calc::PlanSettingFields) {
        // The member is a variant of member pointers. get_if yields a pointer to the one held,
        // hence two stars: one reaches the member pointer, the other applies it to settings.
        if (const auto* flag = std::get_if<bool calc::PlanSettings::*>(&field.member))
            form->addRow(FlagBox(this, field, settings.**flag));
        else
            form->addRow(FromUtf8(field.label),
                         NumberBox(this, field, settings.*std::get<double calc::PlanSettings::*>(field.member)));
    }
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    // accept is virtual, so this connection reaches the override below, which stores the settings.
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    column->addWidget(buttons);
}

calc::PlanSettings PlanSettingsDialog::Settings() const
{
    // Starting from the estimate's current plan keeps any setting that the table does not list.
    calc::PlanSettings settings = estimate_.Contents().plan;
    // A field has one kind of box, so the reader for the other kind would get null from findChild
    // and must not be called.
    for (const calc::PlanSettingField& field : calc::PlanSettingFields)
        calc::SetPlanSetting(
            settings, field, [&] { return findChild<QDoubleSpinBox*>(Name(field.name))->value(); },
            [&] { return findChild<QCheckBox*>(Name(field.name))->isChecked(); });
    return settings;
}

void PlanSettingsDialog::accept()
{
    // Stored before the base call, which emits finished: whoever listens for that must already
    // find the new settings.
    estimate_.SetPlan(Settings());
    QDialog::accept();
}
