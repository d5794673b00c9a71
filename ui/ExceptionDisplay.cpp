/*
 * Turns a caught error into a title and a text and hands both to a replaceable presenter. Guard()
 * catches whatever its action throws and passes it to Show(), which rethrows it to learn its kind;
 * the default presenter opens a box or, without a QApplication, writes to stderr.
 */
#include "ExceptionDisplay.h"

#include "calc/FullStop.h"

#include <QApplication>
#include <QFileInfo>
#include <QMessageBox>

#include <cstdio>
#include <stdexcept>

ExceptionDisplay::Presenter ExceptionDisplay::presenter = &ExceptionDisplay::ShowErrorBox;

void ExceptionDisplay::Show(std::exception_ptr error)
{
    QString message;
    try {
        // The pointer must hold an exception: rethrowing a null one is undefined.
        std::rethrow_exception(error);
    } catch (const std::exception& failure) {
        message = QString::fromUtf8(failure.what());
    } catch (...) {
        // A thrown value that is no exception has no message to show.
    }
    presenter(ApplicationTitle(), BoxText(message));
}

void ExceptionDisplay::Guard(const std::function<void()>& action)
{
    try {
        action();
    } catch (...) {
        Show(std::current_exception());
    }
}

QString ExceptionDisplay::ApplicationTitle()
{
    return TitleOf(QCoreApplication::applicationFilePath());
}

QString ExceptionDisplay::TitleOf(const QString& executablePath)
{
    // For "/opt/MyTool.x86.bin" the file name is cut at its first full stop to "MyTool", and the
    // title becomes "Mytool".
    const QString name = QFileInfo(executablePath).fileName().section(u'.', 0, 0);
    return name.left(1) + name.mid(1).toLower();
}

QString ExceptionDisplay::BoxText(const QString& message)
{
    return QString::fromStdString(calc::WithFullStop(message.toStdString()));
}

void ExceptionDisplay::ShowErrorBox(const QString& title, const QString& text)
{
    if (!qobject_cast<QApplication*>(QCoreApplication::instance())) {
        // Without an application object there is no box to show.
        std::fprintf(stderr, "%s: %s\n", qUtf8Printable(title), qUtf8Printable(text));
        return;
    }
    QMessageBox box(QMessageBox::Critical, title, text, QMessageBox::Ok);
    box.exec();
}
