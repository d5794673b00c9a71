#pragma once

#include <string>

#include <QString>

#include <windows.h>

namespace services {

// One print job on the spooler, on a printer's device context: started with
// the document's name, its pages started and ended one by one, and finished.
// Every call's result is checked and its error read at once: a call that
// fails throws PrintError with the system's reason, and the job is aborted,
// so the spooler holds either the whole job or nothing of it. A job neither
// finished nor failed (an exception between pages) is aborted too.
// The document's name and its description live as long as the job: the
// system may read them again after the job was started.
class SpoolerJob {
public:
    SpoolerJob(HDC dc, const QString& documentName);
    ~SpoolerJob();
    SpoolerJob(const SpoolerJob&) = delete;
    SpoolerJob& operator=(const SpoolerJob&) = delete;

    void StartPage();
    void EndPage();
    // Hands the whole job to the spooler.
    void Finish();

private:
    // Aborts the job and throws the reason of the call that just failed.
    [[noreturn]] void Fail(DWORD error);

    HDC dc_;
    std::wstring documentName_;
    DOCINFOW document_{};
    bool open_ = false;
};

}  // namespace services
