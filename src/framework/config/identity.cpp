#include "framework/config/identity.h"

#include "framework/config/zumpa.h"

#include <QRandomGenerator>

namespace zepir {

QString dejfirmu(const zumpa& store)
{
    return store.read<QString>({"FIRMA"}, "hodn_chr");
}

void ulozfirmu(zumpa& store, const QString& name)
{
    store.write({"FIRMA"}, "hodn_chr", name);
}

QString dejlogo(const zumpa& store)
{
    return store.read<QString>({"LOGO"}, "hodn_chr");
}

void ulozlogo(zumpa& store, const QString& file)
{
    store.write({"LOGO"}, "hodn_chr", file);
}

QString dejpoznamku(const zumpa& store)
{
    return store.read<QString>({"POZNAMKA"}, "hodn_chr");
}

void ulozpoznamku(zumpa& store, const QString& note)
{
    store.write({"POZNAMKA"}, "hodn_chr", note);
}

int dejvariantu(const zumpa& store)
{
    return store.read<int>({"VARIANTA"}, "hodn_int");
}

void ulozvariantu(zumpa& store, int variant)
{
    store.write({"VARIANTA"}, "hodn_int", variant);
}

int dejzpracrok(const zumpa& store)
{
    return store.read<int>({"ZPRACROK"}, "hodn_int");
}

void ulozzpracrok(zumpa& store, int year)
{
    store.write({"ZPRACROK"}, "hodn_int", year);
}

QString dejverzidat(const zumpa& store)
{
    return store.read<QString>({"VERZEDAT"}, "hodn_chr");
}

void ulozverzidat(zumpa& store, const QString& version)
{
    store.write({"VERZEDAT"}, "hodn_chr", version);
}

QString practiceStamp(const zumpa& store)
{
    return store.read<QString>({"RAZITKO"}, "hodn_chr").trimmed();
}

QString givePracticeStamp(zumpa& store)
{
    QString stamp = practiceStamp(store);
    if (stamp.isEmpty()) {
        auto* random = QRandomGenerator::system();
        stamp = QString::number(random->generate64(), 36) + QString::number(random->generate64(), 36);
        store.write({"RAZITKO"}, "hodn_chr", stamp);
    }
    return stamp;
}

QDate dejvalid(const zumpa& store)
{
    return store.read<QDate>({"VALID"}, "hodn_dat");
}

void ulozvalid(zumpa& store, QDate day)
{
    store.write({"VALID"}, "hodn_dat", day);
}

} // namespace zepir
