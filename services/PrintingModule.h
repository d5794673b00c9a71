#pragma once

#include <QString>

namespace services {

class ReportPrinting;

// The module that holds the program's printing (libblockcalc-printing.so):
// loaded from its file the first time printing is asked for and kept for the
// rest of the program's life.
class PrintingModule {
public:
    explicit PrintingModule(QString path);

    // The module's printing. Throws PrintError, naming the module and the
    // loader's reason, when the file cannot be loaded or holds no printing;
    // the next call tries again.
    ReportPrinting& Printing();

    // The module of the running program: in the build as where the package
    // installs it, at the same place relative to the program's folder.
    static QString OfThisProgram();

private:
    QString path_;
    ReportPrinting* printing_ = nullptr;
};

}  // namespace services
