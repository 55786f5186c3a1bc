/*
 * Measures programs from outside, by starting them as processes of their own and reading their
 * trace until it reports a picture. A Started object spans one run: its constructor blocks until
 * that report, and its destructor ends the process. The figures for starting time and memory are
 * both built on it.
 */
#include "bench/Figure.h"
#include "bench/Session.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QThread>

namespace {

/// A program beside the benchmark, running until its first picture has been drawn.
class Started : public QProcess {
public:
    explicit Started(const char* program) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("VYR_TRACE", "Renderer");
        setProcessEnvironment(environment);
        setReadChannel(StandardError);
        start(QCoreApplication::applicationDirPath() + '/' + program);
        // The output is gathered, because the words may arrive split between two reads.
        for (QByteArray output; !output.contains("Drew a picture"); output += readAll())
            if (!waitForReadyRead())
                throw std::runtime_error(std::string(program) + " drew nothing");
    }
    ~Started() override {
        kill();
        // Waits for the end, so that one run does not overlap the next.
        waitForFinished();
    }
};

Measurement TimeToFirstPicture(const char* program) {
    return [program] {
        std::array<double, 9> times{};
        for (double& time : times) {
            QElapsedTimer timer;
            timer.start();
            const Started process(program);
            time = timer.nsecsElapsed() / 1e6;
        }
        std::ranges::sort(times);
        // The median, the fifth of nine sorted times, which a single slow start hardly shifts.
        return times[times.size() / 2];
    };
}

double WorkbenchMemory() {
    const Started workbench("workbench");
    // By then every thumbnail is drawn too.
    QThread::sleep(5);
    return ResidentMegabytes(workbench.processId());
}

const bool kAdded = AddFigure({"workbench start to first picture", TimeToFirstPicture("workbench"),
                               TimeToFirstPicture("bare_window"), 2}) &&
                    AddFigure({"workbench resident memory", WorkbenchMemory, [] { return 250; }, 1, "MB"});

} // namespace
