#pragma once

#include "framework/context/pub.h"
#include "framework/ui/dialogs/frmteplo.h"
#include "practice/import/import_rules.h"

namespace zepir {

/// False once an import has run to its end.
inline constexpr Public<bool> llByloStorno{"llByloStorno"};

/// The progress window of the import: all loaders of the edition, in one transaction.
class frmPrevod_1 : public frmteplo {
public:
    /// What the wizard hands over when it opens the window by its name.
    struct Parameters {
        Edition cTyp = Edition::Voltis;
        QString cFile;
        bool lVycistit = false;
        /// Gets "TABULKA.pole" of the fields that could not take some old value.
        QStringList* unheld = nullptr;
        /// Gets what was read, taken and left out, and what was repaired.
        QStringList* report = nullptr;
        /// Gets the file and the reason of a failed run.
        QString* failure = nullptr;
    };

    explicit frmPrevod_1(const Parameters& parameters);

protected:
    void Vypocet() override;

private:
    Parameters parameters_;
};

} // namespace zepir
