/*
 * Shows a link as text that can be copied and, where it fits, as a QR code. The constructor builds
 * everything once: it tries to encode the link and lays out either the picture or a refusal with a
 * button that runs the caller's saveFile. The link does not change afterwards, so text, code and
 * clipboard agree.
 */
#include "ShareDialog.h"

#include "QrCodeView.h"

#include "estimate/LinkQrCode.h"

#include <QApplication>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <optional>

namespace {

constexpr const char* Explanation =
    "Ссылка открывает этот расчёт на странице калькулятора: весь расчёт записан в самой ссылке, "
    "на сервер ничего не отправляется.";

// The returned row belongs to the dialog.
QWidget* RefusalWithFileOffer(const std::function<void()>& saveFile, QDialog& dialog)
{
    auto* box = new QWidget(&dialog);
    auto* layout = new QHBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    // The text is passed with its length, so it need not end in a null character.
    auto* refusal = new QLabel(QString::fromUtf8(estimate::LinkQrCode::TooLongRefusal.data(),
                                                 estimate::LinkQrCode::TooLongRefusal.size()),
                               box);
    refusal->setObjectName(QStringLiteral("QrRefusal"));
    refusal->setWordWrap(true);
    layout->addWidget(refusal, 1);
    auto* save = new QPushButton(QStringLiteral("Сохранить файл…"), box);
    save->setObjectName(QStringLiteral("SaveFile"));
    // The connection holds its own copy of saveFile, so the button still works after the
    // constructor's argument is gone; with the dialog as context, it ends with the dialog.
    QObject::connect(save, &QPushButton::clicked, &dialog, saveFile);
    layout->addWidget(save);
    return box;
}

} // namespace

ShareDialog::ShareDialog(const QString& link, std::function<void()> saveFile, QWidget* parent)
    : QDialog(parent), link_(link)
{
    setObjectName(QStringLiteral("ShareDialog"));
    setWindowTitle(QStringLiteral("Поделиться ссылкой"));
    auto* layout = new QVBoxLayout(this);

    auto* explanation = new QLabel(QString::fromUtf8(Explanation), this);
    explanation->setWordWrap(true);
    layout->addWidget(explanation);

    auto* linkRow = new QHBoxLayout;
    auto* text = new QLineEdit(link_, this);
    text->setObjectName(QStringLiteral("LinkText"));
    text->setReadOnly(true);
    // A line edit leaves its cursor at the end of its initial text, which would scroll a long link
    // to its tail; position 0 shows its beginning.
    text->setCursorPosition(0);
    linkRow->addWidget(text, 1);
    auto* copy = new QPushButton(QStringLiteral("Копировать"), this);
    copy->setObjectName(QStringLiteral("CopyLink"));
    connect(copy, &QPushButton::clicked, this, &ShareDialog::CopyLink);
    linkRow->addWidget(copy);
    layout->addLayout(linkRow);

    // An empty result means that the link cannot be shown as a QR code, which is an expected
    // outcome and not an error.
    const std::optional<estimate::LinkQrCode> code = estimate::LinkQrCode::Of(link_.toStdString());
    if (code)
        layout->addWidget(new QrCodeView(*code, this), 1, Qt::AlignHCenter);
    else
        layout->addWidget(RefusalWithFileOffer(saveFile, *this));

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    // Close has the reject role, so the box emits rejected for it and accepted needs no
    // connection.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    // Copy is both default and focused, so Enter copies the link instead of closing the dialog.
    copy->setDefault(true);
    copy->setFocus();
}

void ShareDialog::CopyLink()
{
    // Takes the stored link, so the whole of it is copied whatever is selected in the field.
    QApplication::clipboard()->setText(link_);
}
