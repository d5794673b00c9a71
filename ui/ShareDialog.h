#pragma once

#include <QDialog>

#include <functional>

// "Поделиться ссылкой": the estimate's link to the calculator's page, which
// carries the whole estimate in its fragment (nothing goes to a server),
// read-only and selectable, with "Копировать" putting it on the clipboard,
// and its QR code for a phone's camera. A link too long for a QR code shows
// why instead and offers "Сохранить файл…", which saves the estimate as the
// window's "Сохранить расчёт как…" does.
class ShareDialog : public QDialog
{
public:
    // saveFile saves the estimate as a file (asking for its name).
    ShareDialog(const QString& link, std::function<void()> saveFile, QWidget* parent);

private:
    void CopyLink();

    QString link_;
};
