#include "PrintQueueJob.h"

#include <memory>
#include <string>

#include <QIODevice>
#include <QString>

#include <cups/cups.h>

#include "PrintError.h"

namespace services {

namespace {

// Large enough that a report of many pages goes in a few writes.
constexpr qint64 ChunkSize = 64 * 1024;

struct IppDeleter {
    void operator()(ipp_t* message) const { ippDelete(message); }
};
using IppMessage = std::unique_ptr<ipp_t, IppDeleter>;

struct DestinationDeleter {
    void operator()(cups_dest_t* destination) const { cupsFreeDests(1, destination); }
};
using Destination = std::unique_ptr<cups_dest_t, DestinationDeleter>;

std::string LastServerError()
{
    const char* text = cupsLastErrorString();
    return text && *text ? text : "no answer from the print server";
}

// The reason a queue's administrator gave for refusing jobs ("cupsreject -r
// REASON"), or nothing.
std::string PrinterStateMessage(const QByteArray& queue)
{
    char uri[HTTP_MAX_URI];
    httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost", ippPort(),
                     "/printers/%s", queue.constData());
    ipp_t* request = ippNewRequest(IPP_OP_GET_PRINTER_ATTRIBUTES);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", nullptr,
                 "printer-state-message");
    const IppMessage response(cupsDoRequest(CUPS_HTTP_DEFAULT, request, "/"));
    ipp_attribute_t* message =
        ippFindAttribute(response.get(), "printer-state-message", IPP_TAG_TEXT);
    const char* text = message ? ippGetString(message, 0, nullptr) : nullptr;
    return text ? text : "";
}

// Why the server refused the last request: for a queue that does not take
// jobs, the reason given for it rather than the server's general text.
std::string RefusalReason(const QByteArray& queue)
{
    const std::string error = LastServerError();
    if (cupsLastError() == IPP_STATUS_ERROR_NOT_ACCEPTING_JOBS) {
        const std::string reason = PrinterStateMessage(queue);
        if (!reason.empty())
            return reason;
    }
    return error;
}

[[noreturn]] void FailWith(const std::string& reason)
{
    throw PrintingFailed(reason);
}

bool Succeeded(ipp_status_t status)
{
    return status < IPP_STATUS_REDIRECTION_OTHER_SITE;
}

// Waits this long for the server to take a connection.
constexpr int ConnectTimeoutMs = 30000;

// The library's reason for a failed connection is often a stand-in ("Host is
// down" for a missing socket), so the server's address is what is reported.
http_t* Connect()
{
    http_t* connection = httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC,
                                      cupsEncryption(), 1, ConnectTimeoutMs, nullptr);
    if (!connection)
        FailWith(std::string("the print server ") + cupsServer() + " cannot be reached");
    return connection;
}

struct Options {
    int count = 0;
    cups_option_t* list = nullptr;

    Options() = default;
    Options(const Options&) = delete;
    Options& operator=(const Options&) = delete;
    ~Options() { cupsFreeOptions(count, list); }

    void AddUnlessSet(const char* name, const char* value)
    {
        if (!cupsGetOption(name, count, list))
            count = cupsAddOption(name, value, count, &list);
    }
};

}  // namespace

void PrintQueueJob::ConnectionCloser::operator()(http_t* connection) const
{
    httpClose(connection);
}

PrintQueueJob::PrintQueueJob(const QString& destination, const QString& title,
                             const JobOptions& options)
    : queue_(destination.section(u'/', 0, 0).toUtf8())
    , server_(Connect())
{
    const QByteArray instance = destination.section(u'/', 1).toUtf8();
    const Destination found(cupsGetNamedDest(server_.get(), queue_.constData(),
                                             instance.isEmpty() ? nullptr : instance.constData()));
    if (!found)
        Fail();
    // The given options first, then the destination's defaults for the rest.
    Options jobOptions;
    for (const auto& [name, value] : options)
        jobOptions.AddUnlessSet(name.constData(), value.constData());
    for (int index = 0; index < found->num_options; ++index)
        jobOptions.AddUnlessSet(found->options[index].name, found->options[index].value);
    id_ = cupsCreateJob(server_.get(), queue_.constData(), title.toUtf8().constData(),
                        jobOptions.count, jobOptions.list);
    if (id_ == 0)
        Fail();
}

PrintQueueJob::~PrintQueueJob()
{
    if (id_ == 0 || closed_)
        return;
    // Closing the connection first ends a document request in mid-transfer,
    // which the server then drops; the job itself is cancelled over the
    // library's own connection.
    server_.reset();
    cupsCancelJob2(CUPS_HTTP_DEFAULT, queue_.constData(), id_, 0);
}

void PrintQueueJob::SendPdf(QIODevice& pdf)
{
    if (cupsStartDocument(server_.get(), queue_.constData(), id_, nullptr, CUPS_FORMAT_PDF, 1)
        != HTTP_STATUS_CONTINUE)
        Fail();
    while (!pdf.atEnd()) {
        const QByteArray chunk = pdf.read(ChunkSize);
        if (chunk.isEmpty())
            FailWith("the document cannot be read (" + pdf.errorString().toStdString() + ")");
        const http_status_t status =
            cupsWriteRequestData(server_.get(), chunk.constData(), size_t(chunk.size()));
        if (status != HTTP_STATUS_CONTINUE) {
            // The server may have answered the broken-off request with its
            // reason; without one, the transfer's own status tells.
            if (!Succeeded(cupsFinishDocument(server_.get(), queue_.constData())))
                Fail();
            FailWith(httpStatus(status));
        }
    }
    if (!Succeeded(cupsFinishDocument(server_.get(), queue_.constData())))
        Fail();
    closed_ = true;
}

void PrintQueueJob::Fail() const
{
    FailWith(RefusalReason(queue_));
}

}  // namespace services
