#include "ThermalDialog.h"

#include "calc/EstimateDocument.h"
#include "calc/ThermalCheck.h"
#include "calc/ThermalTowns.h"

#include <QComboBox>
#include <QCompleter>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QLineEdit>

#include <optional>
#include <string>

namespace {

const char ThermalJobName[] = "Теплозащита";

// The boxes of the numbers: what a builder types, the climate of any town
// of Russia and the conductivity of any wall block. A box with an absent
// text means not typed at 0 (the heating period's days, the conductivity).
struct NumberBox {
    const char* name;
    const char* label;
    double lowest;
    double highest;
    int decimals;
    std::optional<double> calc::ThermalSettings::*optionalMember;
    double calc::ThermalSettings::*member;
    bool climate;  // used only without a town
    const char* absent;
};

const char NotTyped[] = "не задана";

const NumberBox NumberBoxes[] = {
    {"heating_mean_temp_c", "Средняя температура отопительного периода, °С:", -60, 30, 1,
     &calc::ThermalSettings::heatingMeanTemp, nullptr, true, nullptr},
    {"heating_days", "Продолжительность отопительного периода, сут:", 0, 366, 0,
     &calc::ThermalSettings::heatingDays, nullptr, true, NotTyped},
    {"indoor_temp_c", "Температура внутри, °С:", 0, 40, 1, nullptr, &calc::ThermalSettings::indoorTemp, false,
     nullptr},
    {"conductivity_w_mk", "Теплопроводность блока, Вт/(м·°С):", 0, 2, 3, &calc::ThermalSettings::conductivity,
     nullptr, false, NotTyped},
};

const char OwnClimate[] = "свой климат";

QString Name(const char* name) { return QString::fromLatin1(name); }

QDoubleSpinBox* NumberControl(QDialog* dialog, const NumberBox& kind, const calc::ThermalSettings& settings)
{
    auto* box = new QDoubleSpinBox(dialog);
    box->setObjectName(Name(kind.name));
    box->setRange(kind.lowest, kind.highest);
    box->setDecimals(kind.decimals);
    if (kind.member) {
        box->setValue(settings.*kind.member);
    } else {
        if (kind.absent)
            box->setSpecialValueText(QString::fromUtf8(kind.absent));
        box->setValue((settings.*kind.optionalMember).value_or(0.0));
    }
    return box;
}

// The town chooser: an empty item for a climate typed in, then every town
// of the table; typing any part of a town's name offers the towns that
// hold it.
QComboBox* TownControl(QDialog* dialog, const calc::ThermalSettings& settings)
{
    auto* box = new QComboBox(dialog);
    box->setObjectName(QStringLiteral("town"));
    box->setEditable(true);
    box->setInsertPolicy(QComboBox::NoInsert);
    box->addItem(QString());
    for (const calc::ThermalTown& town : calc::ThermalTowns())
        box->addItem(QString::fromUtf8(town.name.data(), static_cast<qsizetype>(town.name.size())));
    box->lineEdit()->setPlaceholderText(QString::fromUtf8(OwnClimate));
    box->completer()->setFilterMode(Qt::MatchContains);
    box->completer()->setCaseSensitivity(Qt::CaseInsensitive);
    box->completer()->setCompletionMode(QCompleter::PopupCompletion);
    box->setCurrentText(QString::fromStdString(settings.town));
    return box;
}

} // namespace

ThermalDialog::ThermalDialog(calc::EstimateDocument& estimate, QWidget* parent)
    : AnswerDialog(QStringLiteral("Теплозащита стены"), QString::fromUtf8(ThermalJobName), parent),
      estimate_(estimate), report_(estimate.Contents().wallGroup.lastReport.value())
{
    Build(QStringLiteral("ThermalAnswer"), QSize(420, 220));
}

void ThermalDialog::CreateSettingControls()
{
    auto* form = new QFormLayout;
    Column()->addLayout(form);
    const calc::ThermalSettings& settings = Settings();
    QComboBox* town = TownControl(this, settings);
    form->addRow(QStringLiteral("Город:"), town);
    connect(town, &QComboBox::currentTextChanged, this, [this] { Recalculate(); });
    for (const NumberBox& kind : NumberBoxes) {
        QDoubleSpinBox* box = NumberControl(this, kind, settings);
        form->addRow(QString::fromUtf8(kind.label), box);
        connect(box, &QDoubleSpinBox::valueChanged, this, [this] { Recalculate(); });
    }
    auto* conditions = new QComboBox(this);
    conditions->setObjectName(QStringLiteral("conditions"));
    conditions->addItems({QStringLiteral("А"), QStringLiteral("Б")});
    conditions->setCurrentIndex(settings.conditions == calc::OperatingConditions::A ? 0 : 1);
    form->addRow(QStringLiteral("Условия эксплуатации:"), conditions);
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
    for (const NumberBox& kind : NumberBoxes) {
        const double shown = findChild<QDoubleSpinBox*>(Name(kind.name))->value();
        if (kind.member)
            settings.*kind.member = shown;
        else if ((kind.climate && !settings.town.empty()) || (kind.absent && shown == 0.0))
            settings.*kind.optionalMember = std::nullopt;
        else
            settings.*kind.optionalMember = shown;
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
    for (const char* name : {"heating_mean_temp_c", "heating_days"})
        findChild<QDoubleSpinBox*>(Name(name))->setEnabled(ownClimate);
    ShowAnswer();
}

QString ThermalDialog::AnswerText() const
{
    return QString::fromStdString(calc::LinesOrRefusal(answer_.lines, answer_.refusal));
}
