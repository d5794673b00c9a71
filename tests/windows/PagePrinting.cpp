// Run by tests/windows/printing-under-wine.sh, not by ctest: the window
// calculates its start values, then prints painted pages on the default
// printer as a user does, through the report pane's menu:
//   print-pages estimate   its "Печать сметы", the estimate's document;
//   print-pages drawing    its "Раскладка и чертеж…", then the drawing
//                          window's "Печать…".
// Exits 0 once the job was handed over without an error box; otherwise says
// why on standard error and exits 1 (2 for wrong arguments).
#include <cstdio>
#include <memory>

#include <QAction>
#include <QMenu>
#include <QPushButton>
#include <QStringList>

#include "ui/CalcApplication.h"
#include "ui/DrawingWindow.h"
#include "ui/ExceptionDisplay.h"
#include "ui/ReportPaneMenu.h"
#include "ui/TFormCalc.h"
#include "ui/TRichEdit.h"

namespace {

int Failed(const char* why)
{
    std::fprintf(stderr, "%s\n", why);
    return 1;
}

// The menu's item, which must be there and enabled.
QAction* EnabledItem(const QMenu& menu, const char* name)
{
    auto* item = menu.findChild<QAction*>(QString::fromLatin1(name));
    return item && item->isEnabled() ? item : nullptr;
}

int PrintDrawing(TFormCalc& form, const QMenu& menu)
{
    QAction* open = EnabledItem(menu, "MasonryDrawing");
    if (!open)
        return Failed("the pane's menu has no enabled \"Раскладка и чертеж…\"");
    open->trigger();
    auto* window = form.findChild<DrawingWindow*>();
    auto* print = window ? window->findChild<QPushButton*>(QStringLiteral("Print")) : nullptr;
    if (!print || !print->isEnabled())
        return Failed("the drawing window has no enabled \"Печать…\"");
    print->click();
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    CalcApplication application(argc, argv);
    const QString what = argc == 2 ? QString::fromLocal8Bit(argv[1]) : QString();
    if (what != QLatin1String("estimate") && what != QLatin1String("drawing"))
        return 2;
    QStringList boxTexts;
    ExceptionDisplay::presenter = [&boxTexts](const QString&, const QString& text) { boxTexts << text; };
    TFormCalc form;
    form.show();
    form.ButtonCalc->click();
    const std::unique_ptr<QMenu> menu(form.RichEdit->findChild<ReportPaneMenu*>()->CreateContextMenu(QPoint(1, 1)));
    if (what == QLatin1String("estimate")) {
        QAction* print = EnabledItem(*menu, "PrintEstimate");
        if (!print)
            return Failed("the pane's menu has no enabled \"Печать сметы\"");
        print->trigger();
    } else if (const int status = PrintDrawing(form, *menu)) {
        return status;
    }
    if (!boxTexts.isEmpty())
        return Failed(qPrintable(QStringLiteral("the error box: ") + boxTexts.join(QLatin1Char('\n'))));
    return 0;
}
