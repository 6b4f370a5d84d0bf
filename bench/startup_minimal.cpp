// SPDX-License-Identifier: MIT
// The peer of the start-up benchmark: the least a Qt Widgets program does
// to show one empty window of the main window's size at (0, 0), painted in
// the colour given as its one argument ("#rrggbb"), until it is closed.
#include <QApplication>
#include <QColor>
#include <QPalette>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle("minimal");
    if (argc > 1) {
        QPalette palette = window.palette();
        palette.setColor(QPalette::Window, QColor(QString::fromLatin1(argv[1])));
        window.setPalette(palette);
    }
    window.setGeometry(0, 0, 437, 403);
    window.show();
    return app.exec();
}
