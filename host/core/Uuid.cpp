#include "host/core/Uuid.h"

#include <QUuid>

VYRUuid VYRUuid::Create() {
    return VYRUuid(QUuid::createUuid().toByteArray(QUuid::WithoutBraces).toStdString());
}
