#include "practice/addressbook/address_rules.h"

#include "platform/core/codepage.h"
#include "practice/core/text_formats.h"

namespace zepir {
namespace {

constexpr char kHeader[] = R"({\rtf1\ansi\ansicpg1250\deff0\deflang1029{\fonttbl{\f0\fnil\fcharset238{\*\fname Arial;})"
                           R"(Arial CE;}{\f1\fnil\fcharset0 Arial;}}\viewkind4\uc1)";
constexpr char kEnd[] = R"(\par })";

} // namespace

QString streetLine(const FirmStreet& street)
{
    const QString pop = street.cis_pop.trimmed();
    const QString ori = street.cis_ori.trimmed();
    return street.ulice.trimmed() + ' ' + pop + (!pop.isEmpty() && !ori.isEmpty() ? "/" : "") + ori;
}

QString oneLineAddress(const QString& misto, const FirmStreet& street)
{
    const QString ori = street.cis_ori.trimmed();
    return misto.trimmed() + ", " + street.ulice.trimmed() + ' ' + street.cis_pop.trimmed() +
           (ori.isEmpty() ? "" : "/") + ori;
}

QString withDiallingPrefix(const QString& phone, const QString& prefix)
{
    if (prefix.trimmed().isEmpty() || !(phone.trimmed().isEmpty() || phone.trimmed().endsWith('/')))
        return phone;
    return prefix.trimmed() + '/';
}

QString webAddress(const QString& typed)
{
    QString address = typed.trimmed().replace('\\', '/');
    if (!address.startsWith("HTTP://", Qt::CaseInsensitive) && !address.startsWith("HTTPS://", Qt::CaseInsensitive))
        address.prepend("http://");
    return address;
}

QString appendToRtf(const QString& rtf, bool plainIsEmpty, const QString& fragment)
{
    const QString paragraph = kAppendedParagraph + fragment + ' ' + kEnd;
    if (plainIsEmpty)
        return kHeader + QString(R"(\pard \f0\fs18\b0\i0\ulnone\cf0 )") + fragment + ' ' + kEnd;
    // Only the document's own end: an earlier "\par }" closes a group inside it.
    if (const qsizetype end = rtf.lastIndexOf(kEnd); end >= 0)
        return rtf.left(end) + paragraph + rtf.mid(end + qsizetype(strlen(kEnd)));
    if (const qsizetype brace = rtf.lastIndexOf('}'); brace >= 0)
        return rtf.left(brace) + paragraph + rtf.mid(brace + 1);
    return kHeader + QString(R"(\pard \f0\fs18\b0\i0\ulnone\cf0 )") + fragment + ' ' + kEnd;
}

QByteArray businessCardRtf(const BusinessCard& firm)
{
    const QString stored = firm.poznrtf.trimmed();
    QString head;
    QString tail;
    if (stored.isEmpty()) {
        // Without an evaluation the card is still a whole document.
        head = kHeader;
        tail = kEnd;
    } else if (const qsizetype pard = stored.indexOf(R"(\pard)"); pard >= 0) {
        head = stored.left(pard);
        tail = R"(\par )" + stored.mid(pard + 5).trimmed();
    } else {
        head = stored;
    }
    const auto value = [](const QString& field) { return rtf_preloz(field.trimmed(), true); };
    const auto line = [&](const QString& label, const QString& field) { return label + value(field); };
    const QStringList pieces = {
        R"(\pard {\shp{\*\shpinst\shpleft0\shptop0\shpbottom320\shpright8325\shpbxcolumn\shpbxignore\shpbypara)"
        R"(\shpbyignore\shpwr3{\sp{\sn fBehindDocument}{\sv 1}}}})",
        R"(\pard \fs4)",
        R"(\par \fs22\b1\i1  VIZITKA FIRMY\b0\i0)",
        R"(\par \fs8)",
        line(R"(\par \fs18\b1 Název: \b0 )", firm.jmeno),
        line(R"(\par \fs18\b1 IČO: \b0 )", firm.ico),
        line(R"(\par \fs18\b1 DIČ: \b0 )", firm.dic),
        R"(\par \fs8)",
        line(R"(\par \fs18\b1 Adresa: \b0 )", firm.ulice),
        R"(\par \fs18\b1)" + QString(9, u' ') + R"(\b0 )" + value(firm.psc) + ' ' + value(firm.misto),
        R"(\par \fs8)",
        line(R"(\par \fs18\b1 Telefon: \b0 )", firm.telefon),
        line(R"(\par \fs18\b1 E-mail: \b0 )", firm.email),
        line(R"(\par \fs18\b1 Internet: \b0 )", firm.internet),
        R"(\par \fs8)",
        line(R"(\par \fs18\b1 Poznámka: \b0 )", firm.poznamka),
        R"(\par \fs8)",
        R"(\par {\shp{\*\shpinst\shpleft0\shptop0\shpbottom0\shpright8325\shpbxcolumn\shpbxignore\shpbypara)"
        R"(\shpbyignore\shpwr3}})",
        R"(\pard \fs18\b1 Hodnocení: \b0)",
    };
    QString text = head;
    for (const QString& piece : pieces)
        text += "\r\n" + piece;
    text += "\r\n" + tail;
    return encode(text);
}

} // namespace zepir
