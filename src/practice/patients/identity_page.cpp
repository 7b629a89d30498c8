#include "practice/patients/identity_page.h"

#include "platform/core/postcode.h"
#include "platform/core/text.h"
#include "practice/core/birth_number.h"
#include "practice/patients/foreigners_number.h"
#include "tables/ciszemi.h"

namespace zepir {

namespace {

constexpr int kLineWidth = 34;

} // namespace

IdentityPage::IdentityPage(frmKarta& card, Panel& page) : card_(card), karta_(card.patients())
{
    // Adding to the medical record puts the card into edit mode too, and needs a lower right.
    page.readOnlyIf([&card] { return !card.luloz() || (!card.lpridanoh() && card.npravo() < int(Access::EditToday)); });
    Panel& columns = page.row();
    Panel& left = columns.column();
    addPerson(left.group("Pacient"));
    addInsurance(left.group("Pojištění a registrace"));
    Panel& right = columns.column();
    addAddress(right.group("Adresa"));
    Panel& contact = right.group("Kontakt");
    for (const auto field : {KARTA::telefon, KARTA::mobil, KARTA::email})
        contact.field({karta_, field}).chars(kLineWidth);
    // What a sick note takes over, and offers to choose from.
    Panel& work = left.group("Zaměstnání");
    for (const auto field : {KARTA::zamest, KARTA::zamest2, KARTA::zamest3})
        work.field({karta_, field}).chars(kLineWidth);
    work.field({karta_, KARTA::povolani}).chars(kLineWidth);

    Panel& health = page.group("Zdravotní údaje");
    health.field({karta_, KARTA::alergie}).chars(kLineWidth);
    health.memo("Anamnéza", {karta_, KARTA::pozn}).lines(3);
}

zibtxt& IdentityPage::box(Panel& panel, const QString& caption, AnyField field)
{
    return panel.field(caption, {karta_, field});
}

void IdentityPage::addPerson(Panel& group)
{
    const auto isUnchanged = [this] {
        return !card_.lpridanoh() && karta_.oldValue(KARTA::rod_cis) == karta_.value(KARTA::rod_cis);
    };
    checks_
        .add(box(group, "Rodné číslo", KARTA::rod_cis),
             [=, this] {
                 if (isUnchanged())
                     return Status();
                 // Told in the offer, or given up there.
                 if (digitsOnly(karta_[KARTA::rod_cis]).isEmpty() && !offerForeignersNumber())
                     return Status(Error{});
                 return checkPatientsNumber(karta_.database(), karta_.record());
             })
        .onChange([this] { karta_.set(KARTA::dat_nar, birthDateOf(karta_[KARTA::rod_cis])); })
        .readOnlyIf([this] {
            return card_.luloz() &&
                   hasHistory(karta_.database(), karta_[KARTA::id], as<QString>(karta_.oldValue(KARTA::rod_cis)));
        })
        .hint("Lze je opravit, dokud pacient nemá žádný účet ani záznam.");
    checks_
        .add(box(group, "Příjmení a jméno", KARTA::jmeno),
             [this] {
                 return isBlank(karta_[KARTA::jmeno]) ? Error{0, "Jméno pacienta musí být vyplněno!"} : Status();
             })
        .chars(kLineWidth)
        .hint("Příjmení, jméno a titul, oddělené mezerami.");
    Panel& life = group.row();
    box(life, "Datum narození", KARTA::dat_nar);
    box(life, "Datum úmrtí", KARTA::dat_umr);
}

bool IdentityPage::offerForeignersNumber()
{
    ForeignerNumberDialog offer(karta_.database());
    offer.ldDat_nar = karta_[KARTA::dat_nar];
    if (!offer.run())
        return false;
    karta_.set(KARTA::rod_cis, offer.lcRod_cis);
    karta_.set(KARTA::dat_nar, offer.ldDat_nar);
    card_.refresh();
    return true;
}

void IdentityPage::addInsurance(Panel& group)
{
    Panel& insurer = group.row();
    FieldChecks::showName(insurer, checks_.code(box(insurer, "Pojišťovna", KARTA::hpoj), kInsurer), kInsurer);
    Panel& insured = group.row();
    // A foreigner's number is refused whole rather than kept cut short.
    box(insured, "Číslo pojištěnce", KARTA::pojistka).refusesWhatDoesNotFit().chars(16);
    checks_.add(insured.field({karta_, KARTA::htyp}), [this] { return checkEuMark(karta_[KARTA::htyp]); })
        .hint("4 = pojištěnec jiného státu EU, jinak prázdné.");

    Panel& registration = group.row();
    box(registration, "Registrován od", KARTA::dat_reg).hint("Bez data se pacient nezapočítává do kapitace.");
    checks_.add(box(registration, "do", KARTA::dat_regu), [this] {
        const bool reversed = karta_[KARTA::dat_regu].isValid() && karta_[KARTA::dat_regu] < karta_[KARTA::dat_reg];
        return reversed ? Error{0, "Registrace nemůže skončit dříve, než začala!"} : Status();
    });
    group.field({karta_, KARTA::lekar}).chars(kLineWidth);
}

void IdentityPage::addAddress(Panel& group)
{
    box(group, "Ulice", KARTA::adr1).chars(kLineWidth);
    Panel& house = group.row();
    box(house, "Číslo popisné", KARTA::cis_pop).chars(8);
    box(house, "orientační", KARTA::cis_ori);
    Panel& town = group.row();
    box(town, "PSČ", KARTA::psc).chars(6).aplLostFocus([this] {
        if (card_.luloz() && !karta_.eof()) {
            const QString written = postcodeWritten(karta_[KARTA::psc], karta_[KARTA::kod2]);
            if (karta_[KARTA::psc] != written)
                karta_.set(KARTA::psc, written);
        }
    });
    box(town, "Obec", KARTA::adr2).chars(18);
    Panel& country = group.row();
    box(country, "Kód státu", KARTA::kod2).upperCase().aplLostFocus([this] {
        // The code names the country: its name comes from the code list, as the address book takes it.
        if (!card_.luloz() || karta_.eof() || isBlank(karta_[KARTA::kod2]))
            return;
        const auto known = karta_.database().rows<CISZEMI>().matching(CISZEMI::kod2, karta_[KARTA::kod2]).first();
        if (known && karta_[KARTA::stat] != (*known)[CISZEMI::stat])
            karta_.set(KARTA::stat, (*known)[CISZEMI::stat]);
    });
    box(country, "Stát", KARTA::stat).chars(22);
}

bool IdentityPage::validace()
{
    // A card from older data must not stand in the way of writing a medical record.
    if (!karta_.isModified())
        return true;
    if (!checks_.passAll())
        return false;
    if (karta_.fieldState(KARTA::jmeno) != FieldState::Unchanged) {
        Patient patient = karta_.record();
        splitName(patient);
        karta_.update(patient);
    }
    return true;
}

} // namespace zepir
