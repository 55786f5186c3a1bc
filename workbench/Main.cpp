/*
 * Loads the module library, builds the workbench window, then either writes the snapshots and
 * turns their result into the exit code, or runs the event loop.
 */
#include "host/core/System.h"
#include "workbench/Snapshots.h"
#include "workbench/Workbench.h"

#include <QApplication>
#include <QCommandLineParser>

#include <iostream>

int main(int argc, char** argv) {
    QApplication application(argc, argv);

    QCommandLineParser parser;
    parser.setApplicationDescription("Shows the RenderingMaterialUI module at work on sample materials.");
    const QCommandLineOption snapshots("snapshots", "Write a PNG of each editor into <dir> and exit.", "dir");
    const QCommandLineOption module("module", "The library to load.", "file",
                                    QApplication::applicationDirPath() + "/libRenderingMaterialUI.so");
    parser.addHelpOption();
    parser.addOptions({snapshots, module});
    // Ends the program by itself after --help or an unknown option, so the lines below see valid
    // arguments.
    parser.process(application);

    if (const auto failure = VYRLoadLibrary(parser.value(module).toStdString())) {
        std::cerr << "workbench: the module could not be loaded. " << *failure << '\n';
        return EXIT_FAILURE;
    }
    // Comes after the load, as the constructor already creates objects by class name.
    Workbench workbench;
    if (parser.isSet(snapshots))
        return WriteSnapshots(workbench, parser.value(snapshots)) ? EXIT_SUCCESS : EXIT_FAILURE;
    return QApplication::exec();
}
