#include "app/graphics.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QQuickWindow>

void chooseRenderer() {
    // The web engine is loaded late, and crashes under either renderer unless this was set early.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);

    const bool hasGpu = QFileInfo::exists("/dev/dri") || QFileInfo::exists("/dev/nvidiactl");
    if (hasGpu || qEnvironmentVariableIsSet("QT_QUICK_BACKEND"))
        return;
    // Emulated OpenGL starts slower and takes three times the memory of the software renderer, so
    // it is not even loaded for the shared context. Qt remarks on that once, at launch.
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    qputenv("QT_XCB_GL_INTEGRATION", "none");
}
