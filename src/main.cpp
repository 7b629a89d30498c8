#include "framework/app/program.h"
#include "framework/ui/browser/module.h"
#include "platform/os/fonts.h"
#include "practice/menu/product.h"

[[maybe_unused]] __attribute__((init_priority(101))) const zepir::FontReading fontReading;

int main(int argc, char** argv)
{
    const zepir::GuardedApplication application(argc, argv);
    // The web engine is linked into the program alone: its library carries standard classes without their type
    // information, which the sanitizers of the other programs, the tests among them, take for broken objects.
    zepir::Product product = zepir::practiceProduct();
    product.registerModules = [modules = product.registerModules] {
        modules();
        zepir::registerBrowser();
    };
    return zepir::start(product, QApplication::arguments().mid(1));
}
