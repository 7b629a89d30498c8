#include "sibling/terminal/dlg_pterm.h"

#include "framework/config/secret_key.h"
#include "framework/config/zumpa.h"
#include "framework/context/aplikace.h"
#include "framework/context/msg.h"
#include "platform/core/text.h"
#include "platform/crypto/secret_cipher.h"
#include "platform/widgets/panel.h"
#include "sibling/terminal/comgate.h"
#include "tables/cispterm.h"

namespace zepir::sibling {

dlg_pterm::dlg_pterm(const Database& firm, const Decimal& amount, const QString& currency)
    : dlgwiz("dlg_pterm", "Zaplatit platebním terminálem"), nCastka(amount), cMena(currency), firm_(firm)
{
    Panel& page = body();
    page.display("Částka k platbě", nCastka).named("txtCastka").mask("9 999 999 999.99");
    page.display("Měna", cMena).named("txtMena");
    page.combo("Terminál", cTerminal,
               [this] {
                   std::vector<Choice> rows;
                   for (const auto& terminal : firm_.rows<CISPTERM>().orderedBy(CISPTERM::tags::nazev)) {
                       const QString name = rtrim(terminal[CISPTERM::nazev]);
                       rows.emplace_back(Value(name), name + '\t' + rtrim(terminal[CISPTERM::typ]));
                   }
                   return rows;
               })
        .named("cmbTerminal")
        .onChange([this] { chosen(); });
    page.display("Typ", cTyp).named("txtTyp");
    const auto first = firm_.rows<CISPTERM>().orderedBy(CISPTERM::tags::nazev).first();
    if (first) {
        cTerminal = rtrim((*first)[CISPTERM::nazev]);
        cTyp = rtrim((*first)[CISPTERM::typ]);
    }
    onOk([this] { return !cTerminal.isEmpty() || refuse("Vyberte platební terminál."); });
    // The terminal chosen last comes back; the amount and currency are the document's.
    if (Saveval1)
        Saveval1->lSaveVal = true;
}

void dlg_pterm::chosen()
{
    const auto terminal = firm_.find(CISPTERM::nazev, cTerminal);
    cTyp = terminal ? rtrim((*terminal)[CISPTERM::typ]) : QString();
    refresh();
}

int payByCard(const Database& firm, const Decimal& amount, const QString& currency, const QString& type)
{
    dlg_pterm dialog(firm, amount, currency);
    if (!dialog.run())
        return 0;
    const auto terminal = firm.find(CISPTERM::nazev, dialog.cTerminal);
    if (!terminal)
        return 0;
    const std::optional<QByteArray> access =
        oApp.oAZumpa ? decipherSecret((*terminal)[CISPTERM::pristup], dataSourceKey(*oApp.oAZumpa)) : std::nullopt;
    if (!access && !(*terminal)[CISPTERM::pristup].isEmpty()) {
        msg::vystraha("Přístupový řetězec terminálu nelze přečíst, zadejte ho znovu.", "Platba kartou");
        return 0;
    }
    comgate gate(rtrim((*terminal)[CISPTERM::host]), (*terminal)[CISPTERM::port].toInt(),
                 QString::fromUtf8(access.value_or("")));
    return gate.pay(currency, amount, type);
}

} // namespace zepir::sibling
