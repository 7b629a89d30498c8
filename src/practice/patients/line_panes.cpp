#include "practice/patients/line_panes.h"

#include "framework/context/msg.h"
#include "framework/context/picker.h"
#include "platform/core/text.h"
#include "practice/accounts/account_views.h"
#include "practice/core/practice_type.h"

namespace zepir {

namespace {

class ProcedurePane : public LinePane {
public:
    ProcedurePane(frmKarta& card, Panel& page, PatientAccounts& accounts)
        : LinePane(card, page, accounts, card.open<UCTYVYK>(CursorUse::ReadOnly))
    {
        date_ = &checks_.add(row_->date("Datum", entry_.vdat).named("vdat"), [this] { return checkDate(entry_.vdat); });
        code_ = &checks_.code(row_->field("Výkon", entry_.vkod).named("vkod").maxLength(5), kProcedure);
        amount_ = &row_->field("Počet", entry_.vpoc).named("vpoc").mask("99");
        checks_.add(*amount_, [this] { return checkCount(entry_.vpoc); });
        addDiagnosis(entry_.vdia).named("vdia");
        checks_.optionalCode(row_->field("Odb.", entry_.vodb).named("vodb").maxLength(3), kSpecialty)
            .hint("Odbornost, liší-li se od odbornosti účtu.");
        addLocation(entry_.lokalita, "vlokalita");
        addProcedureColumns(finishLayout("Vykony"), accounts.list());
    }

private:
    void clearEntry(QDate day) override { entry_ = {.vdat = day}; }
    void takeLine(const Record& line) override { entry_ = ProcedureEntry::of(RecordOf<UCTYVYK>(line)); }
    Result<Account> write(const Account& account) override
    {
        // Weighed before the line is stored, and said once it is: the doctor may have his reasons.
        const auto breach = accounts_.service().lifetimeBreach(account, entry_);
        Result<Account> written = accounts_.service().write(account, entry_);
        if (written && breach)
            msg::vystraha(breach->message(), "Životnost kódu");
        return written;
    }
    Status remove(const Record& line) override { return accounts_.service().remove(RecordOf<UCTYVYK>(line)); }

    QString entryName() const override
    {
        const auto procedure = accounts_.service().tariff().procedure(entry_.vkod, insurer());
        return procedure ? (*procedure)[VYKONY::naz] : QString();
    }

    ProcedureEntry entry_;
};

class DrugPane : public LinePane {
public:
    DrugPane(frmKarta& card, Panel& page, PatientAccounts& accounts)
        : LinePane(card, page, accounts, card.open<UCTYLEKY>(CursorUse::ReadOnly))
    {
        date_ = &checks_.add(row_->date("Datum", entry_.ldat).named("ldat"), [this] { return checkDate(entry_.ldat); });
        withPicker(row_->field("Sk.", entry_.ltyp).named("ltyp").mask("9"), [] { return "DRUHPOL"; })
            .hint("Skupina: 1 léky, 2 individuálně připravované, 3 zdravotnické prostředky, 4 a 5 stomatologické "
                  "výrobky.");
        code_ = &withPicker(row_->field("Kód", entry_.lkod).named("lkod").maxLength(kCodeLength),
                            [this] { return nameOf(itemListOf(entry_.ltyp)); });
        code_->aplValid([this] { return padCode(); });
        code_->aplValid([this] { return offerMissingItem(); });
        checks_.add(*code_, [this] { return checkItem(); });
        amount_ = &row_->field("Množství", entry_.lmnoz).named("lmnoz").mask("999.99");
        checks_.add(*amount_, [this] { return checkQuantity(entry_.lmnoz); });
        addDiagnosis(entry_.ldia).named("ldia");

        nextRow();
        row_->field("Úhrada", entry_.lzvl)
            .named("lzvl")
            .maxLength(1)
            .upperCase()
            .hint("Prázdné = základní, Z = zvýšená, T = třetí, D = dočasná, X = cena schválená revizním lékařem.");
        row_->field("Schválená cena", entry_.lcena).named("lcena").mask("99999.99").enabledIf([this] {
            return entry_.lzvl == kApprovedPrice;
        });
        addLocation(entry_.lokalita, "llokalita");
        addDrugColumns(finishLayout("Leky"), accounts.list());
    }

private:
    static constexpr int kCodeLength = 7;

    /// Nobody wants to type the leading zeros. A dental product is billed only under its seven digits, so a shorter
    /// code that the list holds as well is taken as the seven.
    bool padCode()
    {
        const bool product = itemListOf(entry_.ltyp) == ItemList::Stomagdo;
        if (isDigits(entry_.lkod) && (product || !checkItem()))
            entry_.lkod = padl(entry_.lkod, kCodeLength, u'0');
        return true;
    }

    /// As the procedure box does: a code that the list lacks may be one to add there.
    Verdict offerMissingItem()
    {
        const Status checked = entry_.lkod.isEmpty() ? Status() : checkItem();
        if (checked)
            return Verdict(true);
        if (!msg::lanone(checked.error().text + "\n\nPřejete si jej vyhledat nebo doplnit v číselníku?", false))
            return Verdict::stay();
        if (const auto chosen = pick(nameOf(itemListOf(entry_.ltyp)), entry_.lkod))
            code_->setValue(chosen->cKod);
        return succeededOrWarn(code_->form(), checkItem()) ? Verdict(true) : Verdict::stay();
    }

    Status checkItem() const
    {
        if (entry_.lkod.isEmpty())
            return Error{0, "Kód musí být vyplněn!"};
        ZEPIR_TRY(accounts_.service().tariff().priceItem(entry_.ltyp, entry_.lkod, {}, 0, insurer()));
        return {};
    }

    void clearEntry(QDate day) override { entry_ = {.ldat = day, .ltyp = LicZepir("D") ? "4" : "1"}; }
    void takeLine(const Record& line) override { entry_ = DrugEntry::of(RecordOf<UCTYLEKY>(line)); }
    Result<Account> write(const Account& account) override { return accounts_.service().write(account, entry_); }
    Status remove(const Record& line) override { return accounts_.service().remove(RecordOf<UCTYLEKY>(line)); }

    QString entryName() const override
    {
        const auto item = accounts_.service().tariff().item(itemListOf(entry_.ltyp), entry_.lkod, insurer());
        return item ? item->get<QString>("naz") : QString();
    }

    DrugEntry entry_;
};

} // namespace

std::unique_ptr<LinePane> makeProcedurePane(frmKarta& card, Panel& page, PatientAccounts& accounts)
{
    return std::make_unique<ProcedurePane>(card, page, accounts);
}

std::unique_ptr<LinePane> makeDrugPane(frmKarta& card, Panel& page, PatientAccounts& accounts)
{
    return std::make_unique<DrugPane>(card, page, accounts);
}

} // namespace zepir
