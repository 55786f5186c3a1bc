#pragma once

#include <QDataStream>
#include <QStringList>

/// What passes between the host and its SVG reader, which is a program of its own: a drawing can nest
/// references until the stack overflows, or take for ever, and only a process can be left to that.
///
/// The reader takes a `Request` on its standard input. It answers with an `Answer` followed by rows of
/// premultiplied ARGB pixels, or fails with the reason on its standard error.
namespace imaging::svg {

struct Request {
    QString path;
    /// The groups to draw; all when empty.
    QStringList groups;
    qint32 dpi = 0;
};

/// The root, of depth 0, and every named group, in the file's order.
using Outline = QList<std::pair<qint32, QString>>;

struct Answer {
    qint32 width = 0, height = 0;
    /// Below the one asked for when the picture would have been too large.
    double dpi = 0;
    Outline outline;
};

inline QDataStream& operator<<(QDataStream& out, const Request& r) {
    return out << r.path << r.groups << r.dpi;
}
inline QDataStream& operator>>(QDataStream& in, Request& r) { return in >> r.path >> r.groups >> r.dpi; }
inline QDataStream& operator<<(QDataStream& out, const Answer& a) {
    return out << a.width << a.height << a.dpi << a.outline;
}
inline QDataStream& operator>>(QDataStream& in, Answer& a) {
    return in >> a.width >> a.height >> a.dpi >> a.outline;
}

} // namespace imaging::svg
