#include "practice/patients/karta.h"

#include "framework/context/msg.h"
#include "framework/context/picker.h"
#include "framework/context/product.h"
#include "framework/ui/base/zibdlg.h"
#include "platform/core/text.h"
#include "practice/core/birth_number.h"
#include "practice/core/practice_type.h"
#include "practice/core/print_guard.h"
#include "practice/core/settings.h"
#include "practice/patients/accounts_page.h"
#include "practice/patients/card_extensions.h"
#include "practice/patients/identity_page.h"
#include "practice/patients/list_page.h"
#include "practice/patients/patient_banner.h"
#include "practice/patients/records_page.h"
#include "tables/ucty.h"

#include <QAbstractButton>

#include <algorithm>

namespace zepir {

namespace {

constexpr char kHasHistory[] = "Kartu nelze vymazat, protože pacient má účty nebo záznamy v kartě!";

void handOver(const Record& patient, prenosy& transfer)
{
    const std::pair<const char*, AnyField> fields[] = {
        {"cRod_cis", KARTA::rod_cis}, {"cJmeno", KARTA::jmeno}, {"cAdr1", KARTA::adr1},
        {"cAdr2", KARTA::adr2},       {"cPsc", KARTA::psc},     {"cPoj", KARTA::hpoj},
    };
    for (const auto& [name, field] : fields)
        transfer.row[name] = patient.value(field);
    transfer.lRet = true;
    transfer.nId = patient[KARTA::id];
    transfer.cKod = patient[KARTA::rod_cis];
    transfer.cNaz = patient[KARTA::jmeno];
}

} // namespace

const Right& frmKarta::cardRight()
{
    return uprava.iZibOrdin() >= uprava.iZibKartot() ? uprava.iZibOrdin : uprava.iZibKartot;
}

template <class Page, class... Arguments>
Page* frmKarta::add(Arguments&... arguments)
{
    return static_cast<Page*>(pages_.emplace_back(std::make_unique<Page>(*this, arguments...)).get());
}

frmKarta::frmKarta(prenosy* transfer) : frmhlav("frmKarta", "Kartotéka pacientů")
{
    cpristup = &cardRight();
    setHelpContextId(501000);
    npravogdpr = int(personalDataLevel());
    setDesignSize(1040, 560);
    actions.withdraw({AgendaAction::copydok, AgendaAction::suma, AgendaAction::tisk});
    // Searching and writing to accounts need no edit mode, so each page decides for itself what is read-only.
    body().readOnlyIf({});

    karta_.setOrder(KARTA::jmeno);
    karta_.first();
    list_ = add<ListPage>(Page1);
    add<IdentityPage>(Page2);
    if (transfer) {
        becomePicker(*transfer);
        return;
    }
    setHeader(makePatientBanner(*this, karta_));
    // The selection offers the cards and, to whom may read them, the medical records, whose words the index holds.
    zibvyber.add_table("KARTA", colvyber::TableKind::TABLE, &Zibgrd1());
    if (muzu_tam(uprava.iZibOrdin)) {
        records_ = add<RecordsPage>();
        zibvyber.add_table("CHOROB", colvyber::TableKind::SUBTABLE, nullptr);
        zibvyber.add_relation(colvyber::RelationKind::OneToMany, "CHOROB.ID_HLAVA", "KARTA.ID");
        accounts_ = add<AccountsPage>();
        for (const auto& [name, make] : cardExtensions().pages)
            if (auto page = make(*this))
                pages_.push_back(std::move(page));
        // The pages from the records on are the surgery's.
        for (int page = int(std::ranges::find(pages_, records_, &std::unique_ptr<CardPage>::get) - pages_.begin());
             page < int(pages_.size()); ++page)
            pageNeeds(page, uprava.iZibOrdin);
    }
}

void frmKarta::becomePicker(prenosy& transfer)
{
    makePicker("Vyhledejte pacienta:", [&transfer](const Record& patient) { handOver(patient, transfer); });
    buttons().button(cmdzrus, [this] { fkonec(); }).named("cmdZrus1").skipsValidation();
    list_->search(digitsOnly(transfer.cKod).isEmpty() ? transfer.cNaz.trimmed() : transfer.cKod.trimmed());
}

void frmKarta::Init()
{
    frmhlav::Init();
    frontPage().activated();
}

void frmKarta::pohyb()
{
    frontPage().reload();
    frmhlav::pohyb();
}

void frmKarta::pageActivated()
{
    frmhlav::pageActivated();
    frontPage().activated();
}

bool frmKarta::KeyPress(QKeyCombination key)
{
    return (!Zibgrd1().isSearching() && frontPage().keyPressed(key)) || frmhlav::KeyPress(key);
}

/// Leads back to the list, for the next patient, before it closes the window.
bool frmKarta::escape()
{
    if (luloz() || activePage() == kListPage)
        return frmhlav::escape();
    showList();
    return true;
}

void frmKarta::openPatient()
{
    if (isPicker())
        findChild<QAbstractButton*>("cmdOk1")->click();
    else if (!turnTo(accounts_))
        showPage(kCardPage);
}

bool frmKarta::turnTo(const CardPage* page)
{
    const auto found = std::ranges::find(pages_, page, &std::unique_ptr<CardPage>::get);
    if (found == pages_.end() || !commit() || !finishEdit() || (page != list_ && karta_.eof()))
        return false;
    showPage(int(found - pages_.begin()));
    frontPage().activated();
    return true;
}

void frmKarta::hkf9()
{
    if (turnTo(accounts_))
        accounts_->showProcedures();
}

void frmKarta::hkf10()
{
    if (turnTo(accounts_))
        accounts_->showDrugs();
}

void frmKarta::hkf11()
{
    turnTo(records_);
}

void frmKarta::hkf12()
{
    turnTo(list_);
}

void frmKarta::pridef()
{
    if (&aktalias() != &karta_)
        return frontPage().pridef();
    karta_.set(KARTA::hpoj, fconfig.cZibKPojistov());
    karta_.set(KARTA::lekar, ownDoctor());
    // Who was looked for in vain is the one being added.
    if (const auto missed = list_->takeMissedSearch()) {
        karta_.set(missed->byBirthNumber ? KARTA::rod_cis : KARTA::jmeno, missed->prefix);
        if (missed->byBirthNumber && lrod(missed->prefix))
            karta_.set(KARTA::dat_nar, birthDateOf(missed->prefix));
    }
}

bool frmKarta::validace()
{
    return std::ranges::all_of(pages_, &CardPage::validace) && askEuMarkOfAccounts();
}

bool frmKarta::askEuMarkOfAccounts()
{
    markedAccounts_.clear();
    if (karta_.fieldState(KARTA::htyp) == FieldState::Unchanged || isBlank(karta_[KARTA::rod_cis]))
        return true;
    // An account takes the mark when it is opened; the batch bills it by its own.
    const QString mark = karta_[KARTA::htyp];
    QStringList listed;
    for (const auto& account : karta_.database().matching(UCTY::hrod, karta_[KARTA::rod_cis])) {
        if (account[UCTY::hukl].isEmpty() && account[UCTY::htyp] != mark) {
            markedAccounts_ << account[UCTY::hciv];
            listed << "Účet " + account[UCTY::hciv] + " ze dne " + account[UCTY::hdat].toString("dd.MM.yyyy");
        }
    }
    if (markedAccounts_.isEmpty())
        return true;
    const bool take = msg::lanone(
        QString("Pacient má otevřené účty, které jsou označeny jinak než karta:\n\n%1\n\n"
                "Dávka je vyúčtuje podle jejich vlastního označení. Přejete si je označit "
                "%2?")
            .arg(listed.join('\n'), mark == "4" ? "jako účty pojištěnce jiného státu EU" : "jako účty pojištěnce ČR"),
        true, windowTitle());
    if (!take)
        markedAccounts_.clear();
    return true;
}

void frmKarta::faze3_save()
{
    for (const QString& number : std::exchange(markedAccounts_, {})) {
        karta_.database()
            .rows<UCTY>()
            .matching(UCTY::hciv, number)
            .where([](const RecordOf<UCTY>& account) { return account[UCTY::hukl].isEmpty(); })
            .set(UCTY::htyp, karta_[KARTA::htyp]);
    }
    if (karta_.fieldState(KARTA::rod_cis) == FieldState::Unchanged)
        return;
    // Again, now that no other station can write.
    const Database database = karta_.database();
    if (const Status unique = checkPatientsNumber(database, karta_.record()); !unique)
        bug_add(unique.error().text, "Kartu se stejným rodným číslem mezitím uložila jiná stanice.");
    else if (const QString old = as<QString>(karta_.oldValue(KARTA::rod_cis));
             old != karta_[KARTA::rod_cis] && hasHistory(database, karta_[KARTA::id], old))
        bug_add("Rodné číslo nelze změnit.",
                "Pacient už má účty nebo záznamy; rodné číslo v nich změní volba Změna rodného čísla.");
}

void frmKarta::faze6_inet()
{
    for (const auto& page : pages_)
        page->saved();
}

bool frmKarta::zmena()
{
    // The accounts are not a part of what is edited.
    if (&frontPage() == accounts_)
        showPage(kCardPage);
    return frmhlav::zmena();
}

bool frmKarta::mayEdit(bool isNew) const
{
    // The pages of the surgery add their entries in an edit of the card that leaves its own fields read-only, and
    // ask the surgery's right before they begin it.
    if (!isNew && activePage() != kCardPage && activePage() != kListPage && muzu_tam(uprava.iZibOrdin, Access::Add))
        return true;
    return frmhlav::mayEdit(isNew);
}

bool frmKarta::vymazh(bool llDefault)
{
    if (karta_.eof() || !hasHistory(karta_.database(), karta_[KARTA::id]))
        return frmhlav::vymazh(llDefault);
    warn(kHasHistory);
    return false;
}

void frmKarta::vymazpod()
{
    if (hasHistory(karta_.database(), karta_[KARTA::id]))
        throw Failure(0, kHasHistory);
}

} // namespace zepir
