#pragma once

#include "platform/core/text.h"
#include "support/base/testing.h"
#include "support/station/station.h"
#include "tables/jdg4.h"
#include "tables/karta.h"
#include "tables/odborn.h"
#include "tables/pojistov.h"
#include "tables/ucty.h"
#include "tables/uctyleky.h"
#include "tables/uctyvyk.h"

namespace zepir {

/// A practice on 5 April 2025 that is set up to bill March to the insurers 111 and 211.
class BillingFixture : public testing::Test {
protected:
    static inline const QDate kDay{2025, 3, 10};

    BillingFixture() { prepare(folder.path()); }

    /// Sets up the open practice to bill into `batchFolder`.
    void prepare(const QString& batchFolder) const
    {
        fconfig.cZibDavkyAdr.set(batchFolder);
        uconfig.cZibIcz.set("12345678");
        uconfig.cZibIcp.set("12345001");
        uconfig.cZibFakIco.set("87654321");
        uconfig.cZibFakBankKod.set("0100");
        uconfig.cZibFakBankUcet.set("19-123457");
        for (const auto& [code, name] :
             {std::pair{"111", "Všeobecná zdravotní pojišťovna"}, {"211", "Pojišťovna vnitra"}}) {
            station.add(RecordOf<POJISTOV>()
                            .set(POJISTOV::kod, code)
                            .set(POJISTOV::naz, name)
                            .set(POJISTOV::bod, "1.10"_d)
                            .set(POJISTOV::adr1, "Pojišťovací " + QString(code))
                            .set(POJISTOV::psc, "130 00")
                            .set(POJISTOV::adr2, "Praha 3"));
        }
        station.add(RecordOf<JDG4>().set(JDG4::kod, "Z000"));
        station.add(RecordOf<ODBORN>().set(ODBORN::kod, "001"));
    }

    static RecordOf<UCTY> account(int number, const QString& insurer = "111")
    {
        RecordOf<UCTY> row;
        row.set(UCTY::hciv, zeroPadded(number, 7)).set(UCTY::hdat, kDay).set(UCTY::hpoj, insurer);
        row.set(UCTY::hrod, "80-01-01/1238").set(UCTY::hjmeno, "Novák Jan").set(UCTY::lekar, uconfig.cZibLekar());
        return row.set(UCTY::hpridg, "Z000").set(UCTY::hodb, "001");
    }

    static RecordOf<UCTYVYK> procedure(int account)
    {
        RecordOf<UCTYVYK> row;
        row.set(UCTYVYK::hciv, zeroPadded(account, 7)).set(UCTYVYK::vdat, kDay).set(UCTYVYK::vodb, "001");
        return row.set(UCTYVYK::vkod, "09543").set(UCTYVYK::vpoc, 1).set(UCTYVYK::vbod, 200).set(UCTYVYK::cenbod, 220);
    }

    static RecordOf<UCTYLEKY> drug(int account)
    {
        RecordOf<UCTYLEKY> row;
        row.set(UCTYLEKY::hciv, zeroPadded(account, 7)).set(UCTYLEKY::ldat, kDay).set(UCTYLEKY::ltyp, "1");
        return row.set(UCTYLEKY::lkod, "0012345").set(UCTYLEKY::lmnoz, "1.5"_d).set(UCTYLEKY::lcena, "35.50"_d);
    }

    static RecordOf<KARTA> card(const QString& name, const QString& insurer, QDate registered = kDay)
    {
        RecordOf<KARTA> row;
        row.set(KARTA::jmeno, name).set(KARTA::rod_cis, "80-01-01/1238").set(KARTA::dat_nar, QDate(1980, 1, 1));
        return row.set(KARTA::hpoj, insurer).set(KARTA::dat_reg, registered).set(KARTA::lekar, uconfig.cZibLekar());
    }

    /// The account with one procedure of 200 points.
    void addBillable(const RecordOf<UCTY>& head) const
    {
        station.add(head);
        station.add(procedure(head[UCTY::hciv].toInt()));
    }

    QByteArray file(const QString& name, const QString& period = "D_2025_03_P") const
    {
        return folder.read("SPRAVCE/" + period + "/" + name);
    }

    /// Lines with "·" for a blank, each ended by CR LF.
    static QByteArray lines(const QStringList& texts)
    {
        return texts.join("\r\n").append("\r\n").replace("·", " ").toLatin1();
    }

    qint64 openAccounts() const { return station.db().matching(UCTY::hukl, "").count(); }

    FakeClock clock;
    Station station;
    TempFolder folder;
};

} // namespace zepir
