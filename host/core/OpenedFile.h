#pragma once

#include "host/core/RegularFile.h"

#include <QFile>

#include <unistd.h>

/// `file` opened on the regular file at `path` as `VYROpenRegularFile` opens it: never waiting, and never on
/// a FIFO or a device. False when it is not, and then `whyNot` says why in a user's words.
inline bool VYROpenRegularFile(QFile& file, const QString& path, std::string& whyNot,
                               QIODevice::OpenMode mode = QIODevice::ReadOnly) {
    const auto descriptor = VYROpenRegularFile(QFile::encodeName(path).toStdString(), whyNot);
    if (descriptor && !file.open(*descriptor, mode, QFileDevice::AutoCloseHandle)) {
        ::close(*descriptor);
        whyNot = "it cannot be opened: " + file.errorString().toStdString();
    }
    return file.isOpen();
}
