#pragma once

#include "framework/context/msg.h"
#include "framework/context/registry.h"
#include "framework/print/module.h"
#include "framework/ui/dialogs/form_toolbar.h"
#include "practice/accounts/module.h"
#include "practice/codelists/module.h"
#include "practice/dental/chart.h"
#include "practice/dental/completion.h"
#include "practice/dental/label_rules.h"
#include "practice/dental/module.h"
#include "practice/dental/poradnik.h"
#include "practice/patients/module.h"
#include "practice/payments/eet.h"
#include "practice/payments/payment_writer.h"
#include "support/base/accidents.h"
#include "support/driver/driver.h"
#include "support/driver/inspection.h"
#include "support/print/fake_printers.h"
#include "support/print/report_text.h"
#include "support/surgery/surgery.h"
#include "tables/cenikvyk.h"
#include "tables/druhpol.h"
#include "tables/labor.h"
#include "tables/platby.h"
#include "tables/platbyp.h"
#include "tables/platbyr.h"
#include "tables/poklad.h"
#include "tables/stomagdo.h"
#include "tables/stomagvy.h"
#include "tables/stomav.h"

#include <QPushButton>
#include <QRandomGenerator>
#include <QTableView>
#include <QThread>
#include <QTimer>

namespace zepir {

/// A dental practice whose insurer 111 pays 1,00 a point, with a procedure and a product to put on labels.
struct Labels : Surgery {
    Labels()
    {
        fconfig.cZibLicZepir.set("D");
        fconfig.cZibKonfDg.set("");
        station.add(RecordOf<LABOR>().set(LABOR::kod, "01").set(LABOR::naz, "Zubní laboratoř"));
        db.rows<POJISTOV>().matching(POJISTOV::kod, "111").set(POJISTOV::bod, 1);
        station.add(RecordOf<VYKONY>()
                        .set(VYKONY::kod, "00920")
                        .set(VYKONY::naz, "Korunka")
                        .set(VYKONY::bod, 100)
                        .set(VYKONY::pma, 30));
        station.add(RecordOf<STOMAGDO>()
                        .set(STOMAGDO::kod, "1234567")
                        .set(STOMAGDO::naz, "Korunka kovová")
                        .set(STOMAGDO::max, 500)
                        .set(STOMAGDO::kal, 600)
                        .set(STOMAGDO::kao, 150)
                        .set(STOMAGDO::lok, "Č"));
        registerCodeLists();
        registerAccounts();
        registerPatients();
        registerDental();
        registerPrint();
    }

    Label addLabel(const Patient& patient, int advance = 0)
    {
        const int id = nove_id("LABUCTY");
        station.handedOut(labelSeries(), "0000009");
        station.add(Label()
                        .set(LABUCTY::id, id)
                        .set(LABUCTY::hciv, "0000009")
                        .set(LABUCTY::rod_cis, patient[KARTA::rod_cis])
                        .set(LABUCTY::jmeno, patient[KARTA::jmeno])
                        .set(LABUCTY::hpoj, "111")
                        .set(LABUCTY::datum1, today)
                        .set(LABUCTY::zaloha, advance));
        station.add(LabelProcedure()
                        .set(LABVYK::id, nove_id("LABVYK"))
                        .set(LABVYK::id_hlava, id)
                        .set(LABVYK::hciv, "0000009")
                        .set(LABVYK::vkod, "00920")
                        .set(LABVYK::vpoc, 1)
                        .set(LABVYK::vbod, 100)
                        .set(LABVYK::pma, 30)
                        .set(LABVYK::mfc, 200));
        station.add(LabelItem()
                        .set(LABLEKY::id, nove_id("LABLEKY"))
                        .set(LABLEKY::id_hlava, id)
                        .set(LABLEKY::hciv, "0000009")
                        .set(LABLEKY::ltyp, "4")
                        .set(LABLEKY::lkod, "1234567")
                        .set(LABLEKY::lmnoz, 1)
                        .set(LABLEKY::lcena, 500)
                        .set(LABLEKY::kal, 600)
                        .set(LABLEKY::kao, 150)
                        .set(LABLEKY::lokalita, "01"));
        return *db.find(LABUCTY::id, id);
    }

    void open()
    {
        ui.start([] { oApp.oSession->spustform("Stitky"); });
    }

    /// Opens the register on a new label of the card's patient for laboratory 01.
    void startLabel()
    {
        open();
        ui.key(Qt::Key_Insert, Qt::ControlModifier);
        ui.enter("rod_cis", "8001011238");
        ui.enter("laborator", "01");
    }

    const FakePrinters printers;
    Driver ui;
};

} // namespace zepir
