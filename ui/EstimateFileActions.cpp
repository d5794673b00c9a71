#include "EstimateFileActions.h"

#include "EstimateView.h"
#include "ExceptionDisplay.h"
#include "ShareDialog.h"
#include "TCSpinEdit.h"
#include "TScrollBox.h"

#include "calc/CalcInputFields.h"
#include "calc/EstimateDocument.h"
#include "estimate/EstimateFile.h"
#include "estimate/EstimateFileError.h"
#include "estimate/EstimateLink.h"
#include "services/ReportFile.h"
#include "services/ReportPrinting.h"
#include "services/SiteLink.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCheckBox>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDir>
#include <QDropEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QMimeData>
#include <QScopedValueRollback>
#include <QUrl>

#include <filesystem>
#include <stdexcept>

namespace {

constexpr const char* OpenCaption = "Открыть расчёт";
constexpr const char* SaveCaption = "Сохранить расчёт";
constexpr const char* FileFilter = "Расчёт блоков (*.blockcalc);;Все файлы (*)";
constexpr const char* FileItemName = "EstimateFileName";

// Includes the leading dot: SaveAs() appends it straight to a name, and AskForFileToSave() cuts
// the first character off.
QString Extension()
{
    return QString::fromUtf8(estimate::EstimateFile::Extension.data(), estimate::EstimateFile::Extension.size());
}

// A refused file: its name and what is wrong with it.
std::runtime_error OpenError(const QString& path, const QString& reason)
{
    // Both values go into one arg() call, so a "%2" inside a file name stays as it is; with two
    // chained calls the reason would be put there too.
    return std::runtime_error(QStringLiteral("Не удалось открыть расчёт \"%1\": %2")
                                  .arg(QDir::toNativeSeparators(path), reason)
                                  .toStdString());
}

// A refused link: what is wrong with it (the link itself is too long to show).
std::runtime_error OpenLinkError(const QString& reason)
{
    return std::runtime_error(QStringLiteral("Не удалось открыть расчёт из ссылки: %1").arg(reason).toStdString());
}

bool HoldsEstimate(const QString& text)
{
    return estimate::EstimateLink::HoldsEstimate(text.toStdString());
}

} // namespace

FileChooser EstimateFileActions::chooseFileToOpen = &EstimateFileActions::AskForFileToOpen;
FileChooser EstimateFileActions::chooseFileToSave = &EstimateFileActions::AskForFileToSave;
ChangesQuestion EstimateFileActions::askAboutChanges = &EstimateFileActions::AskAboutChanges;
LinkQuestion EstimateFileActions::askForLink = &EstimateFileActions::AskForLink;

EstimateFileActions::EstimateFileActions(EstimateView& view, calc::EstimateDocument& estimate)
    : QObject(&view.Window()), window_(view.Window()), view_(view), estimate_(estimate)
{
    AddAction("OpenEstimate", "Открыть расчёт…", QKeySequence(Qt::CTRL | Qt::Key_O), &EstimateFileActions::OpenChosen);
    AddAction("SaveEstimate", "Сохранить расчёт", QKeySequence(Qt::CTRL | Qt::Key_S), &EstimateFileActions::Save);
    AddAction("SaveEstimateAs", "Сохранить расчёт как…", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S),
              &EstimateFileActions::SaveAs);
    AddAction("NewEstimate", "Новый расчёт", QKeySequence(Qt::CTRL | Qt::Key_N), &EstimateFileActions::New);
    AddAction("OpenLink", "Открыть ссылку…", QKeySequence(), &EstimateFileActions::OpenLinkAsked);
    // Not a menu item: Ctrl+V reaches it only where no text field pastes.
    auto* paste = new QAction(&window_);
    paste->setObjectName(QStringLiteral("PasteLink"));
    paste->setShortcut(QKeySequence::Paste);
    paste->setShortcutContext(Qt::WindowShortcut);
    connect(paste, &QAction::triggered, this, [this] { ExceptionDisplay::Guard([this] { PasteLink(); }); });
    window_.addAction(paste);
    WatchInputColumn();
    WatchInputChanges();
    window_.setAcceptDrops(true);
    window_.installEventFilter(this);
}

void EstimateFileActions::AddAction(const char* name, const char* text, const QKeySequence& shortcut,
                                        void (EstimateFileActions::*handler)())
{
    auto* action = new QAction(QString::fromUtf8(text), &window_);
    action->setObjectName(QString::fromLatin1(name));
    action->setShortcut(shortcut);
    action->setShortcutContext(Qt::WindowShortcut);
    // The handlers throw on a refused file or a failed save. The guard ends the exception here,
    // before it can unwind through Qt's signal code.
    connect(action, &QAction::triggered, this,
            [this, handler] { ExceptionDisplay::Guard([this, handler] { (this->*handler)(); }); });
    // A shortcut works only once its action belongs to a widget, so the window needs it even
    // though the menus list it as well.
    window_.addAction(action);
    actions_.append(action);
}

// The column's own menu shows wherever a right click is not taken by a
// control; a field's editing menu gets the items too, and a field takes a
// dropped file as the window does rather than as text.
void EstimateFileActions::WatchInputColumn()
{
    // The request comes from the scroll box, placed in its viewport.
    TScrollBox* column = &view_.InputColumn();
    column->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(column, &QWidget::customContextMenuRequested, this,
            [this, column](const QPoint& position) { ShowColumnMenu(column->viewport(), position); });
    for (QLineEdit* field : window_.findChildren<QLineEdit*>())
        field->installEventFilter(this);
}

// Any change of an input control, typed or formed by a handler, except
// while an estimate is being shown.
void EstimateFileActions::WatchInputChanges()
{
    const auto changed = [this] {
        if (!showingEstimate_)
            estimate_.MarkChanged();
    };
    // Whatever is not an edit, a check box or a list is taken for a count field, so a new kind of
    // input control needs a branch of its own here.
    for (const calc::CalcInputField& field : calc::CalcInputFields) {
        QWidget* control = window_.findChild<QWidget*>(QString::fromLatin1(field.controlName));
        if (auto* edit = qobject_cast<QLineEdit*>(control))
            connect(edit, &QLineEdit::textChanged, this, changed);
        else if (auto* box = qobject_cast<QCheckBox*>(control))
            connect(box, &QCheckBox::toggled, this, changed);
        else if (auto* list = qobject_cast<QComboBox*>(control))
            connect(list, &QComboBox::currentIndexChanged, this, changed);
        else
            connect(qobject_cast<TCSpinEdit*>(control), &TCSpinEdit::Change, this, changed);
    }
}

QMenu* EstimateFileActions::CreateContextMenu(QWidget* parent)
{
    auto* menu = new QMenu(parent);
    AddFileItems(*menu);
    return menu;
}

void EstimateFileActions::AddFileItems(QMenu& menu)
{
    const QString file = CurrentFile();
    if (!file.isEmpty()) {
        QAction* name = menu.addAction(QFileInfo(file).fileName());
        name->setObjectName(QString::fromLatin1(FileItemName));
        name->setToolTip(QDir::toNativeSeparators(file));
        name->setEnabled(false);
        menu.addSeparator();
    }
    menu.addActions(actions_);
    if (!menuActions_.isEmpty()) {
        menu.addSeparator();
        menu.addActions(menuActions_);
    }
}

void EstimateFileActions::AddMenuAction(QAction* action)
{
    menuActions_.append(action);
}

bool EstimateFileActions::ChangesSettled()
{
    if (!estimate_.Changed())
        return true;
    switch (askAboutChanges(&window_)) {
    case QMessageBox::Save:
        Save();
        return !estimate_.Changed();
    case QMessageBox::Discard:
        return true;
    default:
        return false;
    }
}

QMessageBox::StandardButton EstimateFileActions::AskAboutChanges(QWidget* parent)
{
    QMessageBox box(QMessageBox::Question, ExceptionDisplay::ApplicationTitle(),
                    QString::fromUtf8("Сохранить изменения в расчёте?"),
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, parent);
    box.setDefaultButton(QMessageBox::Save);
    // Qt's own word for it reads as refusing the estimate rather than its
    // changes.
    box.button(QMessageBox::Discard)->setText(QString::fromUtf8("Не сохранять"));
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

void EstimateFileActions::ShowColumnMenu(QWidget* column, const QPoint& position)
{
    QMenu* menu = CreateContextMenu(column);
    // popup() returns at once while the menu is still open, so the menu must delete itself on
    // closing rather than at the end of this method.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(column->mapToGlobal(position));
}

void EstimateFileActions::ShowFieldMenu(QObject* field, const QPoint& globalPosition)
{
    // The cast relies on eventFilter(): only the window and line edits are watched, and the window
    // is turned away before this call. The menu returned belongs to the caller.
    QMenu* menu = qobject_cast<QLineEdit*>(field)->createStandardContextMenu();
    menu->addSeparator();
    AddFileItems(*menu);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(globalPosition);
}

bool EstimateFileActions::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::ContextMenu:
        // A disabled field passes the click on to the column.
        if (watched == &window_ || !static_cast<QWidget*>(watched)->isEnabled())
            return false;
        ShowFieldMenu(watched, static_cast<QContextMenuEvent*>(event)->globalPos());
        return true;
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        auto* drag = static_cast<QDropEvent*>(event);
        if (DroppedFile(drag->mimeData()).isEmpty() && DroppedLink(drag->mimeData()).isEmpty())
            return false;
        drag->acceptProposedAction();
        return true;
    }
    case QEvent::Drop: {
        auto* drop = static_cast<QDropEvent*>(event);
        const QString path = DroppedFile(drop->mimeData());
        const QString link = DroppedLink(drop->mimeData());
        if (path.isEmpty() && link.isEmpty())
            return false;
        drop->acceptProposedAction();
        ExceptionDisplay::Guard([this, &path, &link] {
            if (!ChangesSettled())
                return;
            if (!path.isEmpty())
                OpenFile(path);
            else
                OpenLinkText(link);
        });
        return true;
    }
    default:
        return false;
    }
}

// The first local file of a drag; empty when it brings none.
QString EstimateFileActions::DroppedFile(const QMimeData* data)
{
    for (const QUrl& url : data->urls())
        if (url.isLocalFile())
            return url.toLocalFile();
    return {};
}

// The first link of a drag holding an estimate, as an address or as text;
// empty when it brings none.
QString EstimateFileActions::DroppedLink(const QMimeData* data)
{
    for (const QUrl& url : data->urls()) {
        const QString address = url.toString(QUrl::FullyEncoded);
        if (!url.isLocalFile() && HoldsEstimate(address))
            return address;
    }
    if (data->hasText() && HoldsEstimate(data->text()))
        return data->text();
    return {};
}

void EstimateFileActions::Open(const QString& pathOrLink)
{
    ExceptionDisplay::Guard([this, &pathOrLink] {
        if (HoldsEstimate(pathOrLink) && !QFileInfo::exists(pathOrLink))
            OpenLinkText(pathOrLink);
        else
            OpenFile(pathOrLink);
    });
}

void EstimateFileActions::OpenFile(const QString& path)
{
    calc::Estimate estimate;
    try {
        estimate = estimate::EstimateFile::Load(std::filesystem::path(path.toStdU16String()));
    } catch (const estimate::EstimateFileError& error) {
        throw OpenError(path, QString::fromUtf8(error.what()));
    }
    ShowOpened(std::move(estimate), path);
}

// The link's file read as any file is; the estimate then comes from no file.
void EstimateFileActions::OpenLinkText(const QString& link)
{
    calc::Estimate estimate;
    try {
        const std::string fragment(estimate::EstimateLink::FragmentOf(link.toStdString()));
        estimate = estimate::EstimateFile::Read(estimate::EstimateLink::FileText(fragment));
    } catch (const estimate::EstimateFileError& error) {
        throw OpenLinkError(QString::fromUtf8(error.what()));
    }
    ShowOpened(std::move(estimate), QString());
}

void EstimateFileActions::ShowOpened(calc::Estimate estimate, const QString& path)
{
    estimate_.Open(std::move(estimate), std::filesystem::path(path.toStdU16String()));
    {
        const QScopedValueRollback showing(showingEstimate_, true);
        view_.ShowEstimate(estimate_.ShownGroup().input);
    }
    emit EstimateReplaced();
}

QString EstimateFileActions::CurrentFile() const
{
    // A new estimate's empty path becomes an empty string, which the callers test for.
    return QString::fromStdU16String(estimate_.File().u16string());
}

void EstimateFileActions::OpenChosen()
{
    if (!ChangesSettled())
        return;
    const QString file = CurrentFile();
    const QString folder = file.isEmpty() ? QDir::homePath() : QFileInfo(file).absolutePath();
    const QString path = chooseFileToOpen(&window_, QString::fromUtf8(OpenCaption), folder, QString::fromUtf8(FileFilter));
    if (!path.isEmpty())
        OpenFile(path);
}

void EstimateFileActions::OpenLinkAsked()
{
    if (!ChangesSettled())
        return;
    const QString clipboard = QApplication::clipboard()->text();
    const QString link = askForLink(&window_, HoldsEstimate(clipboard) ? clipboard.trimmed() : QString());
    if (!link.trimmed().isEmpty())
        OpenLinkText(link);
}

void EstimateFileActions::PasteLink()
{
    const QString clipboard = QApplication::clipboard()->text();
    if (HoldsEstimate(clipboard) && ChangesSettled())
        OpenLinkText(clipboard);
}

void EstimateFileActions::ShareLink()
{
    std::string text;
    try {
        text = FileText();
    } catch (const estimate::EstimateFileError& error) {
        throw std::runtime_error(
            QStringLiteral("Не удалось составить ссылку на расчёт: %1").arg(QString::fromUtf8(error.what())).toStdString());
    }
    const QString link = QString::fromStdString(estimate::EstimateLink::Link(services::EstimatePageAddress(), text));
    auto* dialog = new ShareDialog(link, [this] { ExceptionDisplay::Guard([this] { SaveAs(); }); }, &window_);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->open();
}

std::string EstimateFileActions::FileText()
{
    estimate_.KeepInput(view_.ReadEstimate());
    return estimate::EstimateFile::Write(estimate_.Contents());
}

void EstimateFileActions::Save()
{
    const QString file = CurrentFile();
    if (file.isEmpty())
        SaveAs();
    else
        SaveTo(file);
}

void EstimateFileActions::SaveAs()
{
    const QString file = CurrentFile();
    const QString suggested = file.isEmpty()
        ? QDir::home().filePath(QString::fromUtf8(services::ReportDocumentName) + Extension())
        : file;
    const QString path = chooseFileToSave(&window_, QString::fromUtf8(SaveCaption), suggested, QString::fromUtf8(FileFilter));
    if (!path.isEmpty())
        SaveTo(path);
}

void EstimateFileActions::SaveTo(const QString& path)
{
    std::string text;
    try {
        text = FileText();
    } catch (const estimate::EstimateFileError& error) {
        throw services::SaveError(services::SaveFailureText(path, QString::fromUtf8(error.what())).toStdString());
    }
    services::SaveFileBytes(QByteArray::fromStdString(text), path);
    estimate_.MarkSaved(std::filesystem::path(path.toStdU16String()));
}

void EstimateFileActions::New()
{
    if (!ChangesSettled())
        return;
    estimate_.StartNew();
    {
        const QScopedValueRollback showing(showingEstimate_, true);
        view_.ShowStartValues();
    }
    emit EstimateReplaced();
}

QString EstimateFileActions::AskForLink(QWidget* parent, const QString& suggestedLink)
{
    return QInputDialog::getText(parent, QStringLiteral("Открыть ссылку"),
                                 QStringLiteral("Ссылка на расчёт (скопированная со страницы калькулятора или из окна):"),
                                 QLineEdit::Normal, suggestedLink);
}

QString EstimateFileActions::AskForFileToOpen(QWidget* parent, const QString& caption, const QString& suggestedName,
                                              const QString& filter)
{
    return QFileDialog::getOpenFileName(parent, caption, suggestedName, filter);
}

// A name typed without an extension gets it, before the dialog asks whether
// to replace an existing file.
QString EstimateFileActions::AskForFileToSave(QWidget* parent, const QString& caption, const QString& suggestedName,
                                              const QString& filter)
{
    // A dialog object is used because the static save function offers no way to set a default
    // suffix. The start folder is left empty, as selectFile() takes it from the full path
    // suggested.
    QFileDialog dialog(parent, caption, QString(), filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(Extension().mid(1));
    dialog.selectFile(suggestedName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}
