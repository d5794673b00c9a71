#include "OrderDialog.h"

#include "ExceptionDisplay.h"
#include "ReportSaver.h"

#include "calc/CalculateOrder.h"
#include "calc/ReportFigures.h"
#include "services/ReportFile.h"
#include "services/ReportPrinting.h"

#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTextDocument>
#include <QVBoxLayout>

namespace {

const char OrderJobName[] = "Заказ";

// A number setting: its control's name and label, and its range.
struct NumberSetting {
    const char* name;
    const char* label;
    double calc::OrderSettings::*member;
    double minimum;
    double maximum;
    int decimals;
};

const NumberSetting NumberSettings[] = {
    {"reserve_percent", "Запас, %:", &calc::OrderSettings::reservePercent, 0, 1000, 2},
    {"pallet_volume_m3", "Объем поддона, м3:", &calc::OrderSettings::palletVolume, 0.001, 100, 3},
    {"pallet_deposit_rub", "Залог за поддон, р:", &calc::OrderSettings::palletDeposit, 0, 1e9, 2},
    {"bag_mass_kg", "Масса мешка смеси, кг:", &calc::OrderSettings::bagMass, 0.01, 1000, 2},
    {"bag_price_rub", "Цена мешка, р:", &calc::OrderSettings::bagPrice, 0, 1e9, 2},
    {"truck_capacity_t", "Грузоподъемность машины, т:", &calc::OrderSettings::truckCapacity, 0.01, 1000, 2},
    {"trip_price_rub", "Цена рейса, р:", &calc::OrderSettings::tripPrice, 0, 1e9, 2},
};

// Typed blocks per pallet; 0 in the box means formed from the pallet volume.
const char BlocksPerPalletName[] = "blocks_per_pallet";
const char WholePalletsName[] = "whole_pallets";

QString CsvField(const QString& text)
{
    if (!text.contains(QLatin1Char(',')) && !text.contains(QLatin1Char('"')))
        return text;
    QString quoted = text;
    quoted.replace(QLatin1String("\""), QLatin1String("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

} // namespace

calc::OrderSettings OrderDialog::sessionSettings;

OrderDialog::OrderDialog(std::vector<calc::ReportLine> report, calc::CalcInput input, QWidget* parent)
    : QDialog(parent), report_(std::move(report)), input_(std::move(input))
{
    setWindowTitle(QStringLiteral("Заказ материалов"));
    new QVBoxLayout(this);
    CreateSettingControls();
    list_ = new QPlainTextEdit(this);
    list_->setObjectName(QStringLiteral("OrderList"));
    list_->setReadOnly(true);
    list_->setMinimumSize(360, 200);
    layout()->addWidget(list_);
    CreateButtons();
    Recalculate();
}

void OrderDialog::CreateSettingControls()
{
    auto* form = new QFormLayout;
    static_cast<QVBoxLayout*>(layout())->addLayout(form);
    for (const NumberSetting& setting : NumberSettings) {
        auto* box = new QDoubleSpinBox(this);
        box->setObjectName(QString::fromLatin1(setting.name));
        box->setRange(setting.minimum, setting.maximum);
        box->setDecimals(setting.decimals);
        box->setValue(sessionSettings.*setting.member);
        form->addRow(QString::fromUtf8(setting.label), box);
        connect(box, &QDoubleSpinBox::valueChanged, this, [this] { Recalculate(); });
    }
    auto* perPallet = new QSpinBox(this);
    perPallet->setObjectName(QString::fromLatin1(BlocksPerPalletName));
    perPallet->setRange(0, 1000000);
    perPallet->setSpecialValueText(QStringLiteral("по объему поддона"));
    perPallet->setValue(sessionSettings.blocksPerPallet ? static_cast<int>(*sessionSettings.blocksPerPallet) : 0);
    form->insertRow(1, QStringLiteral("Блоков на поддоне:"), perPallet);
    connect(perPallet, &QSpinBox::valueChanged, this, [this] { Recalculate(); });
    auto* wholePallets = new QCheckBox(QStringLiteral("Покупать целыми поддонами"), this);
    wholePallets->setObjectName(QString::fromLatin1(WholePalletsName));
    wholePallets->setChecked(sessionSettings.wholePallets);
    form->insertRow(3, QString(), wholePallets);
    connect(wholePallets, &QCheckBox::toggled, this, [this] { Recalculate(); });
}

void OrderDialog::CreateButtons()
{
    auto* row = new QHBoxLayout;
    static_cast<QVBoxLayout*>(layout())->addLayout(row);
    auto addButton = [&](const char* name, const QString& text, auto action) {
        auto* button = new QPushButton(text, this);
        button->setObjectName(QString::fromLatin1(name));
        button->setAutoDefault(false);
        row->addWidget(button);
        connect(button, &QPushButton::clicked, this, [action] { ExceptionDisplay::Guard(action); });
    };
    addButton("Copy", QStringLiteral("Копировать"), [this] { QGuiApplication::clipboard()->setText(OrderText()); });
    addButton("SaveAsCsv", QStringLiteral("Сохранить как CSV…"),
              [this] { SaveAs("Сохранить как CSV", ".csv", "CSV (*.csv)", OrderCsv()); });
    addButton("SaveAsText", QStringLiteral("Сохранить как текст…"),
              [this] { SaveAs("Сохранить как текст", ".txt", "Текст (*.txt)", OrderText()); });
    addButton("Print", QStringLiteral("Печать"), [this] { Print(); });
    addButton("Close", QStringLiteral("Закрыть"), [this] { close(); });
}

void OrderDialog::ReadSettings()
{
    for (const NumberSetting& setting : NumberSettings)
        sessionSettings.*setting.member = findChild<QDoubleSpinBox*>(QString::fromLatin1(setting.name))->value();
    const int perPallet = findChild<QSpinBox*>(QString::fromLatin1(BlocksPerPalletName))->value();
    sessionSettings.blocksPerPallet = perPallet > 0 ? std::optional<double>(perPallet) : std::nullopt;
    sessionSettings.wholePallets = findChild<QCheckBox*>(QString::fromLatin1(WholePalletsName))->isChecked();
}

void OrderDialog::Recalculate()
{
    ReadSettings();
    calc::MaterialOrder order = calc::CalculateOrder(report_, input_, sessionSettings);
    orderLines_ = std::move(order.lines);
    refusal_ = QString::fromStdString(order.refusal);
    list_->setPlainText(OrderText());
}

QString OrderDialog::OrderText() const
{
    if (!refusal_.isEmpty())
        return refusal_;
    QStringList lines;
    for (const std::string& line : calc::LineTexts(orderLines_))
        lines << QString::fromStdString(line);
    return lines.join(QLatin1Char('\n'));
}

QString OrderDialog::OrderCsv() const
{
    QStringList header;
    for (std::string_view name : calc::FigureNames(calc::OrderLineForms()))
        header << QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
    header << QStringLiteral("order_refusal");
    QStringList row;
    for (const calc::Figure& figure : calc::Figures(orderLines_))
        row << QString::fromStdString(figure.number.text);
    while (row.size() < header.size() - 1)
        row << QString();
    row << CsvField(refusal_);
    return header.join(QLatin1Char(',')) + QLatin1Char('\n') + row.join(QLatin1Char(','));
}

void OrderDialog::SaveAs(const char* caption, const char* extension, const char* filter, const QString& text)
{
    const QString suggested = QDir::home().filePath(QString::fromUtf8(OrderJobName) + extension);
    const QString path = ReportSaver::chooseFile(this, QString::fromUtf8(caption), suggested, QString::fromUtf8(filter));
    if (path.isEmpty())
        return;
    QTextDocument document;
    document.setPlainText(text);
    services::SaveReportText(document, path);
}

void OrderDialog::Print()
{
    QTextDocument document;
    document.setPlainText(OrderText());
    services::Printing().PrintDocument(document, QString::fromUtf8(OrderJobName));
}
