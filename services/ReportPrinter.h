#pragma once

#include <stdexcept>

class QTextDocument;

namespace services {

// A printing failure; its message is what the error box shows.
class PrintError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Prints the document on the system's default printer with its default
// settings, without a dialog, as a job named "Расчет", laid out over the
// printer's whole printable area. Throws PrintError when it cannot.
void PrintReport(const QTextDocument& document);

}  // namespace services
