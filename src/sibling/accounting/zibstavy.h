#pragma once

#include "framework/ui/dialogs/colbugs.h"
#include "platform/core/decimal.h"
#include "platform/table/data_session.h"
#include "platform/table/database.h"

#include <QString>

#include <map>
#include <optional>

namespace zepir::sibling {

/// The keeper of the balances of the cash desks `POKLADNY`, the bank accounts `BANUCTY` and the cash of the
/// currencies `KURZY`, which the cash and bank documents change.
///
/// A call without writing tells the balance that the account would have with the document. A call with writing
/// locks the account's row, reads it as it is stored now and writes the new totals and balance; it keeps the lock
/// until `release()`, which the form calls when its save has ended, so that what another station saves to the same
/// account meanwhile waits and is not lost. While it holds the lock, every further call starts from the totals it
/// found, so that calling it again in the same edit still counts the document once.
class zibstavy {
public:
    /// `bankCurrency` is the currency of the bank document being edited: it decides which balance of a bank account
    /// is told.
    explicit zibstavy(const Database& firm, std::function<QString()> bankCurrency = {});
    ~zibstavy();
    zibstavy(const zibstavy&) = delete;
    zibstavy& operator=(const zibstavy&) = delete;

    /// "POKLADNY" or "BANUCTY"; the amounts in the firm's currency and in the account's own; the stored ones are 0
    /// and the stored operation and account empty for a new document.
    Decimal dej_stav(const QString& pcEvidence, const QString& pcUcet, const QString& pcOperace, Decimal pnNovDokladKcs,
                     Decimal pnPuvDokladKcs, bool plZapsat, Decimal pnNovDokladCastka = {},
                     Decimal pnPuvDokladCastka = {}, const QString& pcPuvPV = {}, const QString& pcPuvUcet = {});

    /// What a document brings to a desk or account: income and expense, in the firm's currency and in its own.
    struct Movement {
        Decimal prijem, vydej, prijemC, vydejC;
    };
    /// `dej_stav` for a document that brings income and expense at once, as a bank statement's lines do: the
    /// document as it is now and as it is stored, and the account it was stored on.
    Decimal dej_stav_pohyb(const QString& pcEvidence, const QString& pcUcet, const Movement& now,
                           const Movement& stored, bool plZapsat, const QString& pcPuvUcet = {});

    /// The older way, for cash desks ("POKLADNY") and currencies ("KURZY"): no changed operation or account.
    Decimal dej_stav_old(const QString& pcEvidence, const QString& pcUcet, const QString& pcOperace,
                         Decimal pnNovDokladKc, Decimal pnPuvDokladKc, bool plZapsat, Decimal pnNovValDokKc = {},
                         Decimal pnPuvValDokKc = {});

    /// The balance of a cash desk or bank account as it is stored, in its own currency as `dej_stav` tells it;
    /// 0, and no word, for one that is not there.
    Decimal stav(const QString& pcEvidence, const QString& pcUcet);

    /// Whether the cash desk or bank account is there, asking nothing.
    bool has(const QString& pcEvidence, const QString& pcUcet);

    /// Ends the locks of the writes, once the save that they belong to has ended or been given up.
    void release();

    /// The writes that failed in the last call, to be shown after the save.
    colbugs oChyby;
    /// How long each of the retries of a refused lock waits.
    std::chrono::milliseconds retryWait{300};

private:
    /// The totals of one account: income and expense in the firm's currency and in the account's own.
    struct Totals {
        Decimal prijem, vydej, prijemC, vydejC;
    };
    struct Account {
        Cursor* table = nullptr;
        RecNo recno = 0;
    };

    Account find(const QString& table, const QString& codeField, const QString& code);
    /// The totals to start from: those found under this keeper's lock, else as stored now.
    Totals totals(const Account& account, const char* currencyIncome, const char* currencyExpense);
    /// Locks the row, with two retries; a refused lock is left in `oChyby`.
    bool lock(const Account& account, const QString& detail);
    Cursor& table(const QString& name);

    Database firm_;
    std::function<QString()> bankCurrency_;
    DataSession session_;
    /// The totals found when each locked row was locked, by table and row.
    std::map<std::pair<QString, RecNo>, Totals> locked_;
};

} // namespace zepir::sibling
