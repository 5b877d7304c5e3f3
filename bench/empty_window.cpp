// What the game is measured against: a Qt Quick window of the same size, with the same renderer,
// and nothing in it.

#include "app/graphics.h"

#include <QGuiApplication>
#include <QQuickView>

int main(int argc, char* argv[]) {
    chooseRenderer();
    const QGuiApplication qt(argc, argv);
    QQuickView window(QUrl::fromLocalFile(EMPTY_SCENE));
    window.show();
    return QGuiApplication::exec();
}
