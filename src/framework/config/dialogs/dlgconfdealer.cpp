#include "framework/config/dialogs/dlgconfdealer.h"

#include "framework/context/aplikace.h"
#include "framework/context/msg.h"
#include "framework/context/product.h"
#include "framework/context/registry.h"
#include "framework/context/settings.h"
#include "framework/sys/roles.h"
#include "platform/core/clock.h"
#include "platform/core/date.h"

#include <QKeyEvent>
#include <QMouseEvent>

namespace zepir {
namespace {

constexpr int kLockedPresses = 7;
constexpr int kSuspendedDays = 90;
constexpr char kForbidden[] = "<>:\"/\\|?*";
constexpr char kExperimental[] = "Zkusit vybírat data pomocí nového dialogu (EXPERIMENTAL)";

/// Takes every key and click from a widget and hands the clicks on.
class Lock : public QObject {
public:
    Lock(QObject* widget, std::function<void()> pressed) : QObject(widget), pressed_(std::move(pressed))
    {
        widget->installEventFilter(this);
    }

private:
    bool eventFilter(QObject*, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
            pressed_();
            return true;
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
            return event->type() != QEvent::KeyPress || static_cast<QKeyEvent*>(event)->key() == Qt::Key_Space;
        default:
            return false;
        }
    }

    std::function<void()> pressed_;
};

/// Swallows the keys of characters that no file name may hold.
class FileNameKeys : public QObject {
public:
    explicit FileNameKeys(QObject* widget) : QObject(widget) { widget->installEventFilter(this); }

private:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const QString text = static_cast<QKeyEvent*>(event)->text();
        return !text.isEmpty() && QString(kForbidden).contains(text.front());
    }
};

} // namespace

QDate telemetrySuspendedUntil(QDate today)
{
    return today.addDays(kSuspendedDays);
}

bool isTelemetrySuspended(QDate until, QDate today)
{
    return until.isValid() && today <= until;
}

dlgconfdealer::dlgconfdealer() : dlgconf("dlgconfdealer", "Přizpůsobení produktu")
{
    zibpgf& pages = body().pages();

    Panel& application = pages.page("Aplikace");
    application.check("Nedokončená výroba", setting(aplconfig.lZibNedokVyroba)).tip("Modul nedokončené výroby");
    const Binding playground([] { return Value(oApp.oMojeAplikace && oApp.oMojeAplikace->llEetPlayground); },
                             [](const Value& value) {
                                 if (oApp.oMojeAplikace)
                                     oApp.oMojeAplikace->llEetPlayground = as<bool>(value);
                             },
                             {});
    application.check("Dočasné přepnutí na EET pískoviště", playground)
        .named("llEetPlayground")
        .tip("Toto nastavení se neukládá a je třeba jej obnovovat po každém spuštění programu");

    Panel& firm = pages.page("Firma");
    firm.text("Šablona pro generování exportovaných jmen souborů");
    zibtxt& names = firm.field("", setting(firconfig.cZibFileTmpl)).named("cZibFileTmpl").maxLength(50).chars(30);
    new FileNameKeys(names.widget());
    firm.check("Evidence tržeb", setting(firconfig.lZibEetEvid)).tip("Povolí evidenci tržeb pro tuto firmu");
    // The day of the word index's last whole rebuild, which the searches of the selections rest on.
    firm.textOf(Binding([] {
            const QDate built = firconfig.dZibFullTextDatum();
            return built.isValid() ? "Verze FullTextu: " + dtoc(built) : QString("FullText dosud nebyl vytvořen");
        }))
        .named("lblFullText");

    Panel& system = pages.page("Systém");
    Panel& columns = system.row();
    Panel& left = columns.column();
    Panel& right = columns.column();
    left.check("Nové experimentální výběry", setting(aplconfig.lZibVyberNG)).tip(kExperimental);
    left.check("Stress tester", setting(aplconfig.lZibStressTest))
        .tip("Povolí přístup ke Stress testeru (pro zátěžové testování)");
    left.check("Sdílet nastavení před tiskem", setting(aplconfig.lZibDlgTiskShare))
        .tip("Sdílet nastavení před tiskem pro všechny šablony");
    left.check("Přímý tisk na paragonku", setting(aplconfig.lZibSend2Port)).tip("Přímý tisk na paragonku");
    left.spin("Limit pro hledání zleva", setting(aplconfig.iZibSearchLimit), 0, 128)
        .tip("Hranice, do které se řetězce vyhledávají zleva anebo uvnitř");
    left.check("Novější vyhledávací engine", setting(aplconfig.lZibNewSrchEng)).tip(kExperimental);
    left.check("Vlastní seznam", setting(aplconfig.lZibOwnList)).tip("Povolí vlastní obsah na seznamové záložce");
    left.check("Nastavení velikosti papíru", setting(aplconfig.lZibUserPaper))
        .tip("Nastaví velikost papíru před tiskem podle papíru v tiskárně");
    left.check("Tisk na celou stranu", setting(aplconfig.lZibPrnWholePage))
        .tip("Tiskne vybrané sestavy na celou stranu,\ntedy nejen v její tisknutelné oblasti");
    zibchk& locked = left.check("Vypnout nové incr.hledání", setting(aplconfig.lZibDisIncrNG))
                         .tip("Vypínání nové incrementální vyhledávání");
    new Lock(locked.widget(), [this] { pressLocked(); });
    left.check("Paragonka Star TSP-650", setting(aplconfig.lZibStarTsp650))
        .tip("Vymění implicitní papír v Star TSP-650 za paragonový");
    right.check("Korekce rolování seznamu", setting(aplconfig.lZibScrollCorr))
        .tip("Zkoriguje překreslování seznamu v číselníkovém režimu");
    right.spin("Min. délka superhesla", setting(aplconfig.iZibPwdSsDelka), 1, 8)
        .tip("Minimální potřebná délka supersprávcovského hesla");
    right.check("Osobní výběry", setting(aplconfig.lZibVybery4Gen)).tip(kExperimental);
    right.check("Filtrování s předvýběrem", setting(aplconfig.lZibVyberIndep))
        .tip("Výběr pomocí NV a filtru (EXPERIMENTAL)");
    const Binding suspended(
        [this] { return Value(isTelemetrySuspended(get(aplconfig.dZibSuspTelemetry), Clock::today())); },
        [this](const Value& value) {
            set(aplconfig.dZibSuspTelemetry, as<bool>(value) ? telemetrySuspendedUntil(Clock::today()) : QDate());
        },
        {});
    right.check("Dočasně potlačit telemetrii", suspended)
        .named("chkSuspTelemetry")
        .tip("Dočasné potlačení odesílání telemetrie");
    right.check("Načítání firem 2024", setting(aplconfig.lZibFirmCaching)).tip("Zrychlení výběru firem");
    right.check("Načítání firem 2025", setting(aplconfig.lZibSubjCaching)).tip("Zrychlení výběru firem");

    body().text("POZOR! Tato nastavení může používat pouze").alarm();
    body().text("vyškolený zástupce firmy ORMELA!").alarm();
}

void dlgconfdealer::pressLocked()
{
    runAction([this] {
        if (lnReply < kLockedPresses) {
            ++lnReply;
            return;
        }
        if (msg::lanone("Opravdu na této změně výchozího nastavení trváte?"))
            set(aplconfig.lZibDisIncrNG, !get(aplconfig.lZibDisIncrNG));
    });
}

bool dlgconfdealer::validace()
{
    if (sys_isdeveloper())
        return true;
    const std::unique_ptr<QWidget> access = forms().at("dlgoverlord").make({});
    auto* dialog = dynamic_cast<zibdlg*>(access.get());
    return dialog && dialog->run();
}

} // namespace zepir
