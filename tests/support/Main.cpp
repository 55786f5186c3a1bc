#include "host/core/System.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    // Off screen, tests that run side by side do not take the focus or the mouse from one another.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_LOGGING_RULES", "default.warning=false");
    qputenv("VYRGraphicPath", VYRGetDataPath("graphics").c_str());
    QApplication application(argc, argv);

    return RUN_ALL_TESTS();
}
