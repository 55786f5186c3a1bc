// The reference for the workbench's start: a Qt window with the bare sphere, and nothing of the host.

#include "bench/bare/BareSphere.h"

#include <QApplication>
#include <QPainter>
#include <QWidget>

#include <iostream>

namespace {

class Window : public QWidget {
    void paintEvent(QPaintEvent*) override {
        QPainter(this).drawImage(0, 0, BareSphere().Draw(size()));
        std::cerr << "Drew a picture" << std::endl;
    }
};

} // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    Window window;
    window.resize(1280, 860);
    window.show();
    return QApplication::exec();
}
