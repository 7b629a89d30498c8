#include "framework/app/program.h"
#include "sibling/host/product.h"

int main(int argc, char** argv)
{
    const zepir::GuardedApplication application(argc, argv);
    return zepir::start(zepir::sibling::hostProduct(), QApplication::arguments().mid(1));
}
