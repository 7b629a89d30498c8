#include "practice/dental/launcher.h"

#include "framework/context/msg.h"
#include "framework/context/sezeni.h"
#include "framework/ui/base/path_pickers.h"
#include "framework/ui/grid/personal_data.h"
#include "platform/core/clock.h"
#include "platform/core/text.h"
#include "platform/os/files.h"
#include "platform/os/folders.h"
#include "platform/os/installation.h"
#include "platform/os/paths.h"
#include "platform/os/process.h"
#include "platform/os/registry.h"
#include "platform/widgets/notice.h"
#include "practice/core/settings.h"

#include <QApplication>
#include <QClipboard>
#include <QTimer>
#include <QUuid>

namespace zepir {

namespace {

constexpr char kTitle[] = "Spuštění externího zařízení";
constexpr char kNotInPlaces[] = "Program nebyl v žádném z předpokládaných adresářů nalezen.";
constexpr char kNotChosen[] = "Nejdříve určete program pro zvolené zařízení.";
constexpr char kNotFound[] = "Program nebyl ke zvolenému zařízení nalezen.";

// Where the programs of the devices lie on a workstation.
constexpr InstallationKey<QString> kSeivaFolder{"devices/seivaFolder"};
constexpr InstallationKey<QStringList> kSeivaPrograms{"devices/seivaPrograms"};
constexpr InstallationKey<QString> kBtlProgram{"devices/btlProgram"};
constexpr InstallationKey<QStringList> kDrSuniPrograms{"devices/drSuniPrograms"};
constexpr InstallationKey<QStringList> kDigoraPrograms{"devices/digoraPrograms"};
constexpr InstallationKey<QString> kDbswinFolder{"devices/dbswinFolder"};
constexpr InstallationKey<QString> kDimaxisKey{"devices/dimaxisKey"};
constexpr InstallationKey<QString> kMyRayProgram{"devices/myRayProgram"};
constexpr InstallationKey<QString> kVistaFolder{"devices/vistaFolder"};
constexpr InstallationKey<QString> kVistaProgram{"devices/vistaProgram"};

struct Device {
    const char* caption;
    const Setting<bool>& enabled;
    const char* keyword;
};

const std::vector<Device>& devices()
{
    static const std::vector<Device> table = {
        {" EKG SEIVA 2 / 3", uconfig.lZibExtSeiva2, "SEIVA2"},
        {" EKG SEIVA", uconfig.lZibExtSeiva3, "SEIVA"},
        {" EKG BeautyLine", uconfig.lZibExtBTL, "BTL"},
        {" RVG Dr.SUNI", uconfig.lZibExtDrSuni, "DRSUNI"},
        {" RVG KODAK / CARESTREAM", uconfig.lZibExtKodak, "KODAK"},
        {" RTG DIGORA", uconfig.lZibExtDigora, "DIGORA"},
        {" RVG DBSWIN", uconfig.lZibExtDbsWin, "DBSWIN"},
        {" RVG Planmeca", uconfig.lZibExtPlanmeca, "PLANM"},
        {" RVG EzDent-i", uconfig.lZibExtEzDent, "EZDENT"},
        {" RVG MyRay iRYS", uconfig.lZibExtMyray, "MYRAY"},
        {" RVG Vista Soft", uconfig.lZibExtVistaSoft, "VISTA"},
        {" RVG Sopro Imaging", uconfig.lZibExtSopro, "SOPRO"},
    };
    return table;
}

constexpr int kDbswin = 7;

std::optional<QString> firstExisting(const QStringList& candidates)
{
    for (const QString& candidate : candidates)
        if (fileExists(resolvePath(candidate)))
            return resolvePath(candidate);
    return std::nullopt;
}

/// The program that a user setting names: nothing, with the reason told, when it is unset or missing.
/// `missingTitle`: another title for a program that is not there, where the device has one.
std::optional<QString> chosenProgram(const QString& path, const QString& title, const QString& unset = kNotChosen,
                                     const QString& missing = kNotFound, const QString& missingTitle = {})
{
    if (path.trimmed().isEmpty()) {
        msg::info(unset, title);
        return std::nullopt;
    }
    if (!fileExists(resolvePath(path))) {
        msg::info(missing, missingTitle.isEmpty() ? title : missingTitle);
        return std::nullopt;
    }
    return resolvePath(path);
}

/// The choice is the practice's setting, which only a user with the settings right changes; the others' choice holds
/// for this run.
void saveChoice(const QString& value)
{
    if (!uprava.lZibNastaveni())
        return;
    if (const Status saved = fconfig.cZibExtPrikaz.save(value); !saved)
        msg::varovani("Volbu zařízení se nepodařilo uložit.\n" + saved.error().text, kTitle);
}

bool writeHandOver(const QString& path, const QByteArray& bytes)
{
    return bool(writeFile(path, bytes));
}

/// Waits for DIGORA's answer on the clipboard, showing what it holds; nothing on silence or Storno.
class DigoraWait : public zibdlg {
public:
    DigoraWait() : zibdlg("dlg_digora", "DIGORA")
    {
        cmdOk.hide();
        body().text("Čekám na odpověď programu DIGORA...");
        body().textOf([this] { return shown_; }).named("lblSchranka");
        timer_.setInterval(250);
        QObject::connect(&timer_, &QTimer::timeout, [this] { poll(); });
    }

    std::optional<QString> wait()
    {
        started_ = Clock::ticks();
        timer_.start();
        const bool answered = run();
        timer_.stop();
        return answered ? answer_ : std::nullopt;
    }

private:
    void poll()
    {
        const QString text = QApplication::clipboard()->text();
        if (text.startsWith("$$DFWOUT$$")) {
            answer_ = text.mid(10).trimmed();
            finish(true);
            return;
        }
        if (Clock::ticks() - started_ >= deviceHost().digoraLimit) {
            finish(false);
            return;
        }
        if (text != shown_) {
            shown_ = text;
            refresh();
        }
    }

    QTimer timer_;
    QString shown_;
    std::optional<QString> answer_;
    std::chrono::milliseconds started_{};
};

/// Puts a request on the clipboard and waits for the answer's code.
std::optional<QString> askDigora(const QString& request)
{
    QApplication::clipboard()->setText(request);
    return DigoraWait().wait();
}

} // namespace

DeviceHost& deviceHost()
{
    static DeviceHost host{
        .start = [](const Launch& launch) { return startProgram(launch.program, launch.arguments, launch.folder); },
        .isRunning =
            [](const QString& image) {
                return std::ranges::any_of(runningPrograms(), [&](const QString& path) {
                    return fileNameOf(path).compare(image, Qt::CaseInsensitive) == 0;
                });
            },
        .chooseFolder = [](const QString& start) { return chooseFolder(start, "Zadejte adresář:"); },
    };
    return host;
}

bool spustext(const Launch& launch)
{
    if (const Status started = deviceHost().start(launch); !started) {
        msg::info("Program se nepodařilo spustit.", "Spuštění externího programu");
        return false;
    }
    return true;
}

bool shell_exec(const Launch& launch, int& liLastError)
{
    if (launch.program.isEmpty())
        return false;
    const Status started = deviceHost().start(launch);
    liLastError = started ? 0 : std::max(1, started.error().number);
    return started.ok();
}

bool isrunexe(const QString& image)
{
    return deviceHost().isRunning(image);
}

extprikaz::extprikaz(DevicePatient person) : dlgwiz("extprikaz", kTitle), patient(std::move(person))
{
    QStringList captions;
    for (const Device& device : devices())
        captions << device.caption;
    zibopg& options = body().radio("Vyberte zařízení:", choice, captions).named("opgZarizeni");
    // Unlike the usual option group, only the first two options confirm the dialog.
    options.confirmsWith(cmdOk, 2);
    for (int i = 0; i < int(devices().size()); ++i)
        options.optionEnabledIf(i + 1, [i] { return devices()[size_t(i)].enabled(); });

    const QString stored = fconfig.cZibExtPrikaz().toUpper();
    for (int i = 0; i < int(devices().size()); ++i) {
        if (stored.contains(devices()[size_t(i)].keyword) && devices()[size_t(i)].enabled()) {
            choice = i + 1;
            break;
        }
    }
}

bool extprikaz::accept()
{
    if (choice < 1 || choice > int(devices().size()) || !devices()[size_t(choice - 1)].enabled()) {
        msg::varovani("Nevybrali jste žádné zařízení.", kTitle);
        return false;
    }
    // A stored DBSWIN folder survives the choice of DBSWIN.
    if (choice != kDbswin)
        saveChoice(devices()[size_t(choice - 1)].keyword);
    hide();
    launch(choice);
    return true;
}

bool extprikaz::launch(int option)
{
    // Every device is handed the patient's name and birth number, in a file, on the clipboard or on a command line,
    // so each asks what a file of personal data asks, at the level as the user stands now.
    if (!passesWindowGate() || !mayTakeOutPersonalFiles(uprava.iZibOrdin(), kTitle))
        return false;
    switch (option) {
    case 1:
        return seiva(true);
    case 2:
        return seiva(false);
    case 3:
        return btl();
    case 4:
        return drsuni();
    case 5:
        return kodak();
    case 6:
        return digora();
    case 7:
        return dbswin();
    case 8:
        return planmeca();
    case 9:
        return ezdent();
    case 10:
        return myray();
    case 11:
        return vista();
    case 12:
        return sopro();
    }
    return false;
}

bool extprikaz::seiva(bool older)
{
    if (older) {
        const auto program = firstExisting(installation(kSeivaPrograms));
        if (!program) {
            msg::info(kNotInPlaces, "EKG SEIVA");
            return false;
        }
        Launch launch = seivaOlder(*program, patient);
        launch.folder = resolvePath(installation(kSeivaFolder));
        return spustext(launch);
    }
    const auto program = chosenProgram(uconfig.cZibDevSeiva(), "EKG SEIVA", "Program nebyl dosud vybrán.",
                                       "Vybraný program nebyl nalezen.");
    if (!program)
        return false;
    const QString folder = resolvePath(installation(kSeivaFolder));
    if (!makeFolder(folder)) {
        msg::info("Pracovní složku " + withSlash(installation(kSeivaFolder)) + " se nepodařilo založit.", "EKG SEIVA");
        return false;
    }
    const QString stem = QUuid::createUuid().toString(QUuid::Id128).right(4).toLower();
    const QString parameters = joinPath(folder, "secg" + stem + ".pdi");
    const QString result = joinPath(folder, "secg" + stem + ".pdo");
    if (!writeHandOver(parameters, seivaParameters(patient, QString(result).replace(u'/', u'\\')))) {
        msg::info("Parametrický soubor " + parameters + " nebyl zalozen.", "EKG SEIVA");
        return false;
    }
    return spustext(zepir::seiva(*program, parameters));
}

bool extprikaz::btl()
{
    const QString program = resolvePath(installation(kBtlProgram));
    if (!fileExists(program)) {
        msg::info("Program nebyl nalezen v předpokládaném adresáři.", "EKG BeautyLine");
        return false;
    }
    patient.lcJmeno = czechPlain(patient.lcJmeno);
    return spustext(zepir::btl(program, patient));
}

bool extprikaz::drsuni()
{
    const auto program = firstExisting(installation(kDrSuniPrograms));
    if (!program) {
        msg::info(kNotInPlaces, "Dr.SUNI");
        return false;
    }
    return spustext(zepir::drSuni(*program, patient));
}

bool extprikaz::kodak()
{
    const auto program =
        chosenProgram(uconfig.cZibDevKodak(), "EKG Kodak/CareStream", kNotChosen, kNotFound, "Kodak/CareStream");
    return program && spustext(zepir::kodak(*program, patient));
}

bool extprikaz::myray()
{
    const QString program = resolvePath(installation(kMyRayProgram));
    if (!fileExists(program)) {
        msg::info(kNotInPlaces, "RVG MyRay iRYS");
        return false;
    }
    return spustext(zepir::myRay(program, patient));
}

bool extprikaz::sopro()
{
    const auto program = chosenProgram(uconfig.cZibDevSopro(), "EKG SOPRO");
    return program && spustext(zepir::sopro(*program, patient));
}

bool extprikaz::digora()
{
    constexpr char kDigora[] = "DIGORA";
    if (!isrunexe("DIGORA.EXE")) {
        if (!msg::lanone("Ovládací software zařízení DIGORA není aktivní. Přejete si jej spustit automaticky?", true,
                         kDigora))
            return false;
        const auto program = firstExisting(installation(kDigoraPrograms));
        if (!program) {
            msg::info(kNotInPlaces, kDigora);
            return false;
        }
        if (!spustext({*program, {}, folderOf(*program)}))
            return false;
        msg::info("Ovládací software DIGORA byl spuštěn. Jakmile dokončíte přihlášení a budete nastaveni na správnou "
                  "kartotéku, vraťte se do systému NEXO KORVI a stisknete tlačítko \"OK\". Program poté předá údaje o "
                  "pacientovi.",
                  kDigora);
    }
    const QString person = digoraPatient(patient);
    std::optional<QString> answer = askDigora("$$DFWIN$$ OPEN " + person);
    bool found = answer == "0";
    if (answer == "989") {
        // Not in DIGORA's file yet: it is added and opened, and only a last answer of 0 says that it worked.
        answer = askDigora("$$DFWIN$$ CREATE " + person);
        if (answer)
            answer = askDigora("$$DFWIN$$ OPEN " + person);
        if (answer == "0")
            notice("Pacient byl přidán do kartotéky skeneru.");
    } else if (found) {
        notice("Pacient byl nalezen v kartotéce skeneru.");
    }
    found = answer == "0";
    QApplication::clipboard()->clear();
    if (!found)
        msg::varovani("Došlo k chybě při předávání parametrů externímu programu. Zadejte pacienta přímo do kartotéky "
                      "skeneru.",
                      kDigora);
    return found;
}

bool extprikaz::dbswin()
{
    constexpr char kDbswinTitle[] = "DBSWIN";
    // The patient's file goes to a folder of the user's choice.
    const QString stored = fconfig.cZibExtPrikaz().trimmed().toUpper();
    const QString start = stored == "DBSWIN" || !stored.contains("DBSWIN")
                              ? installation(kDbswinFolder)
                              : folderOf(fconfig.cZibExtPrikaz().trimmed());
    std::ignore = makeFolder(resolvePath(start));
    const auto folder = deviceHost().chooseFolder(resolvePath(start));
    if (!folder) {
        msg::info("Operace byla přerušena uživatelem.", kDbswinTitle);
        return false;
    }
    const QString file = joinPath(*folder, "DBSWIN.TXT");
    // Stored as typed, so that another workstation finds it.
    saveChoice(QString(file).toUpper());
    if (!writeHandOver(file, dbswinLine(patient))) {
        msg::info("Nepodařilo se vytvořit soubor pro DBSWIN!", kDbswinTitle);
        return false;
    }
    notice("Pacient byl odeslán do DBSWIN.");
    return true;
}

bool extprikaz::vista()
{
    const QString stored = fconfig.cZibExtPrikaz().trimmed();
    const bool own = fileNameOf(stored).compare("VISTASOFT.TXT", Qt::CaseInsensitive) == 0;
    const QString folder = own ? folderOf(stored) : installation(kVistaFolder);
    if (!makeFolder(resolvePath(folder))) {
        msg::info("Nepodařilo se vytvořit složku '" + folder + "'!", "Vista Soft");
        return false;
    }
    const QString file = own ? stored : joinPath(resolvePath(folder), "VISTASOFT.TXT");
    saveChoice(QString(file).toUpper());
    if (!writeHandOver(resolvePath(file), dbswinLine(patient))) {
        msg::info("Nepodařilo se vytvořit soubor pro VISTASOFT!", "VISTASOFT");
        return false;
    }
    const QString program = resolvePath(installation(kVistaProgram));
    if (!fileExists(program)) {
        msg::info(kNotInPlaces, "RVG Vista Soft");
        return false;
    }
    return spustext({program, {}, folderOf(program)});
}

bool extprikaz::planmeca()
{
    constexpr char kSorry[] = "Bohužel!";
    const QString key = installation(kDimaxisKey);
    const QString folder = registryValue(key, "Path").trimmed();
    if (folder.isEmpty()) {
        msg::varovani("Na tomto počítači nebyl nalezen program DIMAXIS.EXE. Opravte to přeinstalací tohoto programu.",
                      kSorry);
        return false;
    }
    const QString program = joinPath(withSlash(folder), "Program/DXStart.exe");
    if (!fileExists(program)) {
        msg::varovani("Na tomto počítači nebyl nalezen program DXSTART.EXE. Opravte to přeinstalací programu DIMAXIS.",
                      kSorry);
        return false;
    }
    int liLastError = 0;
    if (!shell_exec(zepir::planmeca(program, patient), liLastError)) {
        msg::varovani("Došlo k chybě č. " + QString::number(liLastError) + " při spuštění programu DXSTART.EXE.",
                      kSorry);
        return false;
    }
    notice("Pacient byl odeslán do PLANMECA.");
    return true;
}

bool extprikaz::ezdent()
{
    const QString path = uconfig.cZibDevEzdent();
    if (path.trimmed().isEmpty() || !fileExists(resolvePath(path))) {
        msg::varovani("Na tomto počítači není nainstalován program EzDent-i.", kTitle);
        return false;
    }
    const QString program = resolvePath(path);
    if (!writeHandOver(joinPath(folderOf(program), "Linkage.xml"), ezDentLinkage(patient))) {
        msg::varovani("Nepodařilo se založit XML soubor.", "Vytvoření XML souboru");
        return false;
    }
    return spustext({program, {}, folderOf(program)});
}

} // namespace zepir
