#include "framework/calc/screen_info.h"

#include "framework/context/msg.h"

#include <QGuiApplication>
#include <QScreen>

namespace zepir {

QString monitorCapabilities()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return "Není k dispozici žádná obrazovka.";
    const QSizeF millimetres = screen->physicalSize();
    const QSize pixels = screen->size();
    const QStringList lines{
        "DRIVERVERSION: " + QString(qVersion()),
        "TECHNOLOGY: 1 (raster display)",
        "HORZSIZE: " + QString::number(qRound(millimetres.width())) + " mm",
        "VERTSIZE: " + QString::number(qRound(millimetres.height())) + " mm",
        "HORZRES: " + QString::number(pixels.width()) + " px",
        "VERTRES: " + QString::number(pixels.height()) + " px",
        "LOGPIXELSX: " + QString::number(qRound(screen->logicalDotsPerInchX())),
        "LOGPIXELSY: " + QString::number(qRound(screen->logicalDotsPerInchY())),
        "BITSPIXEL: " + QString::number(screen->depth()),
    };
    return lines.join('\n');
}

void _show_monitor_params()
{
    msg::info(monitorCapabilities(), "monitor capabilities");
}

} // namespace zepir
