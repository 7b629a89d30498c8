#pragma once

#include "practice/accounts/lifetimes.h"
#include "practice/accounts/tariff.h"
#include "tables/karta.h"
#include "tables/ucty.h"
#include "tables/uctyleky.h"
#include "tables/uctyvyk.h"

#include <QMap>

#include <array>
#include <functional>
#include <optional>
#include <vector>

namespace zepir {

using Patient = RecordOf<KARTA>;
using Account = RecordOf<UCTY>;

/// A procedure line as it is entered.
struct ProcedureEntry {
    int id = 0; ///< of the line that it changes; 0 adds one
    QDate vdat;
    QString vkod;
    int vpoc = 1;
    QString vodb; ///< empty for the account's
    QString vdia;
    QString lokalita;
    /// The questions of `toothQuestions` that the dentist has answered Yes to already, which are not asked again.
    QStringList confirmed = {};

    static ProcedureEntry of(const RecordOf<UCTYVYK>& line);
};

/// A line of a drug, a device or a dental product as it is entered.
struct DrugEntry {
    int id = 0; ///< of the line that it changes; 0 adds one
    QDate ldat;
    QString ltyp = "1";
    QString lkod;
    Decimal lmnoz = 1;
    QString lzvl;
    Decimal lcena; ///< counts only with `kApprovedPrice`
    QString ldia;
    QString lokalita;

    static DrugEntry of(const RecordOf<UCTYLEKY>& line);
};

inline constexpr char kClosedMark[] = "X";
inline constexpr std::array kOtherDiagnoses{UCTY::gcis1, UCTY::gcis2, UCTY::gcis3, UCTY::gcis4, UCTY::gcis5};
inline constexpr std::array kCompensations{UCTY::ntyp1, UCTY::ntyp2, UCTY::ntyp3};

/// Whether the patient is registered with the practice on that day, which may be the first or the last.
bool isRegistered(const Patient& patient, QDate day);
/// The same, from the card's dates of registration and of its end, read once by a caller that reads many cards.
bool isRegistered(QDate from, QDate to, QDate day);

bool isClosed(const Account& account);
/// The lowest and highest of these account numbers, where one question over the lines between them reads less than one
/// question for each account: numbers of digits alone and of one length, with few others among them.
std::optional<std::pair<QString, QString>> closeNumbers(const std::vector<QString>& numbers);
/// Refuses an account that is closed or another doctor's.
Status checkWritable(const Account& account);
Status checkCount(int count);
Status checkQuantity(Decimal quantity);
/// Refuses a procedure's tooth of another kind than its code is for. Every procedure line that the accounts store
/// passes this, whichever window or run wrote it.
Status checkToothKind(const QString& vkod, const QString& lokalita);
/// Refuses a dental product whose localisation fails the product's rule, in the dental practice. Every drug line that
/// the accounts store passes this, as the batch's check would stop the batch on it.
Status checkProductLocalisation(const Database& database, const QString& ltyp, const QString& lkod,
                                const QString& lokalita);
/// The codes that the practice adds by itself to a line of the code, for a patient born on `born`, on the line's day:
/// each area's code whose list for the patient's age on that day holds it.
QStringList addedCodes(const QString& vkod, QDate born, QDate day);
/// Leaves out the lines that another line added (`id_druhy`) when that line is not among them: a code added for a
/// line that is gone bills nothing.
void dropStrayAdditions(std::vector<RecordOf<UCTYVYK>>& lines);
/// The stored lines that another line of their account added and that line is gone.
std::vector<RecordOf<UCTYVYK>> strayAdditions(const Database& database);
/// Gives an account with a referring facility the voucher's date and specialty, where it lacks them.
void completeVoucher(Account& account);

/// The one way in which ambulatory accounts are written. Each call is one transaction that reads the account afresh,
/// so its totals and closing marks always agree with its lines, whatever other stations do.
/// An error without a text has already been shown to the user.
class Accounts {
public:
    explicit Accounts(Database database) : database_(database), tariff_(std::move(database)) {}

    const Tariff& tariff() const { return tariff_; }
    /// For a run that prices many lines and changes no code list meanwhile.
    void rememberTariff() { tariff_.remember(); }
    std::optional<Account> find(const QString& hciv) const;
    /// The account that care of that day goes on: the doctor's latest open one of that month with the patient's
    /// insurer.
    std::optional<Account> accountFor(const Patient& patient, QDate day) const;

    /// What a new account of the patient holds, but for its number.
    Account draft(const Patient& patient) const;
    /// Stores a draft under the next free number.
    Result<Account> open(Account draft);

    /// Prices a line and adds or changes it. A draft is opened with it, and only if the line is accepted.
    /// Returns the account as it then stands.
    Result<Account> write(const Account& account, const ProcedureEntry& entry);
    Result<Account> write(const Account& account, const DrugEntry& entry);
    Status remove(const RecordOf<UCTYVYK>& line);
    Status remove(const RecordOf<UCTYLEKY>& line);
    /// Whether the entry repeats its procedure for the account's patient beyond the limit of the code.
    std::optional<LifetimeBreach> lifetimeBreach(const Account& account, const ProcedureEntry& entry) const;

    /// The first thing wrong in the fields of a header that a user can edit.
    Status checkHeader(const Account& account) const;
    /// Stores the fields that were set in `account` since it was read.
    Status changeHeader(const Account& account);
    /// Refuses a header dated in an earlier month than one of its stored lines, which no batch could take whole.
    Status checkLineDates(const Account& account) const;
    /// Removes an open account with its lines.
    Status remove(const Account& account);

    /// Closes or reopens the doctor's own account.
    Status setClosed(const QString& hciv, bool closed);
    /// The doctor's closed accounts dated in the period, of one insurer unless that is empty.
    std::vector<Account> toReopen(QDate from, QDate to, const QString& insurer) const;
    /// Reopens those, and counts them.
    Result<int> reopen(QDate from, QDate to, const QString& insurer);
    /// Deletes the closed accounts dated up to that day, and every line left without an account. Counts the accounts.
    /// It runs in portions of whole accounts; the day is kept in the settings until the job is done, so that
    /// `finishRemoval` completes a removal that was cut short.
    Result<int> removeSubmitted(QDate upTo);
    /// Completes the removal that was asked for and cut short, if any; counts the accounts it removed.
    Result<int> finishRemoval();
    /// Gives the doctor's open accounts, by date, the next numbers of the series; their lines follow, and each keeps
    /// its former number in `puvhciv`. Counts the accounts; one that another station holds stops them all.
    Result<int> renumberOpen();
    /// Moves the procedure lines of another specialty than their open account's to a new account of that specialty,
    /// one per specialty, which keeps the former account's number in `puvhciv`. Counts the new accounts.
    Result<int> splitBySpecialty();

    // Steps for a caller that has a transaction of its own; it stores `account` afterwards.

    /// Completes a header that was `before`: its workplace number, its voucher, and its lines when the insurer or the
    /// specialty has changed. Throws `Failure`.
    void followHeader(Account& account, const Account& before) const;
    /// Sets the totals to the sums of the lines.
    void resum(Account& account) const;
    /// Gives the account and its lines the closing mark, or takes it away.
    void mark(Account& account, bool closed) const;
    /// Stores a new account that has its number and id already, or reads an open one again. Throws `Failure` when
    /// it cannot take lines.
    Account take(const Account& account) const;
    /// Appends lines priced elsewhere, each refused as a written one is (`Failure`), and one more line of the handing
    /// over of a dental product on `handedOver` unless it is empty, and sums the account up.
    void addLines(Account& account, const std::vector<Record>& lines, QDate handedOver = {}) const;
    /// The lines that the practice adds by itself to a new procedure line of the account, priced, without their ids. A
    /// code that cannot be priced is left out, and `faults` says why. A stored added line names its line's `id` in
    /// `id_druhy`, and follows that line through an edit and a delete.
    std::vector<RecordOf<UCTYVYK>> addedLines(const Account& account, const RecordOf<UCTYVYK>& line,
                                              QStringList& faults) const;
    /// Prices a stored line anew; an error leaves it as it is.
    Status reprice(RecordOf<UCTYVYK>& line, const QString& insurer) const;
    Status reprice(RecordOf<UCTYLEKY>& line, const QString& insurer) const;

private:
    RowsOf<UCTY> closedOwn(QDate from, QDate to, const QString& insurer) const;
    Status removeOrphanLines();
    /// What marks a row of the table deleted.
    Record deletionMark(const QString& table) const;
    using Change = std::function<void(Account&)>;

    Result<Account> change(Account account, const Change& work);
    Account writable(const QString& hciv) const;
    template <class Lines>
    RecordOf<Lines> lineFor(const Account& account, int id) const;
    template <class Lines>
    Status removeLine(const RecordOf<Lines>& line);
    void store(const Record& line) const;
    void addHandingOver(const Account& account, QDate day) const;
    /// Refuses a line dated after the working day or before the patient's birth.
    Status checkLineDay(const Account& account, QDate day) const;
    /// Makes the lines that `line` added follow its day, specialty, diagnosis and tooth; where its code is new, the
    /// added codes become those of the new code.
    void followAdditions(const Account& account, const RecordOf<UCTYVYK>& line, bool recoded) const;
    /// The tooth of a line that adds `code`, where the added code takes one.
    QString addedTooth(const QString& code, const QString& lokalita) const;
    /// Asks what `toothQuestions` finds for a line that is new or names another code, day or tooth. False for a No.
    bool confirmTooth(const Account& account, const ProcedureEntry& entry) const;

    std::vector<Account> ownOpen() const;
    /// Moves the lines of a table that `belongs` picks to another account.
    void moveLines(const QString& table, const QString& from, const QString& to,
                   const std::function<bool(const Record&)>& belongs) const;

    Database database_;
    Tariff tariff_;
};

/// For each of the accounts that a batch bills, by its number, a line that says which batch and whether it has been
/// handed over. The billing, which reads the batches, provides it, so that an account is not opened again unasked.
using BilledClaims = std::function<Result<QMap<QString, QString>>(const Database&, const std::vector<Account>&)>;
void setBilledClaims(BilledClaims reader);
/// Nothing while no billing provides it.
Result<QMap<QString, QString>> billedClaims(const Database& database, const std::vector<Account>& accounts);

/// Which original batch bills a line of irregular care or a trip (`trip`), as the line stands or stood before a
/// correction, or nothing. The billing provides it, so that a billed line is not corrected unasked.
using BilledCare = std::function<Result<QString>(const Database&, const Record& line, bool trip)>;
void setBilledCare(BilledCare reader);
/// Nothing while no billing provides it.
Result<QString> billedCare(const Database& database, const Record& line, bool trip);

} // namespace zepir
