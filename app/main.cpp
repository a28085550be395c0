// Program entry: the application, its title, the main window, the message loop.

#include "app/TMain.h"

#include <QApplication>
#include <QStringDecoder>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(vod::gui::TMain::ProgramCim());

    vod::gui::Inditas inditas;
    inditas.programKonyvtar = QCoreApplication::applicationDirPath().toStdString();
    for (int i = 1; i < argc; ++i) inditas.argumentumok.emplace_back(argv[i]);

    vod::gui::TMain ablak(std::move(inditas));
    // Another window or vodtool holds the folder: the window has said so and writes nothing.
    if (ablak.mappaFoglalt()) return 1;
    ablak.show();
    return app.exec();
}
