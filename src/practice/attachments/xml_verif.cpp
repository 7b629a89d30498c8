#include "practice/attachments/xml_verif.h"

#include "framework/context/aplikace.h"
#include "framework/context/msg.h"
#include "framework/context/sezeni.h"
#include "framework/ui/base/path_pickers.h"
#include "platform/os/files.h"
#include "platform/os/paths.h"
#include "practice/attachments/xml_signatures.h"

#include <QDir>
#include <QHeaderView>
#include <QTreeWidget>

#include <pugixml.hpp>

namespace zepir {
namespace {

const char* const kTitle = "Prohlížení XML";

void addNode(QTreeWidgetItem& parent, const pugi::xml_node& node, int depth)
{
    for (const pugi::xml_node& child : node.children()) {
        if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata) {
            new QTreeWidgetItem(&parent, {QString::fromUtf8(child.value()).simplified()});
            continue;
        }
        if (child.type() != pugi::node_element)
            continue;
        QString caption = QString::fromUtf8(child.name());
        for (const pugi::xml_attribute& attribute : child.attributes())
            caption +=
                QString(" %1=\"%2\"").arg(QString::fromUtf8(attribute.name()), QString::fromUtf8(attribute.value()));
        auto* item = new QTreeWidgetItem(&parent, {caption});
        // A document that nests without end is shown as far as a reader could follow it.
        if (depth < 200)
            addNode(*item, child, depth + 1);
    }
}

} // namespace

QString signatureReport(const QByteArray& xml)
{
    return signatureReport(checkSignatures(xml));
}

QString signatureReport(const Result<std::vector<SignatureCheck>>& checked)
{
    if (!checked)
        return checked.error().text;
    QStringList lines;
    int number = 0;
    for (const SignatureCheck& signature : *checked) {
        if (checked->size() > 1)
            lines << QString("Podpis č. %1").arg(++number);
        if (!signature.problem.isEmpty())
            lines << signature.problem;
        else
            lines << (signature.unchanged ? "Dokument nebyl od podepsání změněn."
                                          : "Dokument byl od podepsání změněn!");
        lines << "Podepsal: " + (signature.signer.isEmpty() ? QString("neznámý") : signature.signer);
        lines << (signature.trusted ? "Certifikát je důvěryhodný." : "Certifikát není důvěryhodný.");
    }
    return lines.join('\n');
}

Xml_verif::Xml_verif(const QString& file, bool reader)
    : zibdlg("Xml_verif", reader ? kTitle : "Ověření elektronického podpisu"), reader_(reader)
{
    cmdOk.hide();
    cmdZrus.text("\\<Zavřít");
    Panel& line = body().row("Soubor");
    line.display("", cFile).named("txtSoubor").chars(50);
    line.button("...", [this] { choose(); }).named("cmdSoubor").tip("Vybere soubor XML");
    if (reader_) {
        tree_ = &body().fill(new QTreeWidget(&body()));
        tree_->setObjectName("trvXml");
        tree_->setAccessibleName("Obsah souboru");
        tree_->setHeaderHidden(true);
        tree_->setMinimumSize(560, 360);
    } else {
        body().memo("Výsledek", cResult).named("edtVysledek").readOnly().wide();
        body()
            .button("\\<Podpis...", [this] { showSignature(); })
            .named("cmdPodpis")
            .tip("Zobrazí výsledek ověření a certifikát podepisujícího")
            .enabledIf([this] { return !checks_.empty(); });
    }
    if (!file.trimmed().isEmpty())
        showFile(file);
}

void Xml_verif::choose()
{
    const QString records = joinPath(oApp.sys_datapath1, "DEKURZY");
    const QString start = reader_ && QDir(records).exists() ? records : folderOf(cFile);
    if (const std::optional<QString> chosen = chooseFile("Vyberte soubor XML", start, "Soubory XML (*.xml *.XML)"))
        showFile(*chosen);
}

bool Xml_verif::showFile(const QString& file)
{
    const Result<QByteArray> bytes = readFile(file);
    if (!bytes) {
        msg::vystraha(bytes.error().text, windowTitle());
        return false;
    }
    cFile = QDir::toNativeSeparators(file);
    if (reader_) {
        pugi::xml_document document;
        if (!document.load_buffer(bytes->constData(), size_t(bytes->size()))) {
            msg::vystraha("Soubor " + cFile + " není platný dokument XML.", windowTitle());
            return false;
        }
        tree_->clear();
        auto* root = new QTreeWidgetItem(tree_, {fileNameOf(file)});
        addNode(*root, document, 0);
        tree_->expandToDepth(2);
    } else {
        const Result<std::vector<SignatureCheck>> checked = checkSignatures(*bytes);
        checks_ = checked ? *checked : std::vector<SignatureCheck>();
        cResult = signatureReport(checked);
    }
    refresh();
    return true;
}

void Xml_verif::showSignature()
{
    if (!checks_.empty())
        spustodlg("dlg_sign", checks_.front());
}

} // namespace zepir
