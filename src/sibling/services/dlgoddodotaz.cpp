#include "sibling/services/dlgoddodotaz.h"

#include "framework/context/aplikace.h"
#include "framework/context/msg.h"
#include "framework/context/pub.h"
#include "framework/print/event_hook.h"
#include "platform/table/database.h"
#include "platform/widgets/label.h"
#include "platform/widgets/panel.h"
#include "platform/widgets/text_box.h"
#include "sibling/core/settings.h"
#include "tables/kurzy.h"

namespace zepir::sibling {
namespace {

// The groups of controls that the kind of run shows.
enum Group { Period, PostingDate, DocumentChoice, CurrencyChoice, Currency, Rate };

/// Rows: kinds 1 to 4; columns: the groups.
constexpr bool kShown[4][6] = {
    {true, false, true, true, true, false},
    {false, true, true, true, true, true},
    {false, true, false, false, false, false},
    {true, false, true, false, false, false},
};

Cursor foreignCurrencies()
{
    const QString home = oApp.oPub.find("UcetniMena") ? toDisplay(*oApp.oPub.find("UcetniMena")).trimmed()
                                                      : fconfig.cZibMena().trimmed();
    return Cursor::temporary(
        oApp.database->rows<KURZY>().orderedBy(KURZY::tags::mena).where([home](const RecordOf<KURZY>& row) {
            return row[KURZY::mena].trimmed() != home;
        }));
}

} // namespace

dlgoddodotaz::dlgoddodotaz() : cKurzy(foreignCurrencies())
{
    setObjectName("dlgoddodotaz");
    // The base's period goes with the kind of run; its start follows `lOd` where it is shown.
    for (const char* name : {"lblText", "lblDo"}) {
        if (auto* label = dynamic_cast<ziblbl*>(Control::of(findChild<QWidget*>(name))))
            label->visibleIf([this] { return shows(Period); });
    }
    for (const char* name : {"lblOd", "txtOd"}) {
        if (auto* control = Control::of(findChild<QWidget*>(name))) {
            const auto shown = [this] { return shows(Period) && lOd; };
            if (auto* label = dynamic_cast<ziblbl*>(control))
                label->visibleIf(shown);
            else if (auto* box = dynamic_cast<zibtxt*>(control))
                box->visibleIf(shown);
        }
    }
    if (auto* box = dynamic_cast<zibtxt*>(Control::of(findChild<QWidget*>("txtDo"))))
        box->visibleIf([this] { return shows(Period); });

    Panel& posting = body().row();
    posting.textOf([this] { return postingText_; }).named("lblTextVUD").visibleIf([this] {
        return shows(PostingDate);
    });
    posting.date("", ldvud).named("txtVUD").visibleIf([this] { return shows(PostingDate); });
    posting.stretch();

    body().text("Všeobecný účetní doklad vygenerovat:").named("lblDoklad").visibleIf([this] {
        return shows(DocumentChoice);
    });
    body()
        .radio("", document_,
               {{1, "samostatně pro každou fakturu"},
                {2, "jeden pro všechny faktury"},
                {3, "jeden s položkami za fakturu"}})
        .named("Zibopg1")
        .visibleIf([this] { return shows(DocumentChoice); });
    body().text("Vyberte měnu:").named("lblVyberMena").visibleIf([this] { return shows(CurrencyChoice); });
    body()
        .radio("", currencies_, {{1, "všechny měny"}, {2, "vyberte měnu"}})
        .horizontal()
        .named("Zibopg2")
        .visibleIf([this] { return shows(CurrencyChoice); });
    Panel& currency = body().row();
    zibcmb& box = currency
                      .combo("Měna", currency_,
                             [this] {
                                 std::vector<Choice> list;
                                 for (const Record& row : cKurzy)
                                     list.push_back({row.get<QString>("mena"), row.get<QString>("mena") + '\t' +
                                                                                   toDisplay(row.value("kurz3112")) +
                                                                                   '\t' + row.get<QString>("nazev")});
                                 return list;
                             })
                      .lzeprazdne()
                      .named("txtMena")
                      .visibleIf([this] { return shows(Currency); })
                      .enabledIf([this] { return currencies_ == 2; });
    // Entered empty, the list stands on its first currency.
    EventHook::install(box.widget(), QEvent::FocusIn, [this, &box](QEvent&) {
        if (!currency_.trimmed().isEmpty() || cKurzy.count() == 0)
            return;
        currency_ = cKurzy.rows().first()->get<QString>("mena");
        box.refresh();
    });
    currency.display("Kurz", [this] { return rate(); }).mask("99 999.9999").named("txtKurz").visibleIf([this] {
        return shows(Rate);
    });
    currency.stretch();
    body().text("Kurzové rozdíly vygenerovat pro:").named("lblKR").visibleIf([this] { return lkrzdanzal; });
    body()
        .radio("", side_, {{1, "zálohy přijaté"}, {2, "zálohy vydané"}})
        .horizontal()
        .named("Zibopg3")
        .visibleIf([this] { return lkrzdanzal; });
}

bool dlgoddodotaz::shows(int group) const
{
    return lntyp < 1 || lntyp > 4 || kShown[lntyp - 1][group];
}

Decimal dlgoddodotaz::rate() const
{
    for (const Record& row : cKurzy) {
        if (row.get<QString>("mena") == currency_)
            return row.get<Decimal>("kurz3112");
    }
    return 0;
}

void dlgoddodotaz::aboutToShow()
{
    dlgoddo::aboutToShow();
    document_ = lnvolba;
    currencies_ = 1;
    if (lntyp == 2 || lntyp == 3) {
        postingText_ = lctextvud;
        currency_.clear();
    }
}

bool dlgoddodotaz::accept()
{
    if (lntyp == 2)
        ldDo = ldOd;
    if (currencies_ == 2 && currency_.trimmed().isEmpty()) {
        msg::vystraha("Není vybrána žádná měna!", "Zadání měna");
        return false;
    }
    if (!dlgoddo::accept())
        return false;
    lnvolba = document_;
    lnvolbamena = currencies_;
    lcmena = currency_;
    if (lkrzdanzal)
        czvzp = side_ == 1 ? "ZV" : "ZP";
    return true;
}

} // namespace zepir::sibling
