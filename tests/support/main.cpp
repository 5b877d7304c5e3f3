/*
 * Runs the tests on Qt's offscreen platform with software rendering, chosen here before any
 * application or window exists.
 */
#include <QGuiApplication>
#include <QQuickWindow>
#include <gmock/gmock.h>

int main(int argc, char* argv[]) {
    testing::InitGoogleMock(&argc, argv);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    const QGuiApplication qt(argc, argv);
    return RUN_ALL_TESTS();
}
