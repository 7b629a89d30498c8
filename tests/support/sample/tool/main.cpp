#include "support/sample/sample.h"

#include <QCoreApplication>
#include <QDir>

#include <iostream>

int main(int argc, char** argv)
{
    const QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    const int patients = arguments.value(2, "200").toInt();
    if (arguments.size() < 2 || arguments.size() > 3 || patients < 1) {
        std::cerr << "Usage: scripts/sample FOLDER [PATIENTS]\n";
        return 2;
    }

    try {
        const QDir folder(arguments[1] + "/DATA1");
        folder.mkpath(".");
        zepir::createSample(folder.filePath("zepir.dbc"), zepir::SampleSize::of(patients));
    } catch (const zepir::Failure& failure) {
        std::cerr << failure.what() << '\n';
        return 1;
    }
    return 0;
}
