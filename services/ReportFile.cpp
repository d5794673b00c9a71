#include "ReportFile.h"

#include <QSaveFile>
#include <QTextBlock>
#include <QTextDocument>

#include "ReportPrinting.h"

namespace services {

namespace {

[[noreturn]] void Fail(const QString& path, const QString& reason)
{
    throw SaveError(SaveFailureText(path, reason).toStdString());
}

void Open(QSaveFile& file)
{
    if (!file.open(QIODevice::WriteOnly))
        Fail(file.fileName(), file.errorString());
}

// The last buffered bytes are written out first: a failure to write them (a
// full disk) would otherwise go unnoticed by commit(), which would then put
// an incomplete file in place of the old one.
void Commit(QSaveFile& file)
{
    if (!file.flush() || !file.commit())
        Fail(file.fileName(), file.errorString());
}

QByteArray ReportText(const QTextDocument& document)
{
    QByteArray text;
    for (QTextBlock line = document.begin(); line.isValid(); line = line.next()) {
        text += line.text().toUtf8();
        text += '\n';
    }
    return text;
}

// A write the disk cuts short (full, or over the file size limit) reports
// no error for the part it wrote: writing the rest again gives the reason.
void WriteAll(QSaveFile& file, const QByteArray& bytes)
{
    for (qint64 written = 0; written < bytes.size();) {
        const qint64 part = file.write(bytes.constData() + written, bytes.size() - written);
        if (part <= 0)
            Fail(file.fileName(), file.errorString());
        written += part;
    }
}

}  // namespace

QString SaveFailureText(const QString& path, const QString& reason)
{
    return QStringLiteral("Не удалось сохранить файл \"%1\": %2").arg(path, reason);
}

void SaveReportPdf(const QTextDocument& document, const QString& path)
{
    const QByteArray pdf = Printing().ReportPdf(document);
    if (pdf.isEmpty())
        Fail(path, QStringLiteral("the PDF cannot be written"));
    SaveFileBytes(pdf, path);
}

void SaveReportText(const QTextDocument& document, const QString& path)
{
    SaveFileBytes(ReportText(document), path);
}

void SaveFileBytes(const QByteArray& bytes, const QString& path)
{
    QSaveFile file(path);
    Open(file);
    WriteAll(file, bytes);
    Commit(file);
}

}  // namespace services
