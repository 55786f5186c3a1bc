#pragma once

#include "host/core/Math.h"

#include <QVector3D>

// Only the host's sources include this file.

inline QVector3D ToQt(const VYRMathVector& v) { return QVector3D(v.x, v.y, v.z); }
inline VYRMathVector FromQt(const QVector3D& v) { return {v.x(), v.y(), v.z()}; }
