#pragma once

#include "framework/ui/kody/zibkody.h"

#include <QDate>
#include <QStringList>

namespace zepir {

/// The practice's code object `oApp.oAppKody`.
class appkody : public zibkody {
public:
    void po_prihlaseni() override;
    void dbc_udalost(Event event) override;

    /// Titles the program after the open practice's type.
    static void nastavtitulekzepir();
    /// Opens a map search for the address in the browser.
    static void sys_go_mapa_url(const QString& name, const QString& street, const QString& town);
    /// Stores the day of a patient's next appointment on the card.
    static void diary_change_next_app(const QString& birthNumber, QDate day);
    /// The imaging and ECG devices that the doctor uses, which the usage statistics list under "rtg".
    static QStringList imagingLinks();
    std::vector<std::pair<QString, QStringList>> dej_moje_firinfo() const override { return {{"rtg", imagingLinks()}}; }
};

} // namespace zepir
