#include "framework/calc/tax_forms.h"

#include "framework/sys/text.h"
#include "platform/core/codepage.h"
#include "platform/core/date.h"
#include "platform/core/error.h"

#include <QFont>
#include <QFontMetrics>
#include <QRegularExpression>

#include <array>
#include <utility>

namespace zepir {
namespace {

using Pair = std::pair<const char*, const char*>;

// clang-format off
const Pair kLegalForms[] = {
        {"101", " Podnikatel-fyzická osoba-nezapsaný v obchodním rejstříku "},
        {"102", " Podnikatel-fyzická osoba-zapsaný v obchodním rejstříku "},
        {"103", " Samostatně hospodařící rolník nezapsaný v obchodním rejstříku "},
        {"104", " Samostatně hospodařící rolník zapsaný v obchodním rejstříku "},
        {"105", " Svobodné povolání-fyzická osoba podnikající na základě jiného než živnostenského zákona "},
        {"106", " Svobodné povolání-fyzická osoba podnikající na základě jiného než živ.zákona zapsaná v obchodním rejstříku "},
        {"111", " Veřejná obchodní společnost  "},
        {"112", " Společnost s ručením omezeným "},
        {"113", " Společnost komanditní "},
        {"115", " Společný podnik "},
        {"116", " Zájmové sdružení "},
        {"117", " Nadace "},
        {"118", " Nadační fond "},
        {"121", " Akciová společnost "},
        {"141", " Obecně prospěšná společnost "},
        {"145", " Společenství vlastníků jednotek "},
        {"201", " Zemědělské družstvo "},
        {"205", " Družstvo "},
        {"231", " Výrobní družstvo "},
        {"232", " Spotřební družstvo "},
        {"233", " Bytové družstvo "},
        {"234", " Jiné družstvo "},
        {"241", " Družstevní podnik (s jedním zakladatelem) "},
        {"242", " Společný podnik (s více zakladateli) "},
        {"251", " Zájmová organizace družstev "},
        {"301", " Státní podnik "},
        {"312", " Banka-státní peněžní ústav "},
        {"313", " Česká národní banka "},
        {"314", " Česká konsolidační agentura "},
        {"321", " Rozpočtová organizace "},
        {"325", " Organizační složka státu "},
        {"331", " Příspěvková organizace "},
        {"341", " Státní hospodářská organizace řízená okresním úřadem "},
        {"343", " Obecní podnik "},
        {"352", " České dráhy "},
        {"361", " Veřejná prospěšná instituce "},
        {"381", " Fond (národního majetku, pozemkový) "},
        {"391", " Zdravotní pojišťovna "},
        {"401", " Sdružení mezinárodního obchodu "},
        {"421", " Zahraniční osoba "},
        {"431", " Banka - akciová společnost "},
        {"435", " Pojišťovna - státní podnik "},
        {"436", " Pojišťovna - akciová společnost "},
        {"437", " Pojišťovna - družstvo "},
        {"442", " Üčelová zahraniční obchodní organizace "},
        {"501", " Odštěpný závod nebo jiná organizační složka podniku zapisující se do obch.rejstříku "},
        {"521", " Samostatná drobná provozovna obecního úřadu "},
        {"531", " Oblastní organizační jednotka ČD "},
        {"532", " Účelová organizační jednotka ČD "},
        {"533", " Specializovaná organizační jednotka ČD "},
        {"541", " Podílový fond "},
        {"601", " Vysoká škola "},
        {"611", " Střední škola "},
        {"621", " Základní škola "},
        {"625", " Školské zařízení "},
        {"631", " Předškolní zařízení "},
        {"651", " Zdravotnické zařízení "},
        {"701", " Sdružení (svaz, spolek,společnost, klub aj. "},
        {"705", " Podnik nebo hospodářské zařízení sdružení "},
        {"711", " Politická strana, politické hnutí "},
        {"715", " Podnik nebo hospodářské zařízení politické strany "},
        {"721", " Církevní organizace "},
        {"731", " Organizační jednotka sdružení "},
        {"732", " Organizační jednotka politické strany, politického hnutí "},
        {"741", " Stavovská organizace - profesní komora "},
        {"745", " Komora (s vyjímkou profesních komor) "},
        {"751", " Zájmové sdružení právnických osob "},
        {"801", " Obec (obecní úřad) "},
        {"802", " Okresní úřad "},
        {"804", " Kraj "},
        {"901", " Zastupitelský orgán jiných států "},
        {"911", " Zahraniční kulturní, informační středisko, rozhlasová, tisková a televizní agentura "},
        {"921", " Mezinárodní organizace a sdružení "},
};

const Pair kSourceBooks[] = {
        {"Pokladní deník", "P."},
        {"Bankovní výpisy", "B."},
        {"Zápočty", "Z."},
        {"Přijaté faktury", "FP"},
        {"Vydané faktury", "FV"},
        {"Ostatní závazky", "OsZ"},
        {"Ostatní pohledávky", "OsP"},
        {"Všeobecné účetní doklady", "VUD"},
        {"Samovyměření DPH", "D."},
        {"Zálohy přijaté", "DP"},
        {"Zálohy vydané", "DV"},
        {"Příjem do skladu", "SP"},
        {"Výdej ze skladu", "SV"},
        {"Převod mezi sklady", "SR"},
        {"Přijaté objednávky", "JP"},
        {"Vydané objednávky", "JV"},
        {"Zakázky", "KA"},
        {"Inventury skladových zásob", "SI"},
        {"Nabídky přijaté", "NP"},
        {"Nabídky vystavené", "NV"},
        {"Poptávky přijaté", "TP"},
        {"Poptávky vystavené", "TV"},
        {"Evidence výroby", "VR"},
        {"Tolvar", "KQ"},
        {"Zákaznická čísla", "IC"},
        {"Evidence záloh", "EZ"},
        {"Měsíční závěrky mezd", "MZD"},
};
// clang-format on

bool hasRepresentative(const Taxpayer& taxpayer)
{
    return !taxpayer.cZibFuZastKod.trimmed().isEmpty();
}

bool representativeIsLegalPerson(const Taxpayer& taxpayer)
{
    return !taxpayer.cZibFuZastNaz.trimmed().isEmpty() || !taxpayer.cZibFuZastIc.trimmed().isEmpty();
}

/// "2024-03-05", "2024/3/5" or "2024.03.05".
QDate strictDate(QString text)
{
    static const QRegularExpression form(R"(^\s*(\d{4})[-/.](\d{1,2})[-/.](\d{1,2})\s*$)");
    const QRegularExpressionMatch parts = form.match(text);
    if (!parts.hasMatch())
        return {};
    return QDate(parts.captured(1).toInt(), parts.captured(2).toInt(), parts.captured(3).toInt());
}

/// The inside of a date constant "{...}", without its braces.
std::optional<QString> insideBraces(const QString& text)
{
    if (text.size() < 2 || !text.startsWith('{') || !text.endsWith('}'))
        return std::nullopt;
    return text.mid(1, text.size() - 2).trimmed();
}

QDate readDate(const QString& text)
{
    QString inside = insideBraces(text).value_or(text);
    if (inside.startsWith('^'))
        return strictDate(inside.mid(1));
    return parseDate(inside).value_or(QDate());
}

DateTime readDateTime(const QString& text)
{
    QString inside = insideBraces(text).value_or(text);
    if (inside.startsWith('^')) {
        const QStringList parts = inside.mid(1).split(' ', Qt::SkipEmptyParts);
        const QDate day = parts.isEmpty() ? QDate() : strictDate(parts[0]);
        const QTime time =
            parts.size() > 1 ? QTime::fromString(parts[1], parts[1].count(':') == 2 ? "H:m:s" : "H:m") : QTime(0, 0);
        return day.isValid() && time.isValid() ? DateTime(day, time) : DateTime();
    }
    return parseDateTime(inside).value_or(DateTime());
}

/// The type that a text written as a constant has; "" for names and expressions.
QString typeOfConstant(const QString& text)
{
    if (Decimal::parse(text))
        return "N";
    if (text.compare(".T.", Qt::CaseInsensitive) == 0 || text.compare(".F.", Qt::CaseInsensitive) == 0)
        return "L";
    if (const auto inside = insideBraces(text)) {
        const bool withTime = inside->contains(':');
        if (withTime ? !readDateTime(text).isNull() : (inside->isEmpty() || readDate(text).isValid()))
            return withTime ? "T" : "D";
    }
    return {};
}

QString letterOf(const Value& value)
{
    switch (typeOf(value)) {
    case ValueType::Text:
        return "C";
    case ValueType::Integer:
        return "I";
    case ValueType::Number:
        return "N";
    case ValueType::Logical:
        return "L";
    case ValueType::Date:
        return "D";
    case ValueType::DateTime:
        return "T";
    default:
        return "U";
    }
}

bool isWhole(Decimal number)
{
    return number == number.truncated(0);
}

} // namespace

QString DanPrizZast(const Taxpayer& taxpayer, int line)
{
    const bool represented = hasRepresentative(taxpayer);
    const bool legal = represented && representativeIsLegalPerson(taxpayer);
    switch (line) {
    case 1:
        if (!represented)
            return {};
        return legal ? taxpayer.cZibFuZastNaz.trimmed()
                     : taxpayer.cZibFuZastJm2.trimmed() + " " + taxpayer.cZibFuZastPrij2.trimmed();
    case 2: {
        if (!represented)
            return {};
        if (legal)
            return taxpayer.cZibFuZastIc.trimmed();
        const QString number = taxpayer.cZibFuZastEvCis.trimmed();
        const QString born = dtoc(taxpayer.dZibFuZastNar);
        return born + (!born.isEmpty() && !number.isEmpty() ? " / " : "") + number;
    }
    case 3: {
        if (taxpayer.lZibFyzOsoba && !legal)
            return {};
        const QString position = taxpayer.cZibFuPostav.trimmed();
        return taxpayer.cZibFuZastJm.trimmed() + " " + taxpayer.cZibFuZastPrij.trimmed() +
               (position.isEmpty() ? "" : " / " + position);
    }
    default:
        return {};
    }
}

QString SHAdresa(const Taxpayer& taxpayer, const QString& item, int year)
{
    const QString name = item.trimmed().toUpper();
    const bool firms = year < 2010;
    if (name == "MESTO")
        return firms ? taxpayer.cZibMisto : taxpayer.cZibFuosMisto;
    if (name == "PSC")
        return firms ? taxpayer.cZibPsc : taxpayer.cZibFuosPsc;
    if (name == "STAT")
        return firms ? taxpayer.cZibStat : taxpayer.cZibFuosStat;
    if (name == "ULICE")
        return (firms ? taxpayer.cZibUlice : taxpayer.cZibFuosUlice).trimmed();
    const QString descriptive = (firms ? taxpayer.cZibCis_pop : taxpayer.cZibFuosCis_pop).trimmed();
    const QString orientation = (firms ? taxpayer.cZibCis_ori : taxpayer.cZibFuosCis_ori).trimmed();
    if (name == "CISLOPOP")
        return descriptive;
    if (name == "CISLOORI")
        return orientation;
    if (name == "CISLOPOPORI")
        return descriptive + (!descriptive.isEmpty() && !orientation.isEmpty() ? " / " : "") + orientation;
    if (name == "TELEFON")
        return taxpayer.cZibFuosTelefon;
    if (name == "EMAIL")
        return taxpayer.cZibFuosEmail;
    return {};
}

QString DejNadRopo(const Taxpayer& taxpayer, int type)
{
    if (type != 0)
        return {};
    return taxpayer.cZibFirma.trimmed() + ", " + taxpayer.cZibMisto.trimmed() + ", " +
           DejNazevPravniFormy(taxpayer.cZibSupForma) + ", " + taxpayer.cZibSuHlCin1.trimmed() + ", " +
           taxpayer.cZibIco.trimmed();
}

Decimal DejZaokr(Decimal amount, int mode)
{
    switch (mode) {
    case 1:
        return (amount / 1000).rounded(0);
    case 2:
        return (amount / 1000).rounded(2);
    case 3:
        return amount.rounded(0);
    case 4:
        return amount.rounded(2);
    default:
        return amount;
    }
}

QString DejNazevPravniFormy(const QString& code)
{
    const QString trimmed = code.trimmed();
    for (const auto& [form, name] : kLegalForms) {
        if (trimmed == form)
            return name;
    }
    return trimmed;
}

Decimal dej_zpet_koef_dan(Decimal rate)
{
    return rate / (100 + rate);
}

Decimal dej_zpet_koef_zaklad(Decimal rate)
{
    return Decimal(100) / (100 + rate);
}

bool IsSazbaEU(const QString& code)
{
    const QString trimmed = code.trimmed();
    return trimmed == "EU" || trimmed == "EQ" || trimmed == "ES";
}

bool IsDPH3(QDate day, const QString& code)
{
    return IsSazbaEU(code) || (day.isValid() && day >= QDate(2015, 1, 1) && day <= QDate(2023, 12, 31));
}

bool Dej_Test_VS(const QString& text)
{
    QString kept = text;
    while (kept.endsWith(' '))
        kept.chop(1);
    return std::ranges::all_of(kept, [](QChar c) { return c >= '0' && c <= '9'; });
}

QString dej_zkratku_zdroje(const QString& book)
{
    for (const auto& [name, abbreviation] : kSourceBooks) {
        if (book.compare(QString(name), Qt::CaseInsensitive) == 0)
            return abbreviation;
    }
    return book.left(3);
}

QString UprRodCis(const QString& birthNumber)
{
    return QString(birthNumber).remove('-').remove('/').trimmed();
}

QDate XCtoD(const QString& text)
{
    const QDate day = parseDate(text).value_or(QDate());
    return day.isValid() ? day : strictDate(text);
}

QString CNpdpToC(const QString& code)
{
    const QString trimmed = code.trimmed();
    const int number = leadingNumber(trimmed).toInt();
    if (number < 10 || number > 99)
        return trimmed;
    const char byte = char(number + 55);
    return decode(QByteArrayView(&byte, 1));
}

QString CpdpToCN(const QString& code)
{
    const QString trimmed = code.trimmed();
    if (trimmed.isEmpty())
        return trimmed;
    const QByteArray bytes = encode(trimmed.left(1));
    const int value = bytes.isEmpty() ? 0 : static_cast<unsigned char>(bytes[0]);
    return value >= 65 && value <= 154 ? QString::number(value - 55) : trimmed;
}

Value Str2Exp(const QString& text, const QString& type)
{
    const QString plain = text.trimmed().remove('"').remove('\'');
    const QString letter = type.trimmed().isEmpty() ? typeOfConstant(plain) : type.trimmed().toUpper();
    const Decimal number = Decimal::parse(plain).value_or(Decimal());
    if ((letter == "I" || letter == "N") && isWhole(number))
        return number.toInt();
    if (letter == "N" || letter == "Y" || letter == "B")
        return number;
    if (letter == "C" || letter == "M")
        return plain;
    // ".F." is false, so that the constant that Exp2Str writes for false reads back as false.
    if (letter == "L")
        return !plain.isEmpty() && plain.compare(".F.", Qt::CaseInsensitive) != 0;
    if (letter == "D")
        return readDate(plain);
    if (letter == "T")
        return readDateTime(plain);
    return false;
}

Value Exp2Str(const Value& value, const QString& type)
{
    const QString letter = type.trimmed().isEmpty() ? letterOf(value) : type.trimmed().toUpper();
    try {
        if (letter == "I" || letter == "N" || letter == "Y" || letter == "B") {
            const Decimal number = as<Decimal>(value);
            if ((letter == "I" || letter == "N") && isWhole(number))
                return number.toString(0);
            return letter == "I" ? Value(false) : Value(number.toString());
        }
        if (letter == "C")
            return "\"" + as<QString>(value).trimmed() + "\"";
        if (letter == "L")
            return QString(as<bool>(value) ? ".T." : ".F.");
        if (letter == "D")
            return "\"" + dtoc(as<QDate>(value)) + "\"";
        if (letter == "T")
            return "\"" + ttoc(as<DateTime>(value)) + "\"";
    } catch (const Failure&) {
    }
    return false;
}

int _get_txt_width(const QString& text, const QString& font, int size, const QString& style)
{
    QFont face(font, size);
    face.setBold(style.contains('B', Qt::CaseInsensitive));
    face.setItalic(style.contains('I', Qt::CaseInsensitive));
    return QFontMetrics(face).horizontalAdvance(text);
}

} // namespace zepir
