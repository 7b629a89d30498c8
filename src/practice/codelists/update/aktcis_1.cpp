#include "practice/codelists/update/aktcis_1.h"

#include "framework/context/msg.h"
#include "platform/os/files.h"
#include "platform/os/folders.h"
#include "platform/os/paths.h"
#include "platform/widgets/notice.h"
#include "practice/codelists/update/loading.h"

namespace zepir {

AktCis_1::AktCis_1(const QString& cAdresar, UpdateChoice choice, const std::vector<PublishedList>& lists)
    : frmteplo("AktCis_1", "Aktualizace číselníků...", 2), cAdresar_(cAdresar.trimmed()), choice_(std::move(choice)),
      lists_(lists)
{
}

void AktCis_1::Vypocet()
{
    if (cAdresar_.isEmpty() || !folderExists(cAdresar_)) {
        msg::vystraha(cAdresar_.isEmpty() ? "Není zadán žádný adresář! Operace bude přerušena!"
                                          : "Zadaný adresář neexistuje! Operace bude přerušena!",
                      kUpdateTitle);
        return giveUp();
    }
    for (const PublishedList& list : lists_) {
        if (choice_.lists.contains(list.name) && !load(list))
            notLoaded_ << list.caption;
    }

    kresliteplo2("Aktualizace číselníků...", 1, 1);
    kresliteplo("Probíhá zápis do seznamu provedených operací. Čekejte...", 1, 1);
    nova_ravarodi(kUpdateTitle);
    // Says "all" only when all were loaded.
    finish(notLoaded_.isEmpty() ? "Všechny vybrané číselníky byly aktualizovány."
                                : "Některé číselníky nebyly aktualizovány.",
           "Aktualizace číselníků byla ukončena.");
}

bool AktCis_1::load(const PublishedList& list)
{
    const QString version = choice_.lists[list.name];
    const QString path = joinPath(cAdresar_, list.name + u'.' + version);
    if (!fileExists(path)) {
        msg::info("Soubor " + path + " nebyl nalezen. Číselník nebude aktualizován.", kUpdateTitle);
        return false;
    }
    if (const Status replaced = replace(list, version, path); !replaced) {
        msg::vystraha(QString("Číselník \"%1\" se nepodařilo načíst ze souboru %2 a zůstává beze změny.\r%3")
                          .arg(list.caption, fileNameOf(path), replaced.error().text),
                      kUpdateTitle);
        return false;
    }
    draw(list, 100);
    ++nHotoCasti_;

    // The version lies in another file. Written second, it can lag behind the rows but never promise more than they
    // are.
    if (const Status saved = list.usedVersion.save(version); !saved) {
        msg::vystraha(QString("Číselník \"%1\" byl načten, ale nepodařilo se zapsat jeho verzi.\r%2")
                          .arg(list.caption, saved.error().text),
                      kUpdateTitle);
    }
    return true;
}

Status AktCis_1::replace(const PublishedList& list, const QString& version, const QString& path)
{
    const ListLoader loader = list.loader({version, choice_.lnTypVyk, choice_.lnTypPzt});
    draw(list, 0);
    Result<std::vector<Record>> rows = [&] {
        const WaitWindow waiting("Načítám soubor " + path + ". Čekejte...");
        return readList(practiceDatabase(), loader, path);
    }();
    ZEPIR_TRY(rows);

    int drawn = 0;
    return replaceList(practiceDatabase(), loader, std::move(*rows), [&](qint64 done, qint64 total) {
        if (const int percent = int(done * 100 / total); std::exchange(drawn, percent) != percent)
            draw(list, percent);
    });
}

void AktCis_1::draw(const PublishedList& list, int percent)
{
    const qint64 nCelkCasti = std::ssize(lists_);
    kresliteplo2(list.progressText, percent, 100);
    kresliteplo("Probíhá aktualizace číselníků. Čekejte...", nHotoCasti_ * 100 + percent, nCelkCasti * 100);
}

} // namespace zepir
