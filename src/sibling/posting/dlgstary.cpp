#include "sibling/posting/dlgstary.h"

#include "framework/context/msg.h"
#include "framework/context/registry.h"
#include "framework/context/sezeni.h"
#include "framework/sys/records.h"
#include "framework/ui/agenda/frmhlav.h"
#include "platform/widgets/choice.h"
#include "platform/widgets/notice.h"
#include "sibling/core/fiscal.h"
#include "sibling/core/settings.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEventLoop>
#include <QKeyEvent>
#include <QTimer>

namespace zepir::sibling {
namespace {

constexpr char kRights[] = "Pro uskutečnění této operace nemáte dostatečné oprávnění!";
constexpr char kWriting[] = "Probíhá zápis změn ...";
/// The change log's operation for a deletion.
constexpr int kDeletedInLog = 2;

/// After the commit the notice stays a second, or until a key is pressed.
class Pause : public QObject {
public:
    Pause()
    {
        QTimer::singleShot(1000, &loop_, &QEventLoop::quit);
        qApp->installEventFilter(this);
        loop_.exec();
        qApp->removeEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress)
            loop_.quit();
        return QObject::eventFilter(watched, event);
    }

private:
    QEventLoop loop_;
};

/// Writes the form's pending changes in one transaction; after a failure nothing is kept and the user is told.
bool writeAll(zibfrm& form, const Database& database)
{
    std::optional<WaitWindow> waiting(std::in_place, kWriting);
    Status written;
    {
        Transaction transaction(database);
        written = form.tblupdate();
        if (written)
            written = transaction.commit();
    }
    if (!written) {
        waiting.reset();
        form.tblrevert();
        msg::info("Změny se nepodařilo zapsat, nic nebylo změněno.\n" + written.error().text);
        return false;
    }
    Pause();
    return true;
}

bool zeroEet(Cursor& table)
{
    if (!table.definition().hasField("id_eet"))
        return false;
    const Value link = table.value("id_eet");
    const Decimal* decimal = std::get_if<Decimal>(&link);
    const int* number = std::get_if<int>(&link);
    if ((decimal && *decimal != Decimal()) || (number && *number != 0)) {
        table.set("id_eet", 0);
        return true;
    }
    return false;
}

/// At the level as the bookkeeper stands now: the dialog may have stood open while another station lowered or removed
/// him. A removed one has been told, and the dialog goes.
bool mayChangeBooks(zibdlg& dialog)
{
    if (!passesWindowGate()) {
        dialog.lRetVal = false;
        dialog.hide();
        return false;
    }
    if (uprava.iZibUct() >= 90)
        return true;
    msg::info(kRights);
    return false;
}

} // namespace

dlgstary::dlgstary(zibfrm& caller, const QString& alias, bool archivData)
    : zibdlg("dlgstary", "Speciální operace"), caller_(caller), register_(*caller.session().find(alias)),
      Zibuct(caller, register_.database(), alias)
{
    Init(alias, archivData);
    Panel& form = body();
    form.text("Původní stav").named("Ziblbl1").bold();
    form.textOf(stary_).named("Ziblblstary");
    form.textOf(udoklad_).named("Ziblbludoklad");
    form.separator();
    // The line is the panel's newest part.
    form.findChildren<QWidget*>(Qt::FindDirectChildrenOnly).constLast()->setObjectName("Ziblin1");
    form.text("Nový stav").named("Ziblbl2").bold();
    form.check("doklad z minulého účetního období", Zibchkstary).named("Zibchkstary");
    vymaz_ = &form.check("odstranit účetní doklad", Zibchkvymaz)
                  .named("Zibchkvymaz")
                  .enabledIf([this] { return vymazEnabled_; })
                  .visibleIf([this] { return !lNeUctujeSe; });
    if (!udoklad_.startsWith("Účetní doklad je k nenalezení"))
        return;
    if (auto* box = qobject_cast<QAbstractButton*>(vymaz_->widget()))
        box->setText("Odstranit vazbu na neex. účetní doklad");
}

QString dlgstary::dejsamostatnyarchiv()
{
    const QString archive = archiveOfEvidence(pcAlias);
    SamostatnyArchiv = !archive.isEmpty();
    return archive;
}

void dlgstary::Init(const QString& alias, bool archivData)
{
    pcAlias = alias;
    ArchivData = archivData;
    lcSamArch = dejsamostatnyarchiv();
    liID = register_.get<int>("id");
    lNeUctujeSe = pcAlias.trimmed().toUpper() == "PDP";
    puvodneStara_ = register_.get<bool>("stara");
    Zibchkstary = puvodneStara_;
    stary_ = puvodneStara_ ? "Doklad pochází ze staršího účetního období" : "Doklad je z aktuálního účetního období";
    if (lNeUctujeSe) {
        udoklad_ = "Doklad se neúčtuje";
        return;
    }
    // The records are looked up, so that the journal's position stays where the caller had it.
    const Cursor& journal = *caller_.session().find("UCT2");
    const int idDenik = register_.get<int>("id_denik");
    const std::optional<Record> posting = journal.allRows().matching("id", idDenik).first();
    if (idDenik == 0) {
        vymazEnabled_ = false;
        udoklad_ = "Doklad není zaúčtován.";
        if (posting) {
            udoklad_ = "Doklad není zaúčtován, ale v ÚD existuje " + posting->get<QString>("doklad").trimmed() +
                       ". Může jít o sirotčí doklad vhodný k výmazu.";
            liUct2ID = posting->get<int>("id");
        }
    } else if (posting) {
        const QStringList names = {posting->get<QString>("druh").trimmed(), posting->get<QString>("doklad").trimmed(),
                                   posting->get<QString>("variabil").trimmed()};
        liUct2ID = posting->get<int>("id");
        udoklad_ = "Doklad je zaúčtován jako " + names.join("/") + " s ID=" + QString::number(liUct2ID) + ".";
    } else {
        udoklad_ = "Účetní doklad je k nenalezení.";
    }
}

QDate dlgstary::datpripad() const
{
    if (liUct2ID == 0)
        return {};
    const std::optional<Record> posting = caller_.session().find("UCT2")->allRows().matching("id", liUct2ID).first();
    return posting ? posting->get<QDate>("datpripad") : QDate();
}

bool dlgstary::presun_do_arch(int id, const QString& evidence, const QString& archive)
{
    const int copied = Zibuct.zkopiruj("ARCHIV", id, evidence, archive);
    // Nothing is deleted that the archive does not now hold.
    const Cursor* archived = caller_.session().find(archive);
    if (copied == 0 || !archived || !archived->allRows().matching("id", copied).exists())
        return false;
    return Zibuct.vymaz_doklad(id, evidence == "UCT2" ? QString() : evidence);
}

bool dlgstary::accept()
{
    if (!mayChangeBooks(*this))
        return false;
    const QDate start = fiscalYear().current().first;
    const QDate pripad = datpripad();
    const bool inThisYear = pripad.isValid() && pripad >= start;
    if (!lNeUctujeSe && Zibchkstary && !puvodneStara_ && inThisYear) {
        msg::info("Datum uskutečnění účetního případu nedovoluje označit doklad jako Starý!");
        return false;
    }
    const bool unticking = !Zibchkstary && puvodneStara_;
    if (!lNeUctujeSe && unticking && SamostatnyArchiv) {
        msg::info("V této evidenci není dovoleno odstranit příznak Starý!");
        return false;
    }
    if (unticking) {
        // A document becomes current again only while its posting is still in the journal and lies in this year.
        if (lNeUctujeSe || !inThisYear) {
            msg::info("Datum uskutečnění účetního případu nedovoluje označit doklad jako aktuální!");
            return false;
        }
        register_.set("stara", false);
        return zapis();
    }

    const bool marking = Zibchkstary && (!puvodneStara_ || pcAlias.trimmed().toUpper() == "MZD6");
    const bool vymazat = Zibchkvymaz && !lNeUctujeSe;
    if (marking) {
        register_.set("stara", true);
        zeroEet(register_);
        if (vymazat) {
            deletesPosting();
        } else {
            bool moved = true;
            if (!lNeUctujeSe && liUct2ID != 0 &&
                caller_.session().find("UCT2")->allRows().matching("id", liUct2ID).exists())
                moved = presun_do_arch(liUct2ID);
            if (moved && SamostatnyArchiv)
                moved = presun_do_arch(liID, pcAlias.trimmed().toUpper(), lcSamArch);
            if (!moved) {
                caller_.tblrevert();
                closeArchives();
                msg::info("Doklad se nepodařilo přenést do archivu, nic nebylo změněno.");
                return true;
            }
        }
    } else if (!Zibchkstary && vymazat) {
        deletesPosting();
    } else {
        closeArchives();
        return true;
    }
    // The change log keeps the posting's deletion once it is written, as it keeps a document's.
    if (zapis() && deletedPosting_ != 0)
        sys_doklad_logger({}, "UCT2", deletedPosting_, kDeletedInLog);
    return true;
}

void dlgstary::deletesPosting()
{
    if (liUct2ID != 0 && Zibuct.vymaz_doklad(liUct2ID))
        deletedPosting_ = liUct2ID;
    register_.set("id_denik", 0);
}

bool dlgstary::zapis()
{
    const bool written = writeAll(caller_, register_.database());
    closeArchives();
    return written;
}

void dlgstary::closeArchives()
{
    Zibuct.close_archiv();
    if (SamostatnyArchiv)
        Zibuct.close_archiv(lcSamArch);
}

dlgstarde::dlgstarde(zibfrm& caller, const QString& alias)
    : zibdlg("dlgstarde", "Speciální operace"), pcalias(alias), caller_(caller), table_(*caller.session().find(alias))
{
    stary_ = table_.get<bool>("starde");
    stav_ = stary_ ? "Doklad pochází ze staršího účetního období" : "Doklad je z aktuálního účetního období";
    Panel& form = body();
    form.text("Původní stav StarDE").named("Ziblbl1").bold();
    form.textOf(stav_).named("Ziblblstary");
    form.separator();
    form.text("Nový stav").named("Ziblbl2").bold();
    form.check("doklad z minulého účetního období", stary_).named("Zibchkstary");
}

bool dlgstarde::accept()
{
    const bool was = table_.get<bool>("starde");
    if (stary_ == was)
        return true;
    if (!mayChangeBooks(*this))
        return false;
    struct Decisive {
        const char* table;
        const char* field;
        const char* label;
    };
    static constexpr Decisive kDates[] = {
        {"POH1", "pripad", "Datum účetního případu"}, {"POH2", "pripad", "Datum účetního případu"},
        {"ZAV1", "pripad", "Datum účetního případu"}, {"ZAV2", "pripad", "Datum účetního případu"},
        {"DANZAL", "zaplaceno", "Datum zaplacení"},
    };
    const QDate start = fiscalYear().current().first;
    // Table names are compared in any letter case, so that no spelling passes by the test.
    for (const Decisive& decisive : kDates) {
        if (pcalias.trimmed().compare(decisive.table, Qt::CaseInsensitive) != 0)
            continue;
        const QString label = decisive.label;
        const QDate day = table_.get<QDate>(decisive.field);
        if (!day.isValid()) {
            msg::info("Není vyplněné " + label + "!");
            return false;
        }
        if (stary_ && day >= start) {
            msg::info(label + " je po začátku aktuálního účetního období. Doklad nelze označit jako starý!");
            return false;
        }
        if (!stary_ && day < start) {
            msg::info(label + " je před začátkem aktuálního účetního období. Doklad nelze označit jako aktuální!");
            return false;
        }
    }
    table_.set("starde", stary_);
    if (stary_)
        zeroEet(table_);
    writeAll(caller_, table_.database());
    return true;
}

void registerOldDocumentDialogs()
{
    const auto call = [](const std::any& parameter) { return std::any_cast<OldDocumentCall>(parameter); };
    forms().add("dlgstary", [call](const std::any& parameter) -> std::unique_ptr<QWidget> {
        const OldDocumentCall given = call(parameter);
        return std::make_unique<dlgstary>(*given.form, given.alias, given.archiveData);
    });
    forms().add("dlgstarde", [call](const std::any& parameter) -> std::unique_ptr<QWidget> {
        const OldDocumentCall given = call(parameter);
        return std::make_unique<dlgstarde>(*given.form, given.alias);
    });
}

} // namespace zepir::sibling
