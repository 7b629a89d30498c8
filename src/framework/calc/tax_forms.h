#pragma once

#include "platform/core/decimal.h"
#include "platform/core/value.h"

#include <QDate>
#include <QString>

namespace zepir {

/// What the firm's settings say of the taxpayer, for the blocks of tax forms and statement headings.
struct Taxpayer {
    QString cZibFirma, cZibMisto, cZibPsc, cZibUlice, cZibCis_pop, cZibCis_ori, cZibStat;
    QString cZibFuosMisto, cZibFuosPsc, cZibFuosUlice, cZibFuosCis_pop, cZibFuosCis_ori, cZibFuosStat;
    QString cZibFuosTelefon, cZibFuosEmail;
    QString cZibSupForma, cZibSuHlCin1, cZibIco;
    bool lZibFyzOsoba = false;
    QString cZibFuZastKod, cZibFuZastNaz, cZibFuZastIc;
    QString cZibFuZastJm2, cZibFuZastPrij2, cZibFuZastEvCis;
    QDate dZibFuZastNar;
    QString cZibFuZastJm, cZibFuZastPrij, cZibFuPostav;
};

/// Line 1 to 3 of the representative's block of a tax return; "" for another line.
QString DanPrizZast(const Taxpayer& taxpayer, int line);
/// An item of the taxpayer's address ("MESTO", "CISLOPOPORI", ...), for a return of `year`.
QString SHAdresa(const Taxpayer& taxpayer, const QString& item, int year);
/// The firm line of a statement heading, for the type 0; "" for another.
QString DejNadRopo(const Taxpayer& taxpayer, int type = 0);

/// An amount in a statement's units: 1 thousands, 2 thousands to two places, 3 crowns, 4 crowns to two places.
Decimal DejZaokr(Decimal amount, int mode);
/// The name of a legal form with its blanks; an unknown code comes back trimmed.
QString DejNazevPravniFormy(const QString& code);
/// The shares of VAT and of the base in an amount that includes VAT at `rate` per cent.
Decimal dej_zpet_koef_dan(Decimal rate);
Decimal dej_zpet_koef_zaklad(Decimal rate);

/// Whether the code is one of the EU regimes "EU", "EQ", "ES".
bool IsSazbaEU(const QString& code);
/// Whether the second reduced rate is shown: under an EU code always, else on a day of 2015 to 2023.
bool IsDPH3(QDate day, const QString& code = {});

/// Whether a variable symbol holds nothing but digits; trailing blanks do not count.
bool Dej_Test_VS(const QString& text);
/// The abbreviation of a source book; an unknown one gives its first three characters.
QString dej_zkratku_zdroje(const QString& book);
QString UprRodCis(const QString& birthNumber);
/// A day as people write it, else as year-month-day; the empty date when it is neither.
QDate XCtoD(const QString& text);
/// Codes 10 to 99 as one character from "A" on, and back.
QString CNpdpToC(const QString& code);
QString CpdpToCN(const QString& code);

/// A text as a typed value, by the type letter or by the form of the text; false where there is no type. Nothing is
/// ever evaluated.
Value Str2Exp(const QString& text, const QString& type = {});
/// A value written as a constant; false for a type that has no constant.
Value Exp2Str(const Value& value, const QString& type = {});

/// The text's width in pixels in that font; `style` holds "B" for bold and "I" for italic.
int _get_txt_width(const QString& text, const QString& font, int size, const QString& style = {});

} // namespace zepir
