/*
 * Runs one GDI print job from StartDocW to EndDoc, with open_ telling the destructor whether an
 * abort is still due. Pages are started and ended in pairs before Finish.
 */
#include "SpoolerJob.h"

#include "PrintError.h"

namespace services {

namespace {

// The system's text for an error; the spooler does not always give one.
std::string SpoolerReason(DWORD error)
{
    if (error == ERROR_SUCCESS)
        return "the spooler did not take the job";
    return qt_error_string(int(error)).toStdString();
}

}  // namespace

SpoolerJob::SpoolerJob(HDC dc, const QString& documentName)
    : dc_(dc), documentName_(documentName.toStdWString())
{
    document_.cbSize = sizeof document_;
    document_.lpszDocName = documentName_.c_str();
    // Cleared so that an error left by an earlier call is not reported as this one's.
    SetLastError(ERROR_SUCCESS);
    // A throw here skips the destructor, so no abort follows for a job that never started.
    if (StartDocW(dc_, &document_) <= 0)
        throw PrintingFailed(SpoolerReason(GetLastError()));
    open_ = true;
}

SpoolerJob::~SpoolerJob()
{
    if (open_)
        AbortDoc(dc_);
}

void SpoolerJob::StartPage()
{
    SetLastError(ERROR_SUCCESS);
    if (::StartPage(dc_) <= 0)
        Fail(GetLastError());
}

void SpoolerJob::EndPage()
{
    SetLastError(ERROR_SUCCESS);
    if (::EndPage(dc_) <= 0)
        Fail(GetLastError());
}

void SpoolerJob::Finish()
{
    SetLastError(ERROR_SUCCESS);
    if (EndDoc(dc_) <= 0)
        Fail(GetLastError());
    open_ = false;
}

void SpoolerJob::Fail(DWORD error)
{
    AbortDoc(dc_);
    // Cleared before the throw, so unwinding does not abort the job twice.
    open_ = false;
    throw PrintingFailed(SpoolerReason(error));
}

}  // namespace services
