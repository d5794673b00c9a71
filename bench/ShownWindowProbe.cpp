// Put into a window program with LD_PRELOAD by bench/startup-bench.sh. Once
// the program's first window is exposed and painted, it prints the wall-clock
// time in microseconds, the processor time used so far (all threads, user and
// system) in microseconds and the peak resident set size so far in KiB
// ("TIME_US CPU_US PEAK_KIB"), then ends the program at once, so that nothing
// after the shown window counts.

#include <QCoreApplication>
#include <QEvent>
#include <QWindow>

#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>
#include <ctime>

namespace {

void ReportAndEnd()
{
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto microseconds = [](const timeval& time) {
        return static_cast<long long>(time.tv_sec) * 1000000 + time.tv_usec;
    };
    std::printf("%lld %lld %ld\n", static_cast<long long>(now.tv_sec) * 1000000 + now.tv_nsec / 1000,
                microseconds(usage.ru_utime) + microseconds(usage.ru_stime), usage.ru_maxrss);
    std::fflush(stdout);
    _exit(0);
}

class FirstExposure : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Expose || !watched->isWindowType()
            || !static_cast<QWindow*>(watched)->isExposed())
            return false;
        // The window handles its exposure here and now, painting its
        // widgets, so that the report comes after the first picture.
        watched->event(event);
        ReportAndEnd();
        return true;
    }
};

void WatchForFirstExposure()
{
    QCoreApplication::instance()->installEventFilter(new FirstExposure);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(WatchForFirstExposure)
