#include "app/graphics.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QQuickWindow>

void chooseRenderer() {
    // The web engine is loaded late, and asks for this to have been set early.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);

    const bool hasGpu = QFileInfo::exists("/dev/dri") || QFileInfo::exists("/dev/nvidiactl");
    if (hasGpu || qEnvironmentVariableIsSet("QT_QUICK_BACKEND"))
        return;
    // Emulated OpenGL starts slower and takes three times the memory of the software renderer.
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    qputenv("QT_XCB_GL_INTEGRATION", "none");
}
