#include "practice/sickleave/rules.h"

#include "framework/context/uniq.h"

#include <QRegularExpression>

namespace zepir {

namespace {

constexpr char kSettingsIncomplete[] =
    "V konfiguraci nejsou uvedeny všechy potřebné údaje, potřebné pro vystavení elektronické neschopenky (IČZ, IČPE, "
    "SSZ). Doplňte osobní konfiguraci lékaře!";
constexpr char kSettingsIczShort[] = "IČZ je kratší než 8 míst. Opravte osobní konfiguraci lékaře!";
constexpr char kSettingsIcpeShort[] = "IČPE je kratší než 8 míst. Opravte osobní konfiguraci lékaře!";
constexpr char kCpnEmpty[] = "Číslo papírové neschopenky musí být vyplněno. Opište jej z papírové neschopenky.";
constexpr char kCpnShort[] = "Číslo papírové neschopenky tvoří písmeno a 6-7 číslic. Nemůže být kratší.";
constexpr char kIczEmpty[] = "IČZ musí být vyplněno. Opište jej z pacientovy neschopenky.";
constexpr char kIczShort[] = "IČZ musí mít 8 míst. Nemůže být kratší.";
constexpr char kIcpeShort[] = "IČPE musí mít 8 míst. Nemůže být kratší.";
constexpr char kPorcisShort[] = "Pořadové číslo má tvar RRMMDD a 4 číslice. Nemůže být kratší.";
constexpr char kSszShort[] = "Kód SSZ má vždy 3 místa. Nemůže být kratší.";

bool blank(const QString& text)
{
    return text.trimmed().isEmpty();
}

int length(const QString& text)
{
    return int(text.trimmed().size());
}

} // namespace

std::optional<QString> sickNoteRefusal(const SickNoteNumbers& n)
{
    switch (n.kind) {
    case 1:
        if (blank(n.settingsIcz) || blank(n.settingsIcpe) || blank(n.settingsSsz))
            return kSettingsIncomplete;
        if (length(n.settingsIcz) < 8)
            return kSettingsIczShort;
        if (length(n.settingsIcpe) < 8)
            return kSettingsIcpeShort;
        break;
    case 2:
        if (length(n.settingsIcz) < 8)
            return kSettingsIczShort;
        if (blank(n.cpn))
            return kCpnEmpty;
        if (length(n.cpn) < 7)
            return kCpnShort;
        break;
    case 3:
        if (blank(n.icz))
            return kIczEmpty;
        if (length(n.icz) < 8)
            return kIczShort;
        if (blank(n.icpe))
            return "IČPE musí být vyplněno. Opište jej z pacientovy neschopenky.";
        if (length(n.icpe) < 8)
            return kIcpeShort;
        if (blank(n.porcislo))
            return "Pořadové číslo je nedílnou součástí EČN. Musí být vyplněno. Opište jej z pacientovy neschopenky.";
        if (length(n.porcislo) < 10)
            return kPorcisShort;
        if (blank(n.ssz))
            return "Kód SSZ musí být vyplněn. Opište jej z pacientovy neschopenky.";
        if (length(n.ssz) < 3)
            return kSszShort;
        break;
    default:
        if (blank(n.icz))
            return kIczEmpty;
        if (length(n.icz) < 8)
            return kIczShort;
        if (blank(n.cpn))
            return kCpnEmpty;
        if (length(n.cpn) < 7)
            return kCpnShort;
    }
    if (blank(n.administrator))
        return "Správce pojištění nemůže být prázdný!";
    return std::nullopt;
}

std::optional<QString> numberFieldRefusal(const QString& field, const QString& value)
{
    struct Rule {
        const char* field;
        int length;
        const char* empty;
        const char* shorter;
    };
    static const Rule rules[] = {
        {"CPN", 7, "Číslo nemůže být prázdné. Opište jej z papírové neschopenky.", kCpnShort},
        {"ICZ", 8, "IČZ nemůže být prázdné. Opište jej z pacientovy neschopenky.", kIczShort},
        {"ICPE", 8, "IČPE nemůže být prázdné. Opište jej z pacientovy neschopenky.", kIcpeShort},
        {"PORCIS", 10,
         "Pořadové číslo je nedílnou součástí EČN, nemůže být prázdné. Opište jej z pacientovy neschopenky.",
         kPorcisShort},
        {"SSZ", 3, "Kód SSZ nemůže být prázdný. Opište jej z pacientovy neschopenky.", kSszShort},
    };
    for (const Rule& rule : rules) {
        if (field != rule.field)
            continue;
        if (blank(value))
            return rule.empty;
        if (length(value) < rule.length)
            return rule.shorter;
    }
    return std::nullopt;
}

Result<QString> newSickNoteNumber(uniq& ids, const QString& icpe, QDate day)
{
    const QString prefix = day.toString("yyMMdd");
    const int serial = ids.nove_id("E" + icpe.trimmed() + prefix);
    if (serial > 9999)
        return Error{0, "Na den " + dtoc(day) + " už nelze vystavit další elektronickou neschopenku."};
    return prefix + QString("%1").arg(serial, 4, 10, QChar(u'0'));
}

std::pair<QString, QString> splitDecisionNumber(const QString& number)
{
    const QString trimmed = number.trimmed();
    return {trimmed.left(8), trimmed.mid(8, 10)};
}

bool hasDecisionForm(const QString& number)
{
    const int size = length(number);
    return size == 18 || size == 7 || size == 8;
}

QString practiceStreetLine(const QString& street, const QString& house, const QString& orientation)
{
    QString line = street.trimmed() + u' ' + house.trimmed();
    if (!blank(orientation))
        line += u'/' + orientation.trimmed();
    return line;
}

QString lineFeedLength(int lines)
{
    return "(cca " + QString::number(lines * 0.4, 'f', 1).replace(u'.', u',') + " cm)";
}

bool lineFeedOverflows(int lines, int memoLines)
{
    return lines != 0 && memoLines <= 70 && memoLines + lines > 59;
}

FilingState filingState(const QString& code)
{
    const QString trimmed = code.trimmed();
    if (trimmed == "SCH")
        return {"SCHVÁLENO", FilingState::Marker::Green};
    if (trimmed == "ZAM")
        return {"ZAMÍTNUTO", FilingState::Marker::Red};
    static const std::pair<const char*, const char*> plain[] = {
        {"VZP", "VE ZPRACOVÁNÍ"}, {"STR", "STORNOVÁNO"}, {"ZPR", "ZPRACOVÁNO"}, {"MIM", "MIMO ČSSZ"}};
    for (const auto& [known, word] : plain)
        if (trimmed == known)
            return {word};
    return {code};
}

QString prelo_cer_dia(const QString& escaped)
{
    static const QString letters = "ĚěŠšČčŘřŽžÝýÁáÍíÉéÚúŮůĎďŇň";
    QString text = escaped;
    for (const QChar letter : letters) {
        QString escape;
        for (const char byte : QString(letter).toUtf8())
            escape += QString("\\%1").arg(uchar(byte), 2, 16, QChar(u'0')).toUpper();
        text.replace(escape, letter);
    }
    return text.remove(u'\\');
}

QString commonNamePart(const QString& subject)
{
    const qsizetype start = subject.indexOf("CN=");
    if (start < 0)
        return subject;
    if (subject.mid(start + 3, 1) == "\"") {
        const qsizetype close = subject.indexOf("\",", start + 4);
        return close < 0 ? subject.mid(start) : subject.mid(start, close - start + 1);
    }
    const qsizetype comma = subject.indexOf(u',', start);
    return comma < 0 ? subject.mid(start) : subject.mid(start, comma - start);
}

bool isOpen(const Record& sickNote)
{
    return sickNote.get<QDate>("neschdo").isNull() && sickNote.get<QDate>("vystavdo").isNull() &&
           !sickNote.get<bool>("ehpn2");
}

std::optional<QTime> walkTime(const QString& text)
{
    static const QRegularExpression form("^([0-9]{1,2}):([0-9]{2})$");
    const QRegularExpressionMatch match = form.match(text.trimmed());
    if (!match.hasMatch())
        return std::nullopt;
    const QTime time(match.captured(1).toInt(), match.captured(2).toInt());
    return time.isValid() ? std::optional(time) : std::nullopt;
}

namespace {

QString numberOfCase(const Record& row)
{
    return (row.get<QString>("icpe").trimmed() + row.get<QString>("porcislo").trimmed()).trimmed();
}

/// The last day that a case covers: its end or, for one handed on without it, the day it left; open ones run on.
QDate lastDayOf(const Record& row)
{
    for (const char* field : {"neschdo", "vystavdo", "preddat"}) {
        if (const QDate day = row.get<QDate>(field); !day.isNull())
            return day;
    }
    return QDate(9999, 12, 31);
}

std::optional<QString> walksRefusal(const Record& row)
{
    const QDate from = row.get<QDate>("neschod");
    const QDate to = row.get<QDate>("neschdo");
    const QDate walks = row.get<QDate>("vychod");
    if (!walks.isNull() && !from.isNull() && walks < from)
        return QString("Vycházky nemohou začít dříve než neschopnost (%1).").arg(dtoc(from));
    if (!walks.isNull() && !to.isNull() && walks > to)
        return QString("Vycházky nemohou začít až po konci neschopnosti (%1).").arg(dtoc(to));
    bool any = false;
    for (const auto& [start, end, when] :
         {std::tuple("vychdop1", "vychdop2", "dopoledne"), std::tuple("vychodp1", "vychodp2", "odpoledne")}) {
        const QString first = row.get<QString>(start).trimmed();
        const QString last = row.get<QString>(end).trimmed();
        if (first.isEmpty() && last.isEmpty())
            continue;
        any = true;
        for (const QString& typed : {first, last}) {
            if (!typed.isEmpty() && !walkTime(typed))
                return QString("Čas vycházek \"%1\" není platný. Zapište jej jako hodiny a minuty, např. 8:00.")
                    .arg(typed);
        }
        if (first.isEmpty() || last.isEmpty())
            return QString("U vycházek %1 vyplňte začátek i konec.").arg(when);
        if (*walkTime(last) <= *walkTime(first))
            return QString("Vycházky %1 musí skončit později, než začnou.").arg(when);
    }
    if (any && walks.isNull())
        return QString("Vyplňte, od kterého dne jsou vycházky povoleny.");
    return std::nullopt;
}

/// A new paper note, or a paper one taken over that goes on on paper: no register supplies what it needs.
bool isOnPaper(const QString& kind)
{
    return kind.trimmed() == "2" || kind.trimmed() == "5";
}

} // namespace

std::optional<QString> bornRefusal(QDate from, QDate born)
{
    if (from.isNull() || !born.isValid() || from >= born)
        return std::nullopt;
    return QString("Začátek neschopnosti %1 nemůže předcházet datu narození pacienta %2.").arg(dtoc(from), dtoc(born));
}

QString backdatedQuestion(QDate from, QDate workingDay)
{
    if (!from.isValid() || from >= workingDay.addDays(-kBackdatedDays))
        return {};
    return QString("Neschopnost má začít %1, o %2 dní dříve než pracovní datum %3. Opravdu ji chcete zapsat od "
                   "tohoto dne?")
        .arg(dtoc(from))
        .arg(from.daysTo(workingDay))
        .arg(dtoc(workingDay));
}

std::optional<QString> caseRefusal(const Record& row, const std::vector<Record>& others, QDate workingDay, QDate born)
{
    const QDate from = row.get<QDate>("neschod");
    const QDate to = row.get<QDate>("neschdo");
    if (const auto unborn = bornRefusal(from, born))
        return unborn;
    if (!from.isNull() && !to.isNull() && to < from)
        return "Konec neschopnosti nemůže předcházet jejímu začátku!";
    // A case ends on the day it is ended: one with a later end would drop off the open cases while it lasts.
    if (!to.isNull() && to > workingDay)
        return "Konec neschopnosti nelze zadat dopředu. Neschopnost ukončete v den, kdy ji ukončujete.";
    // A case that has not begun could never be ended, and as an open one it would block every later case.
    if (!from.isNull() && from > workingDay)
        return QString("Začátek neschopnosti nelze zadat dopředu. Pacient může být neschopen nejpozději od %1.")
            .arg(dtoc(workingDay));
    // What the paper form needs, since no register supplies it.
    if (isOnPaper(row.get<QString>("typ")) && blank(row.get<QString>("dia")))
        return "Diagnóza musí být vyplněna! Ruční neschopenka bez ní nemůže být uložena.";
    if (!to.isNull() && blank(row.get<QString>("duvkon")))
        return "Vyplňte důvod ukončení neschopnosti.";
    if (const auto walks = walksRefusal(row))
        return walks;
    if (from.isNull())
        return std::nullopt;
    const QDate last = lastDayOf(row);
    for (const Record& other : others) {
        const QDate otherFrom = other.get<QDate>("neschod");
        if (other.isDeleted() || otherFrom.isNull() || other.get<int>("id") == row.get<int>("id"))
            continue;
        const QDate otherLast = lastDayOf(other);
        if (from > otherLast || otherFrom > last)
            continue;
        const QString number = numberOfCase(other);
        const QString named = number.isEmpty() ? QString() : QString(" (%1)").arg(number);
        if (otherLast.year() == 9999)
            return QString("Pacient má neukončenou neschopnost od %1%2. Neschopnosti se nesmějí překrývat: nejprve "
                           "ji ukončete.")
                .arg(dtoc(otherFrom), named);
        return QString("Pacient má neschopnost od %1 do %2%3. Neschopnosti se nesmějí překrývat.")
            .arg(dtoc(otherFrom), dtoc(otherLast), named);
    }
    return std::nullopt;
}

std::optional<QString> filedChangeRefusal(const Record& stored, const Record& edited)
{
    struct Filed {
        const char* mark;
        const char* filing;
        QStringList fields;
        const char* what;
    };
    static const Filed kFiled[] = {
        {"ehpn1", "RDPN1", {"neschod", "dia"}, "začátek ani diagnózu"},
        {"ehpn2", "RDPN3", {"neschdo", "diakon", "duvkon"}, "konec, diagnózu při ukončení ani důvod ukončení"},
    };
    for (const Filed& filed : kFiled) {
        if (!stored.get<bool>(filed.mark))
            continue;
        for (const QString& field : filed.fields) {
            if (stored.value(field) != edited.value(field))
                return QString("Podání %1 neschopenky %2 bylo do IKR ČSSZ přijato a registr má její původní údaje. "
                               "Neschopence proto nelze změnit %3.")
                    .arg(filed.filing, numberOfCase(stored), filed.what);
        }
    }
    return std::nullopt;
}

bool hasEmployer(const Record& patient)
{
    for (const char* field : {"zamest", "zamest2", "zamest3"})
        if (!patient.get<QString>(field).trimmed().isEmpty())
            return true;
    return false;
}

QString outingHours(const QString& morningFrom, const QString& morningTo, const QString& afternoonFrom,
                    const QString& afternoonTo)
{
    QStringList periods;
    for (const auto& [from, to] : {std::pair(morningFrom, morningTo), std::pair(afternoonFrom, afternoonTo)}) {
        const QString start = from.trimmed();
        const QString end = to.trimmed();
        if (!start.isEmpty() || !end.isEmpty())
            periods << start + "-" + end;
    }
    return periods.join(", ");
}

} // namespace zepir
