#pragma once

#include <QString>

#include <vector>

namespace zepir {

class zumpa;

// What the application's configuration table says of the programs that have used the data source.

/// Whether the shared tables were upgraded for a version of the product: "2026.2", "2026.*" or "*.*".
bool dejverziapp(const zumpa& store, const QString& product, const QString& mask);
void ulozverziapp(zumpa& store, const QString& product, const QString& mark);
/// False when there was no such mark.
bool zrusverziapp(zumpa& store, const QString& product, const QString& mark);

/// The full version that was started last; "" for none.
QString dejverziapl(const zumpa& store, const QString& product);
void ulozverziapl(zumpa& store, const QString& product, const QString& version);

struct RegisteredProgram {
    QString jmeno;
    QString verze;
    QString cesta;
};

void regexe(zumpa& store, const RegisteredProgram& program);
/// The registered programs whose files still exist.
std::vector<RegisteredProgram> dejprogs(const zumpa& store);

} // namespace zepir
