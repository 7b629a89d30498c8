#include "sibling/accounting/cntcerts.h"

#include "framework/context/aplikace.h"
#include "framework/context/msg.h"
#include "framework/ui/base/path_pickers.h"
#include "platform/crypto/x509_certificate.h"
#include "platform/os/files.h"
#include "platform/table/cursor.h"
#include "platform/table/data_session.h"
#include "platform/widgets/form.h"
#include "sibling/core/settings.h"
#include "sibling/settings/cfg_firma.h"
#include "tables/firmcert.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace zepir::sibling {
namespace {

QString subjectOf(const X509Certificate& certificate, bool issuer)
{
    const QStringList names = issuer ? certificate.issuerInfo("CN") : certificate.subjectInfo("CN");
    if (!names.isEmpty())
        return names.join(", ");
    const QStringList organisation = issuer ? certificate.issuerInfo("O") : certificate.subjectInfo("O");
    return organisation.join(", ");
}

/// The certificate of a file in PEM or DER; a private key beside it in the file is passed over.
std::optional<X509Certificate> certificateIn(const QByteArray& bytes)
{
    for (const auto read : {&X509Certificate::fromPem, &X509Certificate::fromDer}) {
        const QList<X509Certificate> found = read(bytes);
        if (!found.isEmpty())
            return found.front();
    }
    return std::nullopt;
}

} // namespace

void lstcerts::load_certs(const std::optional<Database>& table, const QString& dic)
{
    ListItems.clear();
    selected = 0;
    if (!table)
        return;
    DataSession session;
    Cursor& rows = session.open(*table, "FIRMCERT");
    rows.setOrder("id");
    for (const Record& row : rows.rows()) {
        if (row.get<QString>("dic").trimmed() != dic)
            continue;
        const QDate until = row.get<QDate>("platnydo");
        ListItems.push_back({row.get<QString>("nazev") + (until.isValid() ? " (platný do " + dtoc(until) + ")" : ""),
                             "CERT" + QString::number(row.get<int>("id"))});
    }
    if (!ListItems.empty())
        selected = 1;
}

const lstcerts::Item* lstcerts::selectedItem() const
{
    return selected >= 1 && selected <= int(ListItems.size()) ? &ListItems[selected - 1] : nullptr;
}

void lstcerts::remove(int index)
{
    if (index < 1 || index > int(ListItems.size()))
        return;
    ListItems.erase(ListItems.begin() + index - 1);
    selected = std::min(selected, int(ListItems.size()));
}

cntcerts::cntcerts(Panel& place, const QString& dataFolder) : place_(place)
{
    list_ = &place
                 .list("Certifikáty firmy",
                       Binding([this] { return Value(Lstcerts.selected); },
                               [this](const Value& value) { Lstcerts.selected = as<int>(value); }, {}),
                       Choices([this] {
                           std::vector<Choice> items;
                           for (const lstcerts::Item& item : Lstcerts.ListItems)
                               items.emplace_back(int(items.size()) + 1, item.text);
                           return items;
                       }))
                 .named("Lstcerts")
                 .lines(8);
    Panel& buttons = place.row();
    buttons
        .button("Přidat certifikát",
                [this] {
                    if (const std::optional<QString> file =
                            chooseFile("Vyberte certifikát", {}, "Certifikát PEM nebo DER (*.pem *.crt *.cer *.der)"))
                        import_cert(*file);
                })
        .named("cmdPridat")
        .hint("Přidá certifikát ze souboru ve formátu PEM nebo DER.")
        .enabledIf([this] { return isusedcert; });
    buttons.button("Odebrat certifikát", [this] { delete_cert(); })
        .named("cmdOdebrat")
        .hint("Odebere vybraný certifikát.")
        .enabledIf([this] { return isusedcert && Lstcerts.selectedItem(); });
    buttons.stretch();
    prepare(dataFolder);
    reload();
}

void cntcerts::prepare(const QString& dataFolder)
{
    const QString data = dataFolder.isEmpty() || dataFolder.endsWith('/') ? dataFolder : dataFolder + '/';
    if (data.isEmpty()) {
        msg::vystraha("Nenalezena cesta k datům '" + QDir::toNativeSeparators(data) + "'!");
        return;
    }
    const QString folder = data + "cert/";
    table_ = folder + "zib_cert.dbf";
    if (!QFileInfo(folder).isDir())
        QDir().mkpath(folder);
    if (!QFileInfo(folder).isDir()) {
        msg::vystraha("Nepodařilo se založit složku '" + QDir::toNativeSeparators(folder) + "'!");
        return;
    }
    if (!QFileInfo::exists(table_)) {
        if (!Database::create(table_, {FIRMCERT::definition()}) || !QFileInfo::exists(table_)) {
            msg::vystraha("Nepodařilo se vytvořit soubor '" + QDir::toNativeSeparators(table_) + "'!");
            return;
        }
    }
    Result<Database> opened = Database::open(table_);
    if (!opened) {
        msg::vystraha("Nepodařilo se otevřít certifikáty '" + QDir::toNativeSeparators(table_) + "'!");
        return;
    }
    certs_ = *opened;
    isusedcert = true;
}

void cntcerts::reload()
{
    Lstcerts.load_certs(certs_, fconfig.cZibDic().trimmed());
    place_.form().refresh();
}

bool cntcerts::import_cert(const QString& path)
{
    if (!certs_)
        return false;
    // A pipe or device would hold the reading for ever.
    if (const Status plain = regularFile(path); nameTaken(path) && !plain) {
        msg::vystraha(plain.error().text);
        return false;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        msg::vystraha("Soubor '" + QDir::toNativeSeparators(path) + "' se nepodařilo přečíst.");
        return false;
    }
    const std::optional<X509Certificate> certificate = certificateIn(file.read(1 << 20));
    if (!certificate) {
        msg::vystraha("Soubor '" + QDir::toNativeSeparators(path) + "' neobsahuje certifikát ve formátu PEM ani DER.");
        return false;
    }
    const QByteArray der = certificate->toDer();
    const QString fingerprint = QCryptographicHash::hash(der, QCryptographicHash::Sha256).toHex();
    const QString dic = fconfig.cZibDic().trimmed();
    DataSession session;
    Cursor& rows = session.open(*certs_, "FIRMCERT");
    int id = 0;
    for (const Record& row : rows.rows()) {
        id = std::max(id, row.get<int>("id"));
        if (row.get<QString>("otisk") == fingerprint && row.get<QString>("dic").trimmed() == dic) {
            msg::vystraha("Tento certifikát už firma má.");
            return false;
        }
    }
    Record row = rows.blank();
    row.set("id", id + 1);
    row.set("dic", dic);
    row.set("nazev", subjectOf(*certificate, false).left(100));
    row.set("vydal", subjectOf(*certificate, true).left(100));
    row.set("serial", QString::fromLatin1(certificate->serialNumber()).left(64));
    row.set("platnyod", certificate->effectiveDate().date());
    row.set("platnydo", certificate->expiryDate().date());
    row.set("otisk", fingerprint);
    row.set("data", der);
    rows.append(row);
    if (!rows.save()) {
        msg::vystraha("Certifikát se nepodařilo uložit.");
        return false;
    }
    reload();
    return true;
}

bool cntcerts::remove_cert(int id)
{
    if (!certs_)
        return false;
    DataSession session;
    Cursor& rows = session.open(*certs_, "FIRMCERT");
    for (const Record& row : rows.matching("id", id)) {
        rows.goTo(row.recno());
        rows.remove();
        return bool(rows.save());
    }
    return false;
}

void cntcerts::delete_cert()
{
    const lstcerts::Item* item = Lstcerts.selectedItem();
    if (!item)
        return;
    if (!msg::lanone("Opravdu si přejete odstranit certifikát `" + item->text + "`?"))
        return;
    const int id = item->Key.mid(4).toInt();
    if (id <= 0)
        return;
    // The item leaves the list only once the certificate has left the table.
    if (!remove_cert(id)) {
        msg::vystraha("Certifikát se nepodařilo odstranit.");
        return;
    }
    Lstcerts.remove(Lstcerts.selected);
    place_.form().refresh();
}

void addCertificatePage()
{
    addFirmSettingsPage("Certifikáty", [](dlgconf& dialog, Panel& page) {
        (void)dialog;
        // The panel lives with the dialog's page.
        auto* panel = new cntcerts(page, oApp.sys_datapath1);
        QObject::connect(&page, &QObject::destroyed, [panel] { delete panel; });
    });
}

} // namespace zepir::sibling
