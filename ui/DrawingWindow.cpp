#include "DrawingWindow.h"

#include "DrawingSheets.h"
#include "DrawingView.h"
#include "ExceptionDisplay.h"
#include "PlanSettingsDialog.h"

#include "calc/Estimate.h"
#include "calc/EstimateDocument.h"
#include "calc/FormMasonryPlan.h"

#include "services/ReportFile.h"
#include "services/ReportPrinting.h"

#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

constexpr QSize WindowSize(900, 640);

QString AskForFile(QWidget* parent, const QString& caption, const QString& suggestedName, const QString& filter)
{
    return QFileDialog::getSaveFileName(parent, caption, suggestedName, filter);
}

} // namespace

FileChooser DrawingWindow::chooseFile = &AskForFile;

std::vector<DrawingWindow::Sheet> DrawingWindow::SheetsOf(const calc::Estimate& estimate)
{
    std::vector<Sheet> sheets;
    for (const calc::WallGroup& group : estimate.groups) {
        const calc::MasonryPlan plan = calc::FormMasonryPlan(group, estimate.plan, estimate.order);
        Sheet sheet{QString::fromStdString(group.name), std::nullopt, {}};
        if (plan.Complete())
            sheet.drawing = calc::DrawMasonryPlan(group, plan);
        else
            sheet.refusal = QString::fromStdString(*plan.refusal);
        sheets.push_back(std::move(sheet));
    }
    return sheets;
}

DrawingWindow::DrawingWindow(std::vector<Sheet> sheets, std::size_t current, QWidget* parent)
    : QWidget(parent, Qt::Window), sheets_(std::move(sheets))
{
    setObjectName(QStringLiteral("DrawingWindow"));
    setWindowTitle(QStringLiteral("Раскладка и чертеж"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(CreateButtons());
    Groups = new QTabWidget(this);
    Groups->setObjectName(QStringLiteral("DrawingGroups"));
    Groups->setAccessibleName(QStringLiteral("Группы стен"));
    Groups->setTabBarAutoHide(true);
    ShowSheets(std::move(sheets_));
    layout->addWidget(Groups, 1);
    if (current < sheets_.size())
        Groups->setCurrentIndex(static_cast<int>(current));
    connect(Groups, &QTabWidget::currentChanged, this, &DrawingWindow::EnableButtons);
    EnableButtons();
    resize(WindowSize);
}

DrawingWindow::DrawingWindow(calc::EstimateDocument& estimate, std::size_t current, QWidget* parent)
    : DrawingWindow(SheetsOf(estimate.Contents()), current, parent)
{
    estimate_ = &estimate;
    QPushButton* settings = AddButton("PlanSettings", "Настройки плана кладки…", this);
    connect(settings, &QPushButton::clicked, this, [this] { ExceptionDisplay::Guard([this] { OpenPlanSettings(); }); });
    findChild<QWidget*>(QStringLiteral("DrawingButtons"))->layout()->addWidget(settings);
}

void DrawingWindow::OpenPlanSettings()
{
    if (!estimate_)
        return;
    auto* dialog = new PlanSettingsDialog(*estimate_, this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &QDialog::accepted, this, [this] {
        ShowSheets(SheetsOf(estimate_->Contents()));
        emit PlanSettingsChanged();
    });
    dialog->open();
}

// The tabs show the sheets, the same group's tab staying shown.
void DrawingWindow::ShowSheets(std::vector<Sheet> sheets)
{
    const int current = Groups->currentIndex();
    while (Groups->count() > 0) {
        QWidget* page = Groups->widget(0);
        Groups->removeTab(0);
        page->deleteLater();
    }
    sheets_ = std::move(sheets);
    for (const Sheet& sheet : sheets_)
        Groups->addTab(CreateSheetPage(sheet), sheet.name);
    if (current >= 0 && current < Groups->count())
        Groups->setCurrentIndex(current);
}

QWidget* DrawingWindow::CreateButtons()
{
    auto* row = new QWidget(this);
    row->setObjectName(QStringLiteral("DrawingButtons"));
    auto* buttons = new QHBoxLayout(row);
    buttons->setContentsMargins(0, 0, 0, 0);
    const auto onView = [this](void (DrawingView::*zoom)()) {
        return [this, zoom] {
            if (DrawingView* view = CurrentView())
                (view->*zoom)();
        };
    };
    QPushButton* zoomIn = AddButton("ZoomIn", "+", row);
    zoomIn->setAccessibleName(QStringLiteral("Крупнее"));
    connect(zoomIn, &QPushButton::clicked, this, onView(&DrawingView::ZoomIn));
    QPushButton* zoomOut = AddButton("ZoomOut", "−", row);
    zoomOut->setAccessibleName(QStringLiteral("Мельче"));
    connect(zoomOut, &QPushButton::clicked, this, onView(&DrawingView::ZoomOut));
    QPushButton* fit = AddButton("FitToWindow", "По размеру окна", row);
    connect(fit, &QPushButton::clicked, this, onView(&DrawingView::FitToWindow));
    for (QPushButton* button : {zoomIn, zoomOut, fit})
        buttons->addWidget(button);
    buttons->addStretch(1);
    auto* scaleLabel = new QLabel(QStringLiteral("Масштаб печати:"), row);
    ScaleChoice = new QComboBox(row);
    ScaleChoice->setObjectName(QStringLiteral("PrintScale"));
    ScaleChoice->setAccessibleName(QStringLiteral("Масштаб печати"));
    for (int scale : DrawingSheets::Scales)
        ScaleChoice->addItem(QStringLiteral("1:%1").arg(scale), scale);
    ScaleChoice->setCurrentIndex(ScaleChoice->findData(DrawingSheets::DefaultScale));
    scaleLabel->setBuddy(ScaleChoice);
    buttons->addWidget(scaleLabel);
    buttons->addWidget(ScaleChoice);
    QPushButton* svg = AddButton("SaveSvg", "Сохранить SVG…", row);
    connect(svg, &QPushButton::clicked, this, [this] { ExceptionDisplay::Guard([this] { SaveSvg(); }); });
    QPushButton* pdf = AddButton("SavePdf", "Сохранить PDF…", row);
    connect(pdf, &QPushButton::clicked, this, [this] { ExceptionDisplay::Guard([this] { SavePdf(); }); });
    QPushButton* print = AddButton("Print", "Печать…", row);
    connect(print, &QPushButton::clicked, this, [this] { ExceptionDisplay::Guard([this] { Print(); }); });
    for (QPushButton* button : {svg, pdf, print})
        buttons->addWidget(button);
    drawingButtons_ = {zoomIn, zoomOut, fit, svg, pdf, print};
    return row;
}

QPushButton* DrawingWindow::AddButton(const char* name, const char* text, QWidget* parent)
{
    auto* button = new QPushButton(QString::fromUtf8(text), parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setAutoDefault(false);
    return button;
}

QWidget* DrawingWindow::CreateSheetPage(const Sheet& sheet)
{
    if (sheet.drawing) {
        auto* view = new DrawingView;
        view->SetDrawing(*sheet.drawing);
        return view;
    }
    auto* refusal = new QLabel(sheet.refusal);
    refusal->setObjectName(QStringLiteral("PlanRefusal"));
    refusal->setWordWrap(true);
    refusal->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    refusal->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    refusal->setFocusPolicy(Qt::StrongFocus);
    return refusal;
}

DrawingView* DrawingWindow::CurrentView() const { return qobject_cast<DrawingView*>(Groups->currentWidget()); }

const DrawingWindow::Sheet* DrawingWindow::CurrentSheet() const
{
    const int index = Groups->currentIndex();
    return index >= 0 ? &sheets_[static_cast<std::size_t>(index)] : nullptr;
}

int DrawingWindow::PrintScale() const { return ScaleChoice->currentData().toInt(); }

void DrawingWindow::EnableButtons()
{
    const bool drawn = CurrentView() != nullptr;
    for (QPushButton* button : drawingButtons_)
        button->setEnabled(drawn);
    ScaleChoice->setEnabled(drawn);
}

QString DrawingWindow::AskForSave(const char* caption, const char* extension, const char* filter)
{
    const QString suggested = QDir::home().filePath(QString::fromUtf8(DrawingSheets::DocumentName) + QLatin1String(extension));
    return chooseFile(this, QString::fromUtf8(caption), suggested, QString::fromUtf8(filter));
}

void DrawingWindow::SaveSvg()
{
    const Sheet* sheet = CurrentSheet();
    if (!sheet || !sheet->drawing)
        return;
    const QString path = AskForSave("Сохранить SVG", ".svg", "SVG (*.svg)");
    if (!path.isEmpty())
        services::SaveFileBytes(QByteArray::fromStdString(calc::DrawingSvg(*sheet->drawing)), path);
}

void DrawingWindow::SavePdf()
{
    const Sheet* sheet = CurrentSheet();
    if (!sheet || !sheet->drawing)
        return;
    const QString path = AskForSave("Сохранить PDF", ".pdf", "PDF (*.pdf)");
    if (path.isEmpty())
        return;
    const QByteArray pdf = DrawingSheets::Pdf(*sheet->drawing, PrintScale());
    if (pdf.isEmpty())
        throw services::SaveError(services::SaveFailureText(path, QStringLiteral("PDF не сформирован")).toStdString());
    services::SaveFileBytes(pdf, path);
}

void DrawingWindow::Print()
{
    const Sheet* sheet = CurrentSheet();
    if (!sheet || !sheet->drawing)
        return;
    const calc::Drawing& drawing = *sheet->drawing;
    const int scale = PrintScale();
    services::Printing().PrintPages(
        [&drawing, scale](QPagedPaintDevice& device) { DrawingSheets::PaintPages(device, drawing, scale); },
        QString::fromUtf8(DrawingSheets::DocumentName));
}
