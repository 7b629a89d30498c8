#include "framework/config/version_marks.h"

#include "framework/config/zumpa.h"

#include <QFileInfo>

namespace zepir {

namespace {

Rows marks(const zumpa& store, const QString& product)
{
    return store.rows({"VERZEAPP", product.trimmed()});
}

bool matches(const QString& mark, const QString& mask)
{
    const QString year = mask.section(u'.', 0, 0).trimmed();
    if (year == "*")
        return true;
    return mask.section(u'.', 1).trimmed() == "*" ? mark.startsWith(year) : mark == mask.trimmed();
}

} // namespace

bool dejverziapp(const zumpa& store, const QString& product, const QString& mask)
{
    const auto isWanted = [&](const Record& row) { return matches(row.get<QString>("hodn_chr").trimmed(), mask); };
    return marks(store, product).where(isWanted).exists();
}

void ulozverziapp(zumpa& store, const QString& product, const QString& mark)
{
    store.atomically([&] {
        if (!marks(store, product).matching("hodn_chr", mark).exists())
            store.add({"VERZEAPP", product.trimmed()}, [&](Record& row) { row.set("hodn_chr", mark); });
    });
}

bool zrusverziapp(zumpa& store, const QString& product, const QString& mark)
{
    return zumpa::remove(marks(store, product).matching("hodn_chr", mark)) > 0;
}

QString dejverziapl(const zumpa& store, const QString& product)
{
    return store.read<QString>({"VERZEAPL", product}, "hodn_chr");
}

void ulozverziapl(zumpa& store, const QString& product, const QString& version)
{
    store.write({"VERZEAPL", product}, "hodn_chr", version);
}

void regexe(zumpa& store, const RegisteredProgram& program)
{
    store.write({"EXE", program.jmeno, program.verze}, "hodn_chr", program.cesta);
}

std::vector<RegisteredProgram> dejprogs(const zumpa& store)
{
    std::vector<RegisteredProgram> programs;
    for (const Record& row : store.rows({"EXE"})) {
        const auto path = row.get<QString>("hodn_chr");
        if (QFileInfo::exists(path))
            programs.push_back({row.get<QString>("nazev1"), row.get<QString>("nazev2"), path});
    }
    return programs;
}

} // namespace zepir
