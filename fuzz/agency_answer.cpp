#include "harness.h"
#include "platform/os/temp.h"
#include "practice/prescriptions/agency_client.h"
#include "practice/vaccination/registry_client.h"
#include "tables/c_lekarny.h"

#include <QDir>
#include <QFileInfo>

void zepir::fuzz(const QByteArray& bytes)
{
    const HttpResponse answer{.status = 200, .body = bytes};

    sukl prescriptions;
    if (prescriptions.take("NajitLekarny", answer)) {
        (void)prescriptions.cursor("c_lekarny", C_LEKARNY::definition());
        (void)textRowsOf(prescriptions.answer(), "predpisy");
        require(voucherStateOf(prescriptions.answer()).pages.size() == 8, "a voucher's state has all its pages");
    } else {
        require(!prescriptions.errorText().isEmpty(), "a refused answer says why");
    }

    // The store names the file it hands over: it must land in the attachments' folder and nowhere else.
    pzp store;
    if (store.take("NacistPrilohu", answer) && !store.lo_resp_priloha.cSoubor.isEmpty()) {
        const QFileInfo saved(store.lo_resp_priloha.cSoubor);
        require(saved.absolutePath() == QFileInfo(QDir(privateTempFolder()).filePath("prilohy")).absoluteFilePath(),
                "an attachment is saved in its own folder");
        QFile::remove(saved.absoluteFilePath());
    }

    ApiUzis registry;
    if (registry.take("NactiKontraindikace", answer)) {
        for (const char* list : {"curUZIS_Kontraindikace", "curUZIS_Davky", "curUZIS_Ockovani", "c_ockujici"})
            (void)registry.cursor(list);
        (void)registry.value("kontraindikace");
    }
}
