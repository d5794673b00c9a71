#include "ThermalDialog.h"

#include "calc/EstimateDocument.h"
#include "calc/ThermalCheck.h"
#include "calc/ThermalSettingFields.h"
#include "calc/ThermalTowns.h"

#include <QComboBox>
#include <QCompleter>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QLineEdit>

#include <cmath>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace {

const char ThermalJobName[] = "Теплозащита";

QString FromUtf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QString Name(std::string_view name) { return QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size())); }

const calc::ThermalSettingField& Setting(std::string_view name) { return *calc::ThermalSettingByName(name); }

// What a number's box shows: an absent value at the box's lowest, with the
// row's absent text where it has one (the heating period's days, the
// conductivity).
double Shown(double value) { return value; }
double Shown(std::optional<double> value) { return value.value_or(0.0); }

// Where a box shows its absent text: at 0 for a row from 0 (no heating
// period has 0 days), else one step below the row's lowest, so that the
// lowest itself can be typed and the box holds nothing else outside the
// row's range.
double NotTypedValue(const calc::ThermalSettingField& field)
{
    if (field.absent.empty() || field.lowest <= 0.0)
        return field.lowest;
    return field.lowest - std::pow(10.0, -field.decimals);
}

// Whether a box shows its absent text.
bool ShowsNotTyped(const calc::ThermalSettingField& field, double shown)
{
    return !field.absent.empty() && (shown == 0.0 || shown < field.lowest);
}

QDoubleSpinBox* NumberControl(QDialog* dialog, const calc::ThermalSettingField& field,
                              const calc::ThermalSettings& settings)
{
    auto* box = new QDoubleSpinBox(dialog);
    box->setObjectName(Name(field.name));
    box->setRange(NotTypedValue(field), field.highest);
    box->setDecimals(field.decimals);
    if (!field.absent.empty())
        box->setSpecialValueText(FromUtf8(field.absent));
    std::visit(
        [&](auto member) {
            if constexpr (requires { Shown(settings.*member); })
                box->setValue(Shown(settings.*member));
        },
        field.member);
    return box;
}

// The town chooser: an empty item for a climate typed in, then every town
// of the table; typing any part of a town's name offers the towns that
// hold it.
QComboBox* TownControl(QDialog* dialog, const calc::ThermalSettings& settings)
{
    const calc::ThermalSettingField& field = Setting("town");
    auto* box = new QComboBox(dialog);
    box->setObjectName(Name(field.name));
    box->setEditable(true);
    box->setInsertPolicy(QComboBox::NoInsert);
    box->addItem(QString());
    for (const calc::ThermalTown& town : calc::ThermalTowns())
        box->addItem(QString::fromUtf8(town.name.data(), static_cast<qsizetype>(town.name.size())));
    box->lineEdit()->setPlaceholderText(FromUtf8(field.absent));
    box->completer()->setFilterMode(Qt::MatchContains);
    box->completer()->setCaseSensitivity(Qt::CaseInsensitive);
    box->completer()->setCompletionMode(QCompleter::PopupCompletion);
    box->setCurrentText(QString::fromStdString(settings.town));
    return box;
}

QComboBox* ConditionsControl(QDialog* dialog, const calc::ThermalSettings& settings)
{
    auto* box = new QComboBox(dialog);
    box->setObjectName(Name(Setting("conditions").name));
    for (std::string_view letter : calc::ConditionsItems)
        box->addItem(FromUtf8(letter));
    box->setCurrentIndex(settings.conditions == calc::OperatingConditions::A ? 0 : 1);
    return box;
}

} // namespace

ThermalDialog::ThermalDialog(calc::EstimateDocument& estimate, QWidget* parent)
    : AnswerDialog(QStringLiteral("Теплозащита стены"), QString::fromUtf8(ThermalJobName), parent),
      estimate_(estimate), report_(estimate.ShownGroup().lastReport.value())
{
    Build(QStringLiteral("ThermalAnswer"), QSize(420, 220));
}

// Each setting's box under its row's label: the town first, then the
// numbers, and the conditions last, below the conductivity they qualify.
void ThermalDialog::CreateSettingControls()
{
    auto* form = new QFormLayout;
    Column()->addLayout(form);
    const calc::ThermalSettings& settings = Settings();
    QComboBox* town = TownControl(this, settings);
    form->addRow(FromUtf8(Setting("town").label), town);
    connect(town, &QComboBox::currentTextChanged, this, [this] { Recalculate(); });
    for (const calc::ThermalSettingField& field : calc::ThermalSettingFields) {
        if (!calc::IsNumber(field))
            continue;
        QDoubleSpinBox* box = NumberControl(this, field, settings);
        form->addRow(FromUtf8(field.label), box);
        connect(box, &QDoubleSpinBox::valueChanged, this, [this] { Recalculate(); });
    }
    QComboBox* conditions = ConditionsControl(this, settings);
    form->addRow(FromUtf8(Setting("conditions").label), conditions);
    connect(conditions, &QComboBox::currentIndexChanged, this, [this] { Recalculate(); });
}

const calc::ThermalSettings& ThermalDialog::Settings() const
{
    return estimate_.Contents().thermal;
}

// The town's climate or the one typed: a town chosen leaves the typed
// climate out, so that the two never meet in the settings.
void ThermalDialog::ReadSettings()
{
    calc::ThermalSettings settings = Settings();
    settings.town = findChild<QComboBox*>(QStringLiteral("town"))->currentText().trimmed().toStdString();
    for (const calc::ThermalSettingField& field : calc::ThermalSettingFields) {
        if (!calc::IsNumber(field))
            continue;
        const double shown = findChild<QDoubleSpinBox*>(Name(field.name))->value();
        if (const auto* member = std::get_if<double calc::ThermalSettings::*>(&field.member))
            settings.**member = shown;
        else if ((field.climate && !settings.town.empty()) || ShowsNotTyped(field, shown))
            settings.*std::get<std::optional<double> calc::ThermalSettings::*>(field.member) = std::nullopt;
        else
            settings.*std::get<std::optional<double> calc::ThermalSettings::*>(field.member) = shown;
    }
    settings.conditions = findChild<QComboBox*>(QStringLiteral("conditions"))->currentIndex() == 0
                              ? calc::OperatingConditions::A
                              : calc::OperatingConditions::B;
    estimate_.SetThermal(settings);
}

void ThermalDialog::Recalculate()
{
    ReadSettings();
    answer_ = calc::CalculateThermal(report_.lines, report_.input, Settings());
    const bool ownClimate = Settings().town.empty();
    for (const calc::ThermalSettingField& field : calc::ThermalSettingFields)
        if (field.climate)
            findChild<QDoubleSpinBox*>(Name(field.name))->setEnabled(ownClimate);
    ShowAnswer();
}

QString ThermalDialog::AnswerText() const
{
    return QString::fromStdString(calc::LinesOrRefusal(answer_.lines, answer_.refusal));
}
