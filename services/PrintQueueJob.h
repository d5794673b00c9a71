#pragma once

#include <memory>
#include <utility>
#include <vector>

#include <QByteArray>

#include <cups/http.h>

class QIODevice;
class QString;

namespace services {

// One job on a queue of the print server (the one the environment names,
// CUPS_SERVER, else the system's): created, given one PDF document, closed.
// Every step checks the server's answer; a refusal, an unreachable server or
// a broken-off transfer throws PrintError with the reason, and a job left
// unfinished is cancelled, so that nothing half-sent is printed.
class PrintQueueJob {
public:
    // Option names and values, such as {"media", "A4"}.
    using JobOptions = std::vector<std::pair<QByteArray, QByteArray>>;

    // Creates the job on `destination` ("queue" or "queue/instance") with
    // `options` and, for everything they leave open, the destination's
    // default options.
    PrintQueueJob(const QString& destination, const QString& title,
                  const JobOptions& options = {});
    ~PrintQueueJob();
    PrintQueueJob(const PrintQueueJob&) = delete;
    PrintQueueJob& operator=(const PrintQueueJob&) = delete;

    // Sends the rest of `pdf` as the job's only document and closes the job,
    // which the server then prints.
    void SendPdf(QIODevice& pdf);

private:
    [[noreturn]] void Fail() const;

    struct ConnectionCloser {
        void operator()(http_t* connection) const;
    };

    QByteArray queue_;
    // The job's own connection: closing it is the one way to break off a
    // document half sent.
    std::unique_ptr<http_t, ConnectionCloser> server_;
    int id_ = 0;
    bool closed_ = false;
};

}  // namespace services
