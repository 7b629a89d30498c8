#include "framework/app/program.h"
#include "practice/menu/product.h"

int main(int argc, char** argv)
{
    const zepir::GuardedApplication application(argc, argv);
    return zepir::start(zepir::practiceProduct(), QApplication::arguments().mid(1));
}
