#include "app/application.h"
#include "app/graphics.h"

#include <QGuiApplication>

int main(int argc, char* argv[]) {
    qSetMessagePattern("%{type}: %{message}");
    chooseRenderer();
    const QGuiApplication qt(argc, argv);
    const Application game;
    return QGuiApplication::exec();
}
