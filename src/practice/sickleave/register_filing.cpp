#include "practice/sickleave/register_filing.h"

#include "framework/context/msg.h"
#include "framework/context/product.h"
#include "framework/context/rights.h"
#include "framework/sys/roles.h"
#include "platform/core/clock.h"
#include "platform/core/text.h"
#include "platform/widgets/notice.h"
#include "practice/core/sent_documents.h"
#include "practice/core/settings.h"
#include "practice/sickleave/case_details.h"
#include "practice/sickleave/hpn.h"

namespace zepir {

bool isElectronic(const QString& kind)
{
    return kind == "1" || kind == "3" || kind == "4";
}

QString decisionNumberOf(const Record& row)
{
    const QString icpe = row.get<QString>("icpe").trimmed();
    const QString porcislo = row.get<QString>("porcislo").trimmed();
    return porcislo.isEmpty() ? icpe : icpe + porcislo;
}

std::map<QString, QString> requestDataOf(const Record& row)
{
    std::map<QString, QString> data;
    for (const FieldDef& field : row.definition().fields) {
        const Value value = row.value(field.name);
        if (const auto* date = std::get_if<QDate>(&value))
            data[field.name] = date->toString(Qt::ISODate);
        else if (const auto* moment = std::get_if<DateTime>(&value))
            data[field.name] = moment->isNull()
                                   ? QString()
                                   : moment->date().toString(Qt::ISODate) + 'T' + moment->time().toString("HH:mm:ss");
        else
            data[field.name] = toDisplay(value);
    }
    return data;
}

DateTime acceptedAt(const hpn& client)
{
    const QDateTime moment = QDateTime::fromString(client.replyValue("cas"), Qt::ISODate);
    return moment.isValid() ? DateTime(moment) : Clock::now();
}

void showFilingState(const QString& id)
{
    hpn client;
    client.setUpFromSettings();
    client.oPodani.cIdPodani = id;
    if (!runRegister(client, "VratStavPodani"))
        return;
    dlg_stavzol state;
    state.lc_StavPodani = client.replyValue("StavPodani");
    state.lc_DatumPrijeti = client.replyValue("DatumPrijeti");
    state.lc_AktivniIcpe = client.replyValue("AktivniIcpe");
    state.lc_CasZmeny = client.replyValue("CasZmeny");
    state.lc_Poznamka = client.replyValue("Poznamka");
    state.run();
}

bool mayFileToRegister()
{
    return muzu_tam(uprava.iZibOrdin, Access::Add);
}

Status fileSickNote(const Database& database, hpn& client, const RecordOf<HPN>& row, const QString& filing)
{
    // Whichever window files, the register is not told what the practice may not store.
    if (!mayFileToRegister())
        return Error{0, kNoRightToFile};
    client.oPodani.cCisloRozhodnuti = decisionNumberOf(row);
    client.oPodani.cIcpe = row[HPN::icpe].trimmed();
    client.data = requestDataOf(row);
    if (!client.Akce("Podej" + filing.left(1) + filing.mid(1).toLower()))
        return Error{};
    // Marked only now that the register has accepted.
    RecordOf<HPN> filed(row);
    const QString id = client.replyValue("idPodani");
    if (filing == "RDPN1")
        filed.set(HPN::ehpn1, true).set(HPN::dat_rdpn1, acceptedAt(client)).set(HPN::id_rdpn1, id);
    else if (filing == "RDPN3")
        filed.set(HPN::ehpn2, true).set(HPN::dat_rdpn3, acceptedAt(client)).set(HPN::id_rdpn3, id);
    else
        filed.set(HPN::eptdpn, true)
            .set(HPN::dat_ptdpn, acceptedAt(client))
            .set(HPN::id_ptdpn, id)
            .set(HPN::ptdpn, workingDate());
    const SentDocument sending{
        .mark = filing == "RDPN1"   ? "ehpn1"
                : filing == "RDPN3" ? "ehpn2"
                                    : "eptdpn",
        .patient = patientOf(row[HPN::jmeno], row[HPN::rod_cis]),
        .document = QString("%1 neschopenky %2 od %3").arg(filing, decisionNumberOf(row), dtoc(row[HPN::neschod]))};
    noteSentDocument(database, filed, sending);
    return database.transact([&] { database.update(filed); });
}

bool runRegister(hpn& client, const QString& action, const QString& waiting)
{
    bool done = false;
    {
        const WaitWindow wait(serviceNotice(waiting, client.ll_playground_server));
        done = client.Akce(action);
    }
    if (!done)
        client.chyba();
    return done;
}

} // namespace zepir
