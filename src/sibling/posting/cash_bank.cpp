#include "sibling/posting/zibuct.h"

#include "framework/context/uniq.h"
#include "framework/sys/text.h"
#include "framework/ui/base/zibfrm.h"
#include "platform/expr/parser.h"
#include "sibling/core/settings.h"
#include "sibling/posting/candidate_line.h"
#include "tables/banucty.h"
#include "tables/cisdokl.h"
#include "tables/pokladny.h"

#include <QScopeGuard>

#include <array>

namespace zepir::sibling {
namespace {

/// The five bases and three VAT amounts of one item or document, by rate class.
using Amounts = std::array<Decimal, 8>;
constexpr int kBases = 5;

/// Basic, first reduced, second reduced, zero and exempt: the fields of documents and items, of the advance tax
/// documents, and the posting kinds of their bases and VAT.
struct RateClass {
    const char* base;
    const char* vat;
    const char* advanceBase;
    const char* advanceVat;
    const char* baseKind;
    const char* vatKind;
};
const RateClass kClasses[kBases] = {
    {"zaklad22", "dan22", "zaklad2", "dan2", "ZAKZAKL", "DPHZAKL"},
    {"zaklad5", "dan5", "zaklad1", "dan1", "ZAKSNIZ", "DPHSNIZ"},
    {"zaklad3", "dan3", "zaklad3", "dan3", "ZAKZVLA", "DPHZVLA"},
    {"zaklad0", nullptr, "zaklad0", nullptr, "ZAKNUL", nullptr},
    {"zakladosv", nullptr, "zakladosv", nullptr, "ZAKOSV", nullptr},
};
/// The bases are posted exempt before zero.
constexpr int kBaseOrder[kBases] = {0, 1, 2, 4, 3};

Decimal amountOf(const Record& record, const char* field)
{
    return field && record.definition().hasField(field) ? record.get<Decimal>(field) : Decimal();
}

bool flagOf(const Record& record, const char* field)
{
    return record.definition().hasField(field) && record.definition().field(field).type == FieldType::Logical &&
           record.get<bool>(field);
}

Amounts amountsOf(const Record& record, bool advance)
{
    Amounts amounts;
    for (int one = 0; one < kBases; ++one) {
        amounts[one] = amountOf(record, advance ? kClasses[one].advanceBase : kClasses[one].base);
        if (one < 3)
            amounts[kBases + one] = amountOf(record, advance ? kClasses[one].advanceVat : kClasses[one].vat);
    }
    return amounts;
}

Decimal total(const Amounts& amounts, int count = 8)
{
    Decimal sum;
    for (int one = 0; one < count; ++one)
        sum += amounts[one];
    return sum;
}

/// The firm's rates as the second-order lines name them: "21.0", then "0" and "OS".
QStringList rateTextsOfLines()
{
    return {dph2str(fconfig.nZibSazDph2()).trimmed(), dph2str(fconfig.nZibSazDph1()).trimmed(),
            dph2str(fconfig.nZibSazDph3()).trimmed(), "0", "OS"};
}

} // namespace

void zibuct::resetCashBank()
{
    for (QString* text : {&uctctabler, &uctckeyfieldr, &uctckeyfieldrr, &uctfilterr, &uctcsparevid})
        text->clear();
    uctxkeyvaluer = ucti_idparevid = 0;
    for (Decimal* sum : {&lnzakladosv, &lnzaklad0, &lnzaklad5, &lnzaklad22, &lnzaklad3})
        *sum = Decimal();
}

void zibuct::dejanalucetpokban(QString& md, QString& d)
{
    // A desk in another currency keeps its money on an account of its own, whatever its series names.
    const bool foreign = uctcalias == "POKLAD_Z";
    const bool cash = (fconfig.lZibPoklUct() && uctcalias == "POKLAD") || foreign;
    const bool bank = fconfig.lZibBanUct() && uctcalias == "BANKA";
    Cursor* const document = source();
    if ((!cash && !bank) || !document || document->eof())
        return;
    const QString uct = textOf(document->record(), "uct");
    const std::optional<Record> row =
        foreign ? database_.rows(POKLADNY::definition().name)
                      .matching("pokladna", textOf(document->record(), "pokladna"))
                      .first()
                : (cash ? database_.rows(POKLADNY::definition().name) : database_.rows(BANUCTY::definition().name))
                      .matching("uct", uct)
                      .first();
    if (!row)
        return;
    const QString pv = textOf(document->record(), "pv");
    const QString pomuct = row->get<QString>("pomuct").trimmed();
    if (foreign && (!fconfig.lZibPoklUct() || pomuct.isEmpty())) {
        const QString own = row->get<QString>("uct").trimmed();
        if (!own.isEmpty() && (pv == "P" || pv == "V"))
            (pv == "V" ? d : md) = own;
        return;
    }
    if (pomuct.isEmpty() || (pv != "P" && pv != "V"))
        return;
    QString& side = pv == "V" ? d : md;
    const QString tested = side.trimmed();
    const QString yours = cash ? "Vaší účetní pokladně." : "Vašemu bankovnímu účtu.";
    if (pomuct.size() <= 3) {
        addError(QString("Účet v ") + (cash ? "pokladně " : "bance") + uct + " - " + pomuct + " není analytický.",
                 "Doplňte analytický účet k " + yours);
    } else if (pomuct == tested) {
    } else if (tested.size() > 3) {
        addError("Máte nastaveno doplňování analytického účtu, ale účet " + tested +
                     " v dokladové řadě již je analytický.",
                 "Opravte si účet v dokladové řadě.");
    } else if (tested.left(3) != pomuct.left(3)) {
        addError("Účet " + tested + " v dokladové řadě se neshoduje s analytickým účtem " + pomuct + " z evidence.",
                 "Opravte si účet v dokladové řadě nebo ve " + yours);
    }
    side = pomuct;
}

zibuct::LineKind zibuct::lineKind() const
{
    const QString name = uctctable.trimmed().toUpper();
    const bool pohr = name.startsWith("POHR");
    if (name.startsWith("BANKAR") || (pohr && uctczdroj.startsWith("Bankovní výpisy")))
        return LineKind::Bank;
    if (name.startsWith("POKLADR") || (pohr && uctczdroj.startsWith("Pokladní deník")))
        return LineKind::Cash;
    if (name.startsWith("POKLAD_ZR"))
        return LineKind::ForeignCash;
    if (name.startsWith("UCT5R") || (pohr && uctczdroj.startsWith("Všeobecné účetní doklady")))
        return LineKind::General;
    if (name.startsWith("MZD6R") ||
        (pohr && (uctczdroj.startsWith("Zúčtování mezd") || uctczdroj.startsWith("Měsíční závěrky mezd"))))
        return LineKind::Payroll;
    return LineKind::None;
}

bool zibuct::zauct_radky_pokban_new()
{
    if (uctctable.trimmed().isEmpty())
        return true;
    zurnaluj("FAZE2START");
    zaloz_cursor();
    const Cursor& types = table("CISDOKL");
    const QString druh = types.eof() ? QString() : types.get<QString>(CISDOKL::druh).trimmed();
    const QString typeSloupec = types.eof() ? QString() : types.get<QString>(CISDOKL::sloupec).trimmed();
    const QString typeMd = types.eof() ? QString() : types.get<QString>(CISDOKL::md).trimmed();
    const QString typeD = types.eof() ? QString() : types.get<QString>(CISDOKL::d).trimmed();
    Cursor* const document = source();
    const int documentId = document && !document->eof() ? document->get<int>("id") : 0;
    Cursor& items = readTable(uctctable);
    const TableDef& itemTable = items.definition();
    const auto hasText = [&](const char* field) {
        return itemTable.hasField(field) && itemTable.field(field).isText();
    };
    for (const Record& item : items.allRows().matching(uctckeyfield, uctxkeyvalue)) {
        const QString variabil = textOf(item, "variabil");
        const QString sloupec = hasText("sloupec") ? firstOf(textOf(item, "sloupec"), typeSloupec) : QString();
        QString note;
        if (!hasText("poznamka") && hasText("obsah"))
            note = textOf(item, "obsah");
        else if (!textOf(item, "poznamka").isEmpty())
            note = textOf(item, "poznamka");
        else if (!variabil.isEmpty())
            note = "VS: " + variabil;
        const QString md = textOf(item, "md"), d = textOf(item, "d");
        // Only the reports of a wrong set-up count here; the item's own lines choose their accounts below.
        QString testedMd = firstOf(md, typeMd), testedD = firstOf(d, typeD);
        dejanalucetpokban(testedMd, testedD);
        zurnaluj("FAZE2RADEK", pictured(amountOf(item, "kcs"), 2));
        const Amounts amounts = amountsOf(item, false);
        line_ = &item;
        const auto clear = qScopeGuard([this] { line_ = nullptr; });
        for (int one : kBaseOrder)
            zauct_kcs(amounts[one], kClasses[one].baseKind, true, false);
        for (int one : {1, 0, 2})
            zauct_kcs(amounts[kBases + one], kClasses[one].vatKind, true, false);
        uctnkcszauct += total(amounts);
        zauct_radky_poklad(documentId, item.get<int>("id"), md, d, druh, textOf(item, "zakazka"),
                           textOf(item, "aktivita"), textOf(item, "stred"), textOf(item, "sklad"), sloupec, {}, note,
                           variabil, 0, textOf(item, "ico"));
    }
    zurnaluj("FAZE2STOP");
    return false;
}

void zibuct::zauct_radky_poklad(int tnDokladID, int tnPolozkaID, const QString& tcMD, const QString& tcD,
                                const QString& tcDruh, const QString& tcZakazka, const QString& tcAktivita,
                                const QString& tcStredisko, const QString& tcSklad, const QString& /*tcSloupec*/,
                                const QString& tcText, const QString& tcPoznamka, const QString& tcVariabil,
                                int tnIDDavka, const QString& tcICO)
{
    // The money journals take a cash item whole: its second-order lines move nothing there.
    if (lzibdanevid)
        return;
    const QString second = uctctabler.trimmed().isEmpty() ? QString("POKLADRR") : uctctabler.trimmed();
    const QString link = uctckeyfieldrr.trimmed().isEmpty() ? QString("id_hlavar") : uctckeyfieldrr.trimmed();
    const QStringList rates = rateTextsOfLines();
    for (const Record& line :
         readTable(second).allRows().matching("id_hlava", tnDokladID).matching(link, tnPolozkaID)) {
        const QString md = textOf(line, "md"), d = textOf(line, "d"), zakazka = textOf(line, "zakazka"),
                      stredisko = textOf(line, "stredisko"), aktivita = textOf(line, "aktivita"),
                      sklad = textOf(line, "sklad");
        // A value of its own differs when the item's does not begin with it: a synthetic account under its analytic
        // one does not.
        const auto differs = [](const QString& own, const QString& items) {
            return !own.isEmpty() && !items.startsWith(own);
        };
        if (!differs(md, tcMD) && !differs(d, tcD) && !differs(zakazka, tcZakazka) &&
            !differs(stredisko, tcStredisko) && !differs(aktivita, tcAktivita) && !differs(sklad, tcSklad))
            continue;
        // The line and its counter line by one draw.
        const int lineId = nove_id("uct2r", 2);
        const int counterId = lineId + 1;
        const QString dan = line.get<QString>("dan").trimmed();
        const int rateClass = int(rates.indexOf(dan));
        QString text;
        QString pomTyp = "9", pomDph = "Z9";
        if (rateClass >= 0) {
            pomTyp = QString::number(rateClass + 1);
            pomDph = "Z" + pomTyp;
            text = rateClass < 3    ? "Základ (" + rates[rateClass] + "% DPH)"
                   : rateClass == 3 ? QString("Základ (0% DPH)")
                                    : QString("Základ (osvobozeno)");
        } else {
            text = tcText.trimmed().isEmpty() ? QString("Základ") : tcText.trimmed();
        }
        // Each side that the line and the item leave empty takes the type's account for the line's rate; the
        // analytic account of the desk wins over everything.
        const auto accounts = [&](QString debit, QString credit) {
            QString typeMd, typeD;
            if (dej_kontaci_podle_sazby_dph(typeMd, typeD, tcDruh, dan)) {
                debit = firstOf(debit, typeMd);
                credit = firstOf(credit, typeD);
            }
            dejanalucetpokban(debit, credit);
            return std::pair{debit, credit};
        };
        const Decimal amount = line.get<Decimal>("kcs");
        const auto [lineMd, lineD] = accounts(firstOf(md, tcMD), firstOf(d, tcD));
        const int iddavka = line.get<int>("iddavka");
        writeLine(candidate()
                      .set("id", lineId)
                      .set("id_hlava", ucti_newid)
                      .set("md", lineMd)
                      .set("d", lineD)
                      .set("zakazka", firstOf(zakazka, tcZakazka))
                      .set("stred", firstOf(stredisko, tcStredisko))
                      .set("kcs", amount)
                      .set("text", text)
                      .set("iddavka", iddavka != 0 ? iddavka : tnIDDavka)
                      .set("aktivita", firstOf(aktivita, tcAktivita))
                      .set("ico", tcICO)
                      .set("sklad", firstOf(sklad, tcSklad))
                      .set("pom_typ", pomTyp)
                      .set("pom_dph", pomDph)
                      .set("variabil", tcVariabil)
                      .set("poznamka", firstOf(textOf(line, "poznamka"), tcPoznamka)));
        const auto [counterMd, counterD] = accounts(tcMD, tcD);
        writeLine(candidate()
                      .set("id", counterId)
                      .set("id_hlava", ucti_newid)
                      .set("md", counterMd)
                      .set("d", counterD)
                      .set("zakazka", tcZakazka)
                      .set("stred", tcStredisko)
                      .set("kcs", -amount)
                      .set("text", text)
                      .set("iddavka", tnIDDavka)
                      .set("aktivita", tcAktivita)
                      .set("ico", tcICO)
                      .set("sklad", tcSklad)
                      .set("pom_typ", pomTyp)
                      .set("pom_dph", pomDph)
                      .set("variabil", tcVariabil)
                      .set("poznamka", tcPoznamka)
                      .set("druh", tcDruh));
    }
}

bool zibuct::zauct_radky_pokban()
{
    return postItems(false);
}

bool zibuct::zauct_radky_pokban_last()
{
    return postItems(true);
}

bool zibuct::postItems(bool last)
{
    if (uctctable.trimmed().isEmpty())
        return true;
    zurnaluj("FAZE2START");
    const auto stop = qScopeGuard([this] { zurnaluj("FAZE2STOP"); });
    const LineKind kind = lineKind();
    zaloz_cursor();
    if (kind == LineKind::None)
        return false;
    if (kind == LineKind::ForeignCash) {
        postForeignCash();
        return false;
    }
    const bool accounting = !lzibdanevid;
    const bool cashAccounting = kind == LineKind::Cash && accounting;
    // Archive cash documents keep no second-order lines.
    const bool cashLines = cashAccounting && !uctctabler.trimmed().isEmpty();
    Cursor* const document = source();
    const Record header = document && !document->eof() ? document->record() : table("UCT2").blank();

    // The advance tax document that the cash or bank document stands on, when it carries VAT.
    Cursor* const advances = lzdanzal ? owner_.session().find("DANZAL") : nullptr;
    int currentAdvance = 0;
    if (advances && !advances->eof()) {
        const Record advance = advances->record();
        if (!amountOf(advance, "dan1").isZero() || !amountOf(advance, "dan2").isZero() ||
            !amountOf(advance, "dan3").isZero())
            currentAdvance = advance.get<int>("id");
    }
    Cursor* const rowTypes = owner_.session().find("CISDOKLRAD");
    std::array<Decimal*, kBases> sums = {&lnzaklad22, &lnzaklad5, &lnzaklad3, &lnzaklad0, &lnzakladosv};
    const auto clearSums = [&] {
        for (Decimal* sum : sums)
            *sum = Decimal();
    };
    const auto sumsNow = [&] {
        Amounts now;
        for (int one = 0; one < kBases; ++one)
            now[one] = *sums[one];
        return now;
    };
    const auto postBases = [&](const Amounts& amounts, bool byRowType) {
        for (int one : kBaseOrder)
            zauct_kcs(amounts[one], kClasses[one].baseKind, true, byRowType);
    };
    const auto postVat = [&](const Amounts& amounts) {
        for (int one = 0; one < 3; ++one)
            zauct_kcs(amounts[kBases + one], kClasses[one].vatKind, true, false);
    };
    const QString secondTable = uctctabler.trimmed();
    // The second-order lines by rate class straight from their table, pending changes included.
    const QStringList rates = rateTextsOfLines();
    const auto linesByClass = [&](const Rows& lines) {
        Amounts sum;
        for (const Record& line : lines) {
            const QString dan = line.get<QString>("dan");
            for (int one = 0; one < kBases; ++one) {
                const bool in = one < 3    ? dan.trimmed() == rates[one]
                                : one == 3 ? dan.startsWith(" 0")
                                           : dan.startsWith("OS");
                if (in) {
                    sum[one] += line.get<Decimal>("kcs");
                    break;
                }
            }
        }
        return sum;
    };
    const auto postDifferences = [&](const Amounts& items, const Amounts& lines) {
        Decimal posted;
        if (total(items, kBases) == total(lines, kBases))
            return posted;
        for (int one : kBaseOrder) {
            zauct_kcs(items[one] - lines[one], kClasses[one].baseKind, true, false);
            posted += items[one] - lines[one];
        }
        return posted;
    };

    Amounts running;
    Cursor& items = readTable(uctctable);
    const QString itemTable = uctctable.trimmed().toUpper();
    const Record afterLast = items.blank();
    for (const Record& item : items.allRows().matching(uctckeyfield, uctxkeyvalue)) {
        if (uctlarchivdata && flagOf(item, "neuctovat"))
            continue;
        bool byRowType = false;
        const QString rowType = textOf(item, "druh");
        if ((kind == LineKind::General || kind == LineKind::Payroll) && !rowType.isEmpty() && rowTypes) {
            if (const std::optional<Record> found = rowTypes->allRows().matching("druh", rowType).first()) {
                rowType_ = found;
                byRowType = true;
            }
        }
        Amounts amounts;
        std::optional<Record> advance;
        if (lzdanzal && flagOf(item, "danzal") && !textOf(item, "dokladdz").isEmpty() && advances)
            advance = advances->allRows().matching("doklad", textOf(item, "dokladdz")).first();
        if (advance && (flagOf(*advance, "uplatneno") || advance->get<int>("id") == currentAdvance))
            amounts = amountsOf(*advance, true);
        else if (kind == LineKind::Cash || kind == LineKind::General)
            amounts = amountsOf(item, false);
        else
            amounts[3] = amountOf(item, "kcs");
        zurnaluj("FAZE2RADEK", pictured(amountOf(item, "kcs"), 2) + " - VS " + textOf(item, "variabil"));

        line_ = &item;
        const auto clear = qScopeGuard([this] { line_ = nullptr; });
        std::optional<Rows> ownLines;
        if (cashLines)
            ownLines = readTable(secondTable).allRows().matching(uctckeyfieldrr, item.get<int>("id"));
        const bool hasLines = ownLines && ownLines->exists();
        const auto postOwnLines = [&] {
            uctxkeyvaluer = item.get<int>("id");
            const QString table = uctctable, keyField = uctckeyfield, filter = uctfilterr;
            const Value keyValue = uctxkeyvalue;
            uctctable = secondTable;
            uctckeyfield = uctckeyfieldrr;
            uctxkeyvalue = item.value("id");
            uctfilterr.clear();
            item_ = &item;
            zauct_radky(true, itemTable);
            item_ = nullptr;
            uctctable = table;
            uctckeyfield = keyField;
            uctxkeyvalue = keyValue;
            uctfilterr = filter;
        };
        if (!last) {
            if (cashLines) {
                uctxkeyvaluer = item.get<int>("id");
                if (hasLines) {
                    clearSums();
                    postOwnLines();
                }
            }
            if (!hasLines) {
                clearSums();
                postBases(amounts, byRowType);
            }
            if (lzibdanevid || kind == LineKind::General) {
                postVat(amounts);
                uctnkcszauct += total(amounts);
            } else {
                uctnkcszauct += total(amounts, kBases) - total(sumsNow(), kBases);
            }
            for (int one = 0; one < kBases; ++one)
                running[one] += amounts[one];
            continue;
        }
        // The variant without a caller: bases first, then the item's own lines and what they leave of it.
        const bool postsBases = accounting ? kind != LineKind::Cash : kind != LineKind::Payroll;
        if (postsBases)
            postBases(amounts, byRowType);
        if (lzibdanevid)
            postVat(amounts);
        if (lzibdanevid) {
            uctnkcszauct += total(amounts);
        } else if (kind == LineKind::Cash) {
            if (hasLines) {
                postOwnLines();
                uctnkcszauct += postDifferences(amounts, linesByClass(*ownLines));
                for (int one = 0; one < kBases; ++one)
                    running[one] += amounts[one];
            }
        } else {
            uctnkcszauct += total(amounts, kBases);
            for (int one = 0; one < kBases; ++one)
                running[one] += amounts[one];
        }
    }

    // Free lines, and what the header holds beyond its items and those lines.
    Amounts free;
    if (cashLines) {
        clearSums();
        const QString ownValues = last ? " and (not empty(md) or not empty(d) or not empty(sklad) or not "
                                         "empty(zakazka) or not empty(stredisko) or not empty(aktivita))"
                                       : QString();
        const QString condition = "empty(" + uctckeyfieldrr + ")" + ownValues;
        Cursor& second = readTable(secondTable);
        const Rows freeLines = second.allRows().matching(uctckeyfield, uctxkeyvalue).where([&](const Record& line) {
            return line.get<int>(uctckeyfieldrr) == 0;
        });
        if (freeLines.exists()) {
            const QString table = uctctable;
            uctctable = secondTable;
            uctfilterr = condition;
            zauct_radky();
            uctfilterr.clear();
            uctctable = table;
        }
        free = sumsNow();
        if (last) {
            // The items without lines of their own against the free lines that post to values of their own.
            Amounts withoutLines;
            for (const Record& item : items.allRows().matching(uctckeyfield, uctxkeyvalue)) {
                if (textOf(item, "prijemka").isEmpty()) {
                    const Amounts amounts = amountsOf(item, false);
                    for (int one = 0; one < kBases; ++one)
                        withoutLines[one] += amounts[one];
                }
            }
            const Amounts freeOwn = linesByClass(freeLines.where(parseExpr(condition).orThrow()));
            for (int one = 0; one < kBases; ++one)
                running[one] += freeOwn[one];
            line_ = &afterLast;
            postDifferences(withoutLines, freeOwn);
            line_ = nullptr;
        }
    }
    const Amounts whole = amountsOf(header, false);
    line_ = &afterLast;
    const auto clear = qScopeGuard([this] { line_ = nullptr; });
    if (!last && cashAccounting) {
        Amounts rest;
        for (int one = 0; one < kBases; ++one)
            rest[one] = whole[one] - running[one] - free[one];
        postBases(rest, false);
        postVat(whole);
        uctnkcszauct += total(whole) - total(running, kBases) - total(free, kBases);
    } else if (last && accounting && (kind == LineKind::Cash || kind == LineKind::General)) {
        postVat(whole);
        uctnkcszauct += total(whole) - total(running, kBases);
    }
    return false;
}

} // namespace zepir::sibling
