#include "host/core/FileStamp.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QHash>
#include <QPointer>
#include <QThread>

struct VYRFileStamp::Watched {
    unsigned long long changes = 0;
    bool isWatched = false;
};

namespace {

/// Ends with the application, and watches for the application's thread only.
class Watcher : public QFileSystemWatcher {
public:
    static Watcher* Get() {
        static QPointer<Watcher> watcher;
        QCoreApplication* application = QCoreApplication::instance();
        if (!watcher && application && QThread::currentThread() == application->thread())
            watcher = new Watcher(application);
        return watcher && QThread::currentThread() == watcher->thread() ? watcher.get() : nullptr;
    }

    std::shared_ptr<VYRFileStamp::Watched> Watch(const QString& path) {
        if (m_files.size() >= m_sweepAt)
            Sweep();
        std::shared_ptr<VYRFileStamp::Watched>& watched = m_files[path];
        if (!watched)
            watched = std::make_shared<VYRFileStamp::Watched>();
        // Asking for a file that is not there would only have Qt complain.
        if (!watched->isWatched)
            watched->isWatched = QFileInfo::exists(path) && addPath(path);
        return watched;
    }

private:
    explicit Watcher(QObject* parent) : QFileSystemWatcher(parent) {
        // A file that is removed or replaced is no longer watched by the system; it is watched again when
        // it is next read.
        connect(this, &QFileSystemWatcher::fileChanged, this, [this](const QString& path) {
            if (const auto found = m_files.constFind(path); found != m_files.cend()) {
                ++found.value()->changes;
                found.value()->isWatched = false;
            }
            removePath(path);
        });
    }

    /// The system watches a limited number of files: those of which nobody keeps a stamp are let go.
    void Sweep() {
        for (auto file = m_files.begin(); file != m_files.end();)
            if (file.value().use_count() == 1) {
                if (file.value()->isWatched)
                    removePath(file.key());
                file = m_files.erase(file);
            } else {
                ++file;
            }
        m_sweepAt = std::max<qsizetype>(kLeastSwept, 2 * m_files.size());
    }

    static constexpr qsizetype kLeastSwept = 64;
    QHash<QString, std::shared_ptr<VYRFileStamp::Watched>> m_files;
    qsizetype m_sweepAt = kLeastSwept;
};

} // namespace

VYRFileStamp::VYRFileStamp(const VYRUnicodeString& path) {
    if (Watcher* watcher = path.empty() ? nullptr : Watcher::Get()) {
        m_watched = watcher->Watch(QString::fromStdString(path));
        m_changes = m_watched->changes;
    }
}

bool VYRFileStamp::IsUnchanged() const {
    return m_watched && m_watched->isWatched && m_watched->changes == m_changes;
}
