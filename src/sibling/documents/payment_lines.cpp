#include "sibling/documents/payment_lines.h"

#include "platform/table/database.h"
#include "sibling/core/settings.h"
#include "sibling/core/tax_records.h"

// The lines of cash and bank documents that move money: the account they move it on, and the document they pay.

namespace zepir::sibling {

bool linesInOwnCurrency(const Record& header)
{
    const TableDef& table = header.definition();
    if (!table.hasField("castka") || !table.hasField("mena") || !table.hasField("kurz") || table.hasField("banucet"))
        return false;
    const QString currency = header.get<QString>("mena").trimmed();
    return !currency.isEmpty() && currency.compare(fconfig.cZibMena().trimmed(), Qt::CaseInsensitive) != 0;
}

Decimal inFirmsCurrency(const Record& header, const Decimal& amount)
{
    return linesInOwnCurrency(header) ? (amount * header.get<Decimal>("kurz")).rounded(2) : amount;
}

QString moneyAccount(const Database& firm, const Record& header, const QString& pv)
{
    const TableDef& table = header.definition();
    const bool bank = table.hasField("banucet");
    const char* codeField = bank ? "banucet" : "pokladna";
    if (table.hasField(codeField)) {
        const QString code = header.get<QString>(codeField).trimmed();
        const std::optional<Record> found =
            code.isEmpty() ? std::nullopt : firm.rows(bank ? "BANUCTY" : "POKLADNY").matching(codeField, code).first();
        if (found && !found->get<QString>("uct").trimmed().isEmpty())
            return found->get<QString>("uct").trimmed();
    }
    const std::optional<Record> series =
        table.hasField("druh") ? firm.rows("CISDOKL").matching("druh", header.get<QString>("druh").trimmed()).first()
                               : std::nullopt;
    if (!series)
        return {};
    return series->get<QString>(bank || pv == "P" ? "uctmd" : "uctd").trimmed();
}

BankMoves bankMoves(const Database& firm, const Record& statement, const Rows& lines)
{
    const QString side = statement.get<QString>("pv").trimmed().toUpper();
    BankMoves moves;
    if (!lines.exists()) {
        (side == "V" ? moves.out : moves.in) += side == "P" || side == "V" ? statement.get<Decimal>("kcs") : Decimal();
        return moves;
    }
    const QString account = moneyAccount(firm, statement, "P");
    for (const Record& line : lines) {
        // A side left empty is the bank's own, which the posting gives it.
        const QString md = line.get<QString>("md").trimmed(), d = line.get<QString>("d").trimmed();
        const bool debitsBank = !account.isEmpty() && md == account, creditsBank = !account.isEmpty() && d == account;
        const bool credits = creditsBank || (d.isEmpty() && !md.isEmpty() && !debitsBank);
        const bool debits = debitsBank || (md.isEmpty() && !d.isEmpty() && !creditsBank);
        const QString column = line.definition().hasField("sloupec") && fconfig.lZibDanEvid()
                                   ? columnSide(firm, line.get<QString>("sloupec"))
                                   : QString();
        const QString own = column.isEmpty() ? side : column;
        (credits || (!debits && own == "V") ? moves.out : moves.in) += line.get<Decimal>("kcs");
    }
    return moves;
}

QString statementLinesTable(const Database& firm, const QString& table, const Record& statement)
{
    const bool archived = table.trimmed().compare("BANKAC", Qt::CaseInsensitive) == 0;
    return archived && !firm.rows("BANKAR").matching("id_hlava", statement.value("id")).exists() ? QString("BANKARC")
                                                                                                 : QString("BANKAR");
}

void payDocument(Cursor& lines, const Record& chosen, const Record& header)
{
    const TableDef& shape = lines.definition();
    // What the document still wants, in the currency that the line is kept in: a cash document of another currency
    // pays in it what its invoice wants in it. An amount typed before the symbol pays part of it.
    // A cash document refunds a credit note of the other side: its money moves the other way, by what is owed.
    const QString own = header.definition().hasField("pv") && !header.definition().hasField("banucet")
                            ? header.get<QString>("pv").trimmed()
                            : QString();
    const QString theirs = (chosen.definition().hasField("pv") ? chosen.get<QString>("pv") : QString()).trimmed();
    const bool refund = (own == "P" || own == "V") && !theirs.isEmpty() && theirs != own;
    const Decimal left = linesInOwnCurrency(header) ? chosen.get<Decimal>("castka") - chosen.get<Decimal>("zaplcastka")
                                                    : chosen.get<Decimal>("kcs") - chosen.get<Decimal>("zaplKcs");
    const Decimal due = refund ? -left : left;
    const Decimal typed = lines.get<Decimal>("kcs");
    if (shape.hasField("sparovano"))
        lines.set("sparovano", true);
    // A set-off's line names the document that it settles by its number.
    for (const auto& [field, from] : {std::pair{"sparevid", "sparevid"}, {"id_evid", "id"}, {"faktura", "doklad"}}) {
        if (shape.hasField(field))
            lines.set(field, chosen.value(from));
    }
    // An amount of the other sign than what is due is no part of it: it stays as typed, for the save to judge.
    const bool sameSign = (typed > Decimal()) == (due > Decimal());
    lines.set("kcs", typed.isZero() || (sameSign && typed.abs() > due.abs()) ? due : typed);
    // A payment is no taxable supply: the document that it pays carried the VAT.
    if (shape.hasField("dan") && shape.hasField("zaklad") && shape.hasField("dph")) {
        lines.set("dan", QString("0"));
        lines.set("dph", Decimal());
        lines.set("zaklad", lines.get<Decimal>("kcs"));
    }
    // It clears the receivable or payable against the desk or account: its side is that of the paid document, and
    // a refund moves the money on the desk's own.
    const QString pv = refund                                                   ? own
                       : theirs.isEmpty() && header.definition().hasField("pv") ? header.get<QString>("pv").trimmed()
                                                                                : theirs;
    const QString kept = refund ? theirs : pv;
    if (shape.hasField("md") && shape.hasField("d") && (pv == "P" || pv == "V")) {
        const Database firm = lines.database();
        const auto seriesAccount = [&firm](const QString& series, const char* field) {
            const std::optional<Record> found = firm.rows("CISDOKL").matching("druh", series.trimmed()).first();
            return found ? found->get<QString>(field).trimmed() : QString();
        };
        const QString owed = seriesAccount(chosen.get<QString>("druh"), kept == "P" ? "uctmd" : "uctd");
        const QString money = moneyAccount(firm, header, pv);
        lines.set(pv == "P" ? "md" : "d", money);
        // Without an account of its series, the side is left to the posting: not to the money of a pairing before.
        const char* const other = pv == "P" ? "d" : "md";
        if (!owed.isEmpty())
            lines.set(other, owed);
        else if (!money.isEmpty() && lines.get<QString>(other).trimmed() == money)
            lines.set(other, QString());
    }
    // The partner and the dimensions of the document, where the line has none of its own.
    const std::pair<const char*, const char*> taken[] = {
        {"ico", "ico"}, {"nazev", "organ"}, {"stred", "stred"}, {"aktivita", "aktivita"}};
    for (const auto& [field, from] : taken) {
        if (shape.hasField(field) && lines.get<QString>(field).trimmed().isEmpty())
            lines.set(field, chosen.value(from));
    }
}

} // namespace zepir::sibling
