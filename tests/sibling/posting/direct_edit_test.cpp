#include "framework/context/aplikace.h"
#include "framework/context/uniq.h"
#include "framework/ui/base/zibfrm.h"
#include "sibling/core/settings.h"
#include "sibling/posting/posting_pages.h"
#include "sibling/posting/zibuct.h"
#include "support/sibling/seeded_host.h"
#include "tables/banka.h"
#include "tables/bankar.h"
#include "tables/uct1.h"
#include "tables/uct2.h"
#include "tables/uct2r.h"

#include <map>
#include <random>

namespace zepir::sibling {
namespace {

/// An issued invoice of the given month: a base and its VAT on the customer's account, with a centre for the lines.
void invoice(zibuct& engine, int month, const Decimal& base, const Decimal& vat, const QString& centre)
{
    engine.reset();
    engine.uctlautouct = engine.lzauctuj = true;
    engine.uctcalias = "POH1";
    engine.uctczdroj = "Vydané faktury";
    engine.uctcdruh = "FV";
    engine.uctcdoklad = "250900";
    engine.uctddatum = engine.uctdpripad = engine.uctduskut = QDate(2025, month, 12);
    engine.uctlozakl = engine.uctlodph = true;
    engine.uctcstred = centre;
    engine.uctnkcs = base;
    engine.uctndanzakl = vat;
    engine.uctnkcscelkem = base + vat;
}

Decimal total(const char* account, const char* field, const char* centre = "")
{
    for (const RecordOf<UCT1>& row : oApp.database->rows<UCT1>().matching(UCT1::ucet, account)) {
        if (row[UCT1::stred].trimmed() == centre)
            return row.get<Decimal>(field);
    }
    return {};
}

/// Every totals row against what the stored lines say it must hold: each line's amount on the row of its account and
/// centre, else of its account alone, in the column of its document's period.
void expectTotalsFollowTheStoredLines(const std::string& when)
{
    SCOPED_TRACE(when);
    const auto rows = oApp.database->rows<UCT1>().toList();
    const auto rowOf = [&](const QString& account, const QString& centre) -> int {
        int whole = -1;
        for (std::size_t at = 0; at < rows.size(); ++at) {
            if (rows[at].get<QString>(UCT1::ucet) != account)
                continue;
            if (rows[at].get<QString>(UCT1::stred) == centre)
                return int(at);
            if (rows[at].get<QString>(UCT1::stred).isEmpty() && whole < 0)
                whole = int(at);
        }
        return whole;
    };
    std::map<int, QString> periods;
    for (const Record& header : oApp.database->rows<UCT2>())
        periods[header.get<int>(UCT2::id)] = header.get<QString>(UCT2::obdobi);
    std::map<std::pair<int, QString>, Decimal> expected;
    for (const Record& line : oApp.database->rows<UCT2R>()) {
        const auto header = periods.find(line.get<int>(UCT2R::id_hlava));
        ASSERT_NE(header, periods.end()) << "a line without its document";
        const QString period = header->second;
        const QString column = period == "00"                                           ? "ote"
                               : period.size() == 2 && period >= "01" && period <= "12" ? period
                                                                                        : "zav";
        for (const char* side : {"md", "d"}) {
            const int row = rowOf(line.get<QString>(side), line.get<QString>(UCT2R::stred));
            if (row >= 0 && !line.get<QString>(side).isEmpty())
                expected[{row, side + column}] += line.get<Decimal>(UCT2R::kcs);
        }
    }
    QStringList columns = {"mdote", "dote", "mdzav", "dzav"};
    for (int month = 1; month <= 12; ++month)
        columns << QString("md%1").arg(month, 2, 10, QChar('0')) << QString("d%1").arg(month, 2, 10, QChar('0'));
    for (std::size_t at = 0; at < rows.size(); ++at) {
        Decimal mdKon, dKon;
        for (const QString& column : columns) {
            const auto sum = expected.find({int(at), column});
            const Decimal held = rows[at].get<Decimal>(column);
            EXPECT_EQ(held, sum == expected.end() ? Decimal() : sum->second)
                << rows[at].get<QString>(UCT1::ucet).toStdString() << "-"
                << rows[at].get<QString>(UCT1::stred).toStdString() << " " << column.toStdString();
            if (column.size() == 4 && column.startsWith("md") && column != "mdote")
                mdKon += held;
            if (column.size() == 3 && column.startsWith('d'))
                dKon += held;
        }
        EXPECT_EQ(rows[at].get<Decimal>(UCT1::mdkon), mdKon);
        EXPECT_EQ(rows[at].get<Decimal>(UCT1::dkon), dKon);
        EXPECT_EQ(rows[at].get<Decimal>(UCT1::zustatek),
                  rows[at].get<Decimal>(UCT1::mdote) - rows[at].get<Decimal>(UCT1::dote) + mdKon - dKon +
                      rows[at].get<Decimal>(UCT1::mdzav) - rows[at].get<Decimal>(UCT1::dzav));
    }
}

class DirectEdit : public SeededHost {
protected:
    DirectEdit()
    {
        // The engine runs over journal lines edited by hand and statements written straight into the tables.
        checkBooks = false;
        // A centre's own rows beside the account-wide ones.
        int id = 2900;
        for (const auto& [account, centre] : {std::pair{"604000", "S3"}, std::pair{"311000", "S0"}})
            oApp.database->append(
                RecordOf<UCT1>().set(UCT1::id, ++id).set(UCT1::ucet, account).set(UCT1::stred, centre));
        oApp.oUniq->nastav_id("UCT1", id).orThrow();
    }

    /// One save of the form: the run and the writing of its tables, committed or rolled back.
    void save(bool commit = true)
    {
        Transaction transaction(*oApp.database);
        engine.hlavni();
        form.tblupdate().orThrow();
        if (commit)
            transaction.commit().orThrow();
    }
    std::vector<RecNo> linesOf(int document) const
    {
        return lines.allRows().matching(UCT2R::id_hlava, document).numbers();
    }

    zibfrm form{"posting", "Zaúčtování"};
    QTabWidget& frame = addPageFrame(form);
    zibuct engine{form, *oApp.database, {}};
    Cursor& lines = *form.session().find("UCT2R");
    Cursor& headers = *form.session().find("UCT2");
};

TEST_F(DirectEdit, EditsOnThePostingPageReachTheTotalsByWhatTheLinesHeldWhenStored)
{
    invoice(engine, 5, 100, 21, "");
    save();
    const int document = engine.ucti_newid;
    ASSERT_EQ(linesOf(document).size(), 2u);
    const auto lineOf = [&](const char* md, const Decimal& kcs) {
        return lines.allRows()
            .matching(UCT2R::id_hlava, document)
            .where([&](const Record& line) {
                return line.get<QString>(UCT2R::md) == md && line.get<Decimal>(UCT2R::kcs) == kcs;
            })
            .first()
            ->recno();
    };
    const RecNo base = lineOf("311000", 100), tax = lineOf("311000", 21);
    const qint64 documents = oApp.database->rows<UCT2>().count();
    frame.setCurrentIndex(1);
    const auto onThePage = [&] {
        invoice(engine, 5, 100, 21, "");
        engine.ucti_oldid = document;
    };

    // 100 becomes 120: the row gains 20, the header's total follows its lines and disagrees with the invoice.
    lines.goTo(base);
    lines.set(UCT2R::kcs, Decimal(120));
    onThePage();
    save();
    EXPECT_EQ(total("311000", "md05"), Decimal(141));
    EXPECT_EQ(total("604000", "d05"), Decimal(120));
    EXPECT_EQ(oApp.database->rows<UCT2>().matching(UCT2::id, document).first()->get<Decimal>(UCT2::kcs), Decimal(141));
    ASSERT_EQ(engine.ochyby.count(), 1);
    EXPECT_EQ(engine.ochyby.items()[0].popis, "Proveďte přeúčtování dokladu. \rČástka za doklad v evidenci je 121,0000 "
                                              "Kč\rČástka za účetní doklad je 141,0000 Kč");
    EXPECT_EQ(oApp.database->rows<UCT2>().count(), documents) << "not posted again";
    expectTotalsFollowTheStoredLines("amount");

    // The VAT line's debit moves to another account: the credit side stays.
    lines.goTo(tax);
    lines.set(UCT2R::md, "343010");
    onThePage();
    save();
    EXPECT_EQ(total("311000", "md05"), Decimal(120));
    EXPECT_EQ(total("343010", "md05"), Decimal(21));
    EXPECT_EQ(total("343021", "d05"), Decimal(21));
    expectTotalsFollowTheStoredLines("account");

    // Changed to 150 and deleted in one edit, the base line takes off the 120 that it left; a line added and deleted
    // changes nothing, one only added enters.
    lines.goTo(base);
    lines.set(UCT2R::kcs, Decimal(150));
    lines.remove();
    for (const bool keep : {false, true}) {
        lines.append(RecordOf<UCT2R>()
                         .set(UCT2R::id, nove_id("uct2r"))
                         .set(UCT2R::id_hlava, document)
                         .set(UCT2R::md, "311000")
                         .set(UCT2R::d, "604000")
                         .set(UCT2R::stred, "S3")
                         .set(UCT2R::kcs, Decimal(keep ? 7 : 1000)));
        if (!keep)
            lines.remove();
    }
    onThePage();
    save();
    EXPECT_EQ(total("311000", "md05"), Decimal(7));
    EXPECT_EQ(total("604000", "d05"), Decimal());
    EXPECT_EQ(total("604000", "d05", "S3"), Decimal(7));
    expectTotalsFollowTheStoredLines("deleted and added");

    // A new period moves every line of the document out of the old one.
    headers.goTo(headers.allRows().matching(UCT2::id, document).first()->recno());
    headers.set(UCT2::obdobi, "13");
    onThePage();
    save();
    EXPECT_EQ(total("311000", "md05"), Decimal());
    EXPECT_EQ(total("311000", "mdzav"), Decimal(7));
    EXPECT_EQ(total("343010", "mdzav"), Decimal(21));
    expectTotalsFollowTheStoredLines("period");

    // A save that does not commit, tried again: the edits stay, and the totals take them once.
    lines.goTo(lineOf("311000", 7));
    lines.set(UCT2R::kcs, Decimal(17));
    onThePage();
    save(false);
    engine.dropPending();
    EXPECT_TRUE(lines.hasChanges());
    onThePage();
    save();
    EXPECT_EQ(total("311000", "mdzav"), Decimal(17));
    expectTotalsFollowTheStoredLines("retried");

    // With automatic posting off the edits are stored all the same, and so reach the totals.
    lines.goTo(lineOf("311000", 17));
    lines.set(UCT2R::kcs, Decimal(19));
    onThePage();
    engine.uctlautouct = false;
    save();
    EXPECT_EQ(total("311000", "mdzav"), Decimal(19));
    expectTotalsFollowTheStoredLines("switched off");
}

TEST_F(DirectEdit, ARemovalTakesOffEveryLineWhateverTheLinesCursorShows)
{
    invoice(engine, 5, 100, 21, "S3");
    save();
    const int removed = engine.ucti_newid;
    invoice(engine, 6, 50, 0, "");
    save();
    const int kept = engine.ucti_newid;
    lines.setRowTest([&](const Record& line) { return line.get<int>(UCT2R::id_hlava) != removed; });
    lines.setOrder(UCT2R::tags::md);
    ASSERT_TRUE(lines.locate(lines.rows().matching(UCT2R::id_hlava, kept)));
    const RecNo standing = lines.recno();

    engine.reset();
    {
        Transaction transaction(*oApp.database);
        EXPECT_TRUE(engine.vymaz_doklad(removed));
        form.tblupdate().orThrow();
        transaction.commit().orThrow();
    }
    EXPECT_FALSE(oApp.database->rows<UCT2R>().matching(UCT2R::id_hlava, removed).exists());
    EXPECT_FALSE(oApp.database->rows<UCT2>().matching(UCT2::id, removed).exists());
    EXPECT_EQ(lines.recno(), standing);
    EXPECT_EQ(lines.order()->name, "md");
    EXPECT_EQ(total("604000", "d05", "S3"), Decimal());
    EXPECT_EQ(total("311000", "md06"), Decimal(50));
    expectTotalsFollowTheStoredLines("removed");
}

TEST_F(DirectEdit, AnySequenceOfPostingsEditsRemovalsAndRollbacksKeepsTheTotalsTrue)
{
    std::mt19937 random(20250512);
    const auto pick = [&](int count) { return int(random() % unsigned(count)); };
    const auto amount = [&] { return Decimal::fromScaled(qint64(pick(200000)) - 20000, 2); };
    static const char* const centres[] = {"", "S0", "S3", "S9"};
    static const char* const accounts[] = {"311000", "604000", "343021", "504000", ""};
    static const char* const periods[] = {"00", "03", "05", "12", "13", ""};
    std::vector<int> documents;
    for (int step = 0; step < 120; ++step) {
        const int action = documents.empty() ? 0 : pick(4);
        const std::size_t which = documents.empty() ? 0 : std::size_t(pick(int(documents.size())));
        const int document = documents.empty() ? 0 : documents[which];
        const bool commit = pick(4) != 0;
        const std::string when =
            "step " + std::to_string(step) + " action " + std::to_string(action) + (commit ? "" : " rolled back");
        frame.setCurrentIndex(action == 2 ? 1 : 0);
        const int month = 1 + pick(12);
        const Decimal base = amount(), vat = amount();
        const QString centre = centres[pick(4)];
        const auto request = [&] {
            invoice(engine, month, base, vat, centre);
            engine.ucti_oldid = action == 0 ? 0 : document;
        };
        if (action == 2) {
            // A few edits of the lines and the period, as a user makes them on the page.
            for (int edit = 1 + pick(3); edit > 0; --edit) {
                const std::vector<RecNo> present = linesOf(document);
                const int kind = present.empty() ? 3 : pick(6);
                if (kind < 3) {
                    lines.goTo(present[std::size_t(pick(int(present.size())))]);
                    if (kind == 0)
                        lines.set(UCT2R::kcs, amount());
                    else if (kind == 1)
                        lines.set(pick(2) ? UCT2R::md : UCT2R::d, accounts[pick(5)]);
                    else
                        lines.set(UCT2R::stred, centres[pick(4)]);
                    if (pick(3) == 0)
                        lines.remove();
                } else if (kind == 3) {
                    lines.append(RecordOf<UCT2R>()
                                     .set(UCT2R::id, nove_id("uct2r"))
                                     .set(UCT2R::id_hlava, document)
                                     .set(UCT2R::md, accounts[pick(5)])
                                     .set(UCT2R::d, accounts[pick(5)])
                                     .set(UCT2R::stred, centres[pick(4)])
                                     .set(UCT2R::kcs, amount()));
                    if (pick(3) == 0)
                        lines.remove();
                } else if (kind == 4) {
                    lines.goTo(present[std::size_t(pick(int(present.size())))]);
                    lines.remove();
                } else {
                    headers.goTo(headers.allRows().matching(UCT2::id, document).first()->recno());
                    headers.set(UCT2::obdobi, periods[pick(6)]);
                }
            }
        }
        const auto run = [&](bool commitIt) {
            request();
            Transaction transaction(*oApp.database);
            if (action == 3)
                engine.vymaz_doklad(document);
            else
                engine.hlavni();
            form.tblupdate().orThrow();
            if (commitIt)
                transaction.commit().orThrow();
        };
        run(commit);
        if (!commit) {
            // The form drops what the run left; the user then saves again or gives up the edit.
            engine.dropPending();
            if (pick(2) == 0) {
                run(true);
            } else {
                form.tblrevert();
                expectTotalsFollowTheStoredLines(when);
                continue;
            }
        }
        ASSERT_FALSE(form.hasChanges()) << when;
        if (action == 0)
            documents.push_back(engine.ucti_newid);
        else if (action == 1)
            documents[which] = engine.ucti_newid;
        else if (action == 3)
            documents.erase(documents.begin() + std::ptrdiff_t(which));
        expectTotalsFollowTheStoredLines(when);
        if (testing::Test::HasFailure())
            return;
    }
}

TEST_F(DirectEdit, DocumentsPostedAndPostedAgainThroughTheirFormsKeepTheTotalsTrue)
{
    fconfig.lZibAutoFakVyd.set(true);
    fconfig.lZibAutoBan.set(true);
    oApp.database->append(Record(BANKA::definition())
                              .set("id", 2950)
                              .set("doklad", "V2505")
                              .set("druh", "BV")
                              .set("banucet", "B1")
                              .set("kcs", Decimal(1210))
                              .set("zaplaceno", QDate(2025, 5, 20)));
    oApp.database->append(Record(BANKAR::definition())
                              .set("id", 2951)
                              .set("id_hlava", 2950)
                              .set("kcs", Decimal(1210))
                              .set("d", "604000"));
    const struct {
        const char* menu;
        const char* number;
    } documents[] = {{"Doklady|Vydané faktury", "250501"}, {"Doklady|Bankovní výpisy", "V2505"}};
    for (const auto& one : documents) {
        SCOPED_TRACE(one.menu);
        ui.menu(one.menu);
        ui.choose("zibgrd1", one.number);
        ui.press("zmena");
        ui.press("uloz");
        expectTotalsFollowTheStoredLines("posted");
        ui.press("zmena");
        ui.press("uloz");
        ui.answer("Přejete si přeúčtovat doklad ?", "Ano");
        expectTotalsFollowTheStoredLines("posted again");
        ui.closeWindow();
    }
}

} // namespace
} // namespace zepir::sibling
