#include "practice/core/cntcerts.h"

#include "framework/context/msg.h"
#include "framework/ui/base/path_pickers.h"
#include "framework/ui/dialogs/dlgwiz.h"
#include "framework/ui/grid/zibgrd3.h"
#include "platform/os/folders.h"
#include "practice/core/certificates.h"
#include "tables/zib_cert.h"

namespace zepir {
namespace {

const char* const kTitle = "Certifikáty";

/// Asks for the password of a certificate file.
class dlgCertHeslo : public dlgwiz {
public:
    dlgCertHeslo() : dlgwiz("dlgCertHeslo", "Heslo certifikátu")
    {
        body().field("Heslo certifikátu", password).named("txtHeslo").password().hint("Heslo souboru s certifikátem.");
    }

    QString password;
};

} // namespace

cntcerts::cntcerts(Form& form, QWidget* parent) : Panel(form, parent), list_(Cursor::temporary(ZIB_CERT::definition()))
{
    setObjectName("cntcerts");
    grid_ = &addGrid3(*this, list_, "lstCerts");
    grid_->column("Certifikát", ZIB_CERT::jmeno).chars(30);
    grid_->column("Platí do", ZIB_CERT::platido);
    grid_->column("Vlastník", ZIB_CERT::vlastnik).chars(12);
    grid_->lines(3);
    Panel& buttons = row();
    buttons.button("Přidat certifikát", [this] { import_cert(); }).named("cmdPridat");
    buttons.button("Odebrat certifikát", [this] { delete_cert(); }).named("cmdOdebrat").enabledIf([this] {
        return !list_.eof();
    });
}

void cntcerts::setJmeno(const QString& doctor)
{
    doctor_ = doctor.trimmed();
    load();
}

void cntcerts::load()
{
    list_.zap();
    // His certificates of before come to him here too, should his login not have claimed them yet.
    const Status claimed = claimCertificates();
    const auto certificates = listCertificates(cstate, pouziti);
    if (!claimed || !certificates) {
        msg::vystraha((claimed ? certificates.error() : claimed.error()).text, kTitle);
    } else {
        for (const Certificate& certificate : *certificates)
            list_.append(RecordOf<ZIB_CERT>()
                             .set(ZIB_CERT::id, certificate.id)
                             .set(ZIB_CERT::jmeno, certificate.name)
                             .set(ZIB_CERT::vlastnik, certificate.owner)
                             .set(ZIB_CERT::platido, certificate.validTo));
    }
    list_.first();
    grid_->reload();
}

void cntcerts::import_cert()
{
    const auto file = chooseFile("Vyberte soubor s certifikátem", documentsFolder(), "Certifikát (*.pfx *.p12)");
    if (!file)
        return;
    dlgCertHeslo password;
    if (!password.run())
        return;
    const auto added = addCertificate(*file, password.password, cstate, pouziti);
    if (!added) {
        msg::vystraha(added.error().text, kTitle);
        return;
    }
    load();
}

void cntcerts::delete_cert()
{
    if (list_.eof())
        return;
    const QString name = list_.get<QString>("jmeno");
    if (!msg::lanone("Opravdu si přejete odstranit certifikát `" + name + "`?"))
        return;
    if (const Status removed = removeCertificate(list_.get<int>("id")); !removed)
        msg::vystraha(removed.error().text, kTitle);
    load();
}

cntcerts& addCertificatePanel(Panel& panel)
{
    return panel.add(new cntcerts(panel.form(), &panel));
}

} // namespace zepir
