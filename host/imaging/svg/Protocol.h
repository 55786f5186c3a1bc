#pragma once

#include "host/imaging/Readers.h"

#include <QDataStream>
#include <QStringList>

#include <array>

/// What passes between the host and its SVG reader, which is a program of its own: a drawing can nest
/// references until the stack overflows, or take for ever, and only a process can be left to that.
///
/// The reader takes a `Request` on its standard input. It answers with an `Answer` followed by rows of
/// premultiplied ARGB pixels, or fails with one of `kReasons` on the last line of its standard error,
/// after whatever its libraries wrote there.
namespace imaging::svg {

inline constexpr const char* kFileTooLarge = "the file is absurdly large";
inline constexpr const char* kMayNotBeRead = "it may not be read";
inline constexpr const char* kCannotBeOpened = "it cannot be opened";
inline constexpr const char* kNotSvg = "it is not an SVG drawing";
inline constexpr const char* kCannotBeDrawn = "it cannot be drawn";
inline constexpr const char* kNeedsMoreMemory = "it needs more memory than the reader may take";
inline constexpr const char* kExpandsTooFar = "its entities expand too far";
inline constexpr const char* kUsesOtherFile = "it uses entities defined in another file, which is not read";
inline constexpr const char* kTextTooLarge = "its text is too large to draw";
inline constexpr const char* kRefersTooOften = "it refers to its own elements too many times";
inline constexpr const char* kNestsTooDeep = "its elements nest too deep";

/// Why the reader gives no picture, in the user's words: the host shows no other text of it.
inline constexpr std::array kReasons = {kFileTooLarge,  kMayNotBeRead,     kCannotBeOpened, kNotSvg,
                                        kDamaged,       kUnreasonableSize, kNestsTooDeep,   kExpandsTooFar,
                                        kUsesOtherFile, kTextTooLarge,     kRefersTooOften, kNeedsMoreMemory,
                                        kCannotBeDrawn};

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
