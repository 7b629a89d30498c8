#pragma once

#include "framework/context/pub.h"
#include "framework/ui/dialogs/frmteplo.h"
#include "practice/import/import_rules.h"

namespace zepir {

/// False once an import has run to its end.
inline constexpr Public<bool> llByloStorno{"llByloStorno"};

/// The progress window of the import: all loaders of the edition, in one transaction.
class Prevod_1 : public frmteplo {
public:
    Prevod_1(Edition cTyp, const QString& cFile, bool lVycistit);

    /// "TABULKA.pole" of the fields that could not take some old value.
    const QStringList& unheld() const { return unheld_; }

protected:
    void Vypocet() override;

private:
    Edition cTyp_;
    QString cFile_;
    bool lVycistit_;
    QStringList unheld_;
};

} // namespace zepir
