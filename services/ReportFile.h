#pragma once

#include <stdexcept>

class QByteArray;
class QString;
class QTextDocument;

namespace services {

// A report file that could not be written; its message, naming the file and
// the system's reason, is what the error box shows.
class SaveError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The message of a file that could not be written: its name and the reason.
QString SaveFailureText(const QString& path, const QString& reason);

// The file at path appears whole or not at all: it is written beside its
// place under a temporary name and renamed over it only once complete. An
// existing file there is replaced only then. Each throws SaveError.

// The pages printing produces, as a PDF titled with the print job's name.
// Throws PrintError when the printing module cannot be loaded.
void SaveReportPdf(const QTextDocument& document, const QString& path);

// The report's lines in UTF-8, each ended by a line feed.
void SaveReportText(const QTextDocument& document, const QString& path);

// The bytes as they are.
void SaveFileBytes(const QByteArray& bytes, const QString& path);

}  // namespace services
