#pragma once

#include "framework/ui/dialogs/dlgwiz.h"
#include "platform/core/decimal.h"
#include "platform/table/cursor.h"

#include <QString>

#include <array>

namespace zepir {
class Database;
class frmhlav;
} // namespace zepir

namespace zepir::sibling {

/// The VAT recapitulation's parts: rows 1 exempt, 2 the 0 % rate, 3 to 5 the lower, higher and third rate, 6 to 8
/// their earlier rates; columns base and VAT. Row i is element i - 1.
using VatParts = std::array<std::array<Decimal, 2>, 8>;
using VatCorrections = std::array<std::array<Decimal, 2>, 5>;

/// Where the rounding difference of a document's total goes: all of it into the base of the 0 % row. A cash register
/// passes its rounded total as `tnRozdil`, and the difference is that less the sum of rows 1 to 5. The other
/// parameters are the callers' and change nothing.
void halire(int tlZaokDPH, bool tlZaokRoz, Decimal tnSaz5, Decimal tnSaz22, Decimal tnSaz3, Decimal tnRozdil,
            const VatParts& taCast, VatCorrections& taKore, bool tlPokl, bool tlnepocdan, bool llZpetDan,
            const VatParts& taZakl, bool tlHotovost);

/// Shows where `halire` puts the rounding difference of a document: the user types the recapitulation's bases and VAT
/// and the difference, or as a cash register the rounded total, and sees the corrections.
class dlghalire : public dlgwiz {
public:
    dlghalire();

    VatParts taCast{};
    VatCorrections taKore{};
    Decimal tnRozdil;
    bool tlPokl = false;
};

/// The format of the firm's VAT id: true, or false with the reason in `lcmessage`.
bool is_dic_ok(const QString& dic, QString& lcmessage);

/// The e-mail address of the partner of the company id, as stored; "" when there is none.
QString dej_email(const Database& firm, const QString& ico);

/// The cash registers of the sales record: columns `kod`, `provozovna` and `pokladna`.
Cursor dej_eet_pref();
/// A row per cash desk; none when the firm has no table `POKLADNY`.
Cursor dej_eet_pokl(const Database& firm);
/// A row per register of the cash-desk product; none when the firm has no table `CISCASH`.
Cursor dej_eet_kasy(const Database& firm);

/// Tells the user when the template of that name is not shipped; always "".
QString dej_tiskovousablonu(const QString& name);

/// Posts again every document that the agenda lists under its filter, each in a transaction of its own, after the
/// user confirms; then names the documents that could not be posted. Nothing on a form without posting.
void hromadne_preuctovani(frmhlav& form);
/// Takes the posting off every document that the agenda lists under its filter, each in a transaction of its own,
/// after the user confirms: its journal entry goes, and with it what the entry brought to the totals.
void hromadne_oductovani(frmhlav& form);

} // namespace zepir::sibling
