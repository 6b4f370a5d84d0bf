// SPDX-License-Identifier: MIT
// The third peer of the start-up benchmark: the empty window of
// startup_minimal with one text label on it, the caption of a field in
// the place of the first field's caption. Drawing any text loads the font
// configuration, the font database, a font file and its shaper, which the
// empty window never does; this window is the floor for a window with
// captions. Its one argument is the window colour ("#rrggbb").
#include <QApplication>
#include <QColor>
#include <QLabel>
#include <QPalette>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle("labelled");
    if (argc > 1) {
        QPalette palette = window.palette();
        palette.setColor(QPalette::Window, QColor(QString::fromLatin1(argv[1])));
        window.setPalette(palette);
    }
    window.setGeometry(0, 0, 437, 403);
    QLabel label(QString::fromUtf8("Сумма платежа"), &window);
    label.move(30, 10);
    window.show();
    return app.exec();
}
