#include "framework/app/program.h"
#include "platform/os/fonts.h"
#include "practice/menu/product.h"

[[maybe_unused]] __attribute__((init_priority(101))) const zepir::FontReading fontReading;

int main(int argc, char** argv)
{
    const zepir::GuardedApplication application(argc, argv);
    return zepir::start(zepir::practiceProduct(), QApplication::arguments().mid(1));
}
