#pragma once

// The window and its report pane's context menu, for the tests of the
// dialogs that menu opens: the order list and the heat-protection check.
// A message box's text is collected in boxes instead of shown.

#include "ui/ExceptionDisplay.h"
#include "ui/ReportPaneMenu.h"
#include "ui/TFormCalc.h"
#include "ui/TRichEdit.h"

#include <QAction>
#include <QMenu>
#include <QPoint>
#include <QString>
#include <QStringList>

#include <memory>

class ReportMenuWindow
{
public:
    ReportMenuWindow() : form(new TFormCalc()), paneMenu(form->RichEdit->findChild<ReportPaneMenu*>())
    {
        ExceptionDisplay::presenter = [this](const QString&, const QString& text) { boxes << text; };
    }
    ~ReportMenuWindow() { delete form; }
    ReportMenuWindow(const ReportMenuWindow&) = delete;
    ReportMenuWindow& operator=(const ReportMenuWindow&) = delete;

    // Whether the menu has the item named itemName, showing text, enabled.
    bool Offers(const QString& itemName, const QString& text) const
    {
        std::unique_ptr<QMenu> menu(paneMenu->CreateContextMenu(QPoint(1, 1)));
        const QAction* item = menu->findChild<QAction*>(itemName);
        return item && item->text() == text && item->isEnabled();
    }

    // Chooses the item named itemName as a user would; the dialog it opened,
    // or null when the menu has no such item enabled.
    template <class Dialog>
    Dialog* Open(const QString& itemName)
    {
        std::unique_ptr<QMenu> menu(paneMenu->CreateContextMenu(QPoint(1, 1)));
        QAction* item = menu->findChild<QAction*>(itemName);
        if (!item || !item->isEnabled())
            return nullptr;
        item->trigger();
        const auto dialogs = form->findChildren<Dialog*>();
        return dialogs.isEmpty() ? nullptr : dialogs.back();
    }

    TFormCalc* form;
    ReportPaneMenu* paneMenu;
    QStringList boxes;
};
