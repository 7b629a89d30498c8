#include "framework/app/program.h"
#include "platform/os/fonts.h"
#include "sibling/host/product.h"

// Begun with the static objects, so that it has their time as well as the toolkit's.
[[maybe_unused]] const bool fontsRead = (zepir::startReadingFonts(), true);

int main(int argc, char** argv)
{
    const zepir::GuardedApplication application(argc, argv);
    return zepir::start(zepir::sibling::hostProduct(), QApplication::arguments().mid(1));
}
