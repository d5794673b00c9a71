#include "CalcApplication.h"

#include "ApplicationStyle.h"
#include "ExceptionDisplay.h"

#include <QFile>
#include <QFontDatabase>
#include <QHelpEvent>
#include <QToolTip>
#include <QTranslator>
#include <QWidget>

namespace {

// The window's face; where it is missing the font matcher picks a
// comparable sans-serif face for the family name.
constexpr const char* TahomaFile = "/usr/share/wine/fonts/tahoma.ttf";

constexpr int HintPause = 250;
constexpr int HintHidePause = 5000;

void LoadTahoma()
{
    if (QFile::exists(QString::fromLatin1(TahomaFile)))
        QFontDatabase::addApplicationFont(QString::fromLatin1(TahomaFile));
}

// Qt's own texts in Russian, as the window's are: the standard entries of
// the context menus ("Копировать", "Выделить всё", ...) and the buttons of
// its file dialogs.
void LoadQtTranslation(QCoreApplication* application)
{
    auto* translator = new QTranslator(application);
    if (translator->load(QStringLiteral(":/translations/qtbase_ru.qm")))
        QCoreApplication::installTranslator(translator);
}

} // namespace

CalcApplication::CalcApplication(int& argc, char** argv)
    : QApplication(argc, argv)
{
    // The style holds the pause before a hint shows; how long it stays is
    // given where the hint is shown.
    auto* style = new ApplicationStyle;
    style->SetHintPause(HintPause);
    setStyle(style);
    LoadQtTranslation(this);
    LoadTahoma();
}

bool CalcApplication::notify(QObject* receiver, QEvent* event)
{
    try {
        return ShowHint(receiver, event) || QApplication::notify(receiver, event);
    } catch (...) {
        ExceptionDisplay::Show(std::current_exception());
        return false;
    }
}

bool CalcApplication::ShowHint(QObject* receiver, QEvent* event)
{
    if (event->type() != QEvent::ToolTip)
        return false;
    // A hint request goes up from the widget under the mouse (the text part
    // of a count field, say) to the first one with a hint, within its window.
    for (auto* widget = qobject_cast<QWidget*>(receiver); widget;
         widget = widget->isWindow() ? nullptr : widget->parentWidget()) {
        if (!widget->toolTip().isEmpty()) {
            const auto* help = static_cast<QHelpEvent*>(event);
            QToolTip::showText(help->globalPos(), widget->toolTip(), widget, {}, HintHidePause);
            return true;
        }
    }
    return false;
}
