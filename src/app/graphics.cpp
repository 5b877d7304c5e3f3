#include "app/graphics.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QQuickWindow>

void chooseRenderer() {
    const bool hasGpu = QFileInfo::exists("/dev/dri") || QFileInfo::exists("/dev/nvidiactl");
    if (hasGpu || qEnvironmentVariableIsSet("QT_QUICK_BACKEND")) {
        // The web engine is loaded late, and needs this to have been set early.
        QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
        return;
    }
    // Emulated OpenGL starts slower and takes three times the memory of the software renderer.
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    qputenv("QT_XCB_GL_INTEGRATION", "none");
}
