#include "framework/net/dlg_aresinfo.h"

namespace zepir {
namespace {

struct RegisterButton {
    const char* name;
    const char* caption;
    const char* code;
};

constexpr RegisterButton kButtons[] = {
    {"Zibcmd1", "Rejstřík ES", "ES"},   {"Zibcmd2", "Registr VR", "VR"},     {"Zibcmd3", "Registr RES", "RES"},
    {"Zibcmd4", "Registr CNS", "CNS"},  {"Zibcmd5", "Evidence CEÚ", "CEU"},  {"Zibcmd6", "Seznamu OSS", "OSS"},
    {"Zibcmd7", "Přehled RŽP", "RZP"},  {"Zibcmd8", "Registr RZZ", "RZZ"},   {"Zibcmd9", "Registr EZP", "SZR"},
    {"Zibcmd10", "Registr PSH", "PSH"}, {"Zibcmd11", "Rejstřík ŠKO", "SKO"},
};

const std::array<QString, 7> kOverviewHint = {
    "Zobrazí webovou stránku ARES",     "",
    "Přehled vybraných ekonomických ",  "subjektů bude obsahovat adresu",
    "nalezeného ekonomického subjektu", "se seznamem registrů, ve kterých",
    "byla tato organizace nalezena.",
};

constexpr char kLinkText[] = "detailněji na webové stránce";

QString trimmedEnd(QString text)
{
    while (text.endsWith(' '))
        text.chop(1);
    return text;
}

} // namespace

cntares_detail::cntares_detail(Panel& panel, std::function<void(const QString&)> web_detail)
{
    panel.named("cntares_detail");
    panel.textOf(regname).named("Ziblblregname").bold();
    for (int i = 0; i < 7; ++i)
        panel.textOf(lines[i]).named(QString("Ziblbl%1").arg(i + 1));
    panel.textOf(url).named("ZiblblURL").link([this, web_detail] { web_detail(lctype); });
}

void cntares_detail::clear()
{
    lctype.clear();
    regname.clear();
    lines.fill({});
    url.clear();
}

dlg_aresinfo::dlg_aresinfo(const AresRequest& request)
    : zibdlg("dlg_aresinfo", "Výpisy z rejstříků služby ARES"), lcIco(request.ico),
      oAres(std::make_unique<ares>(request.ico)), mayTakeOver_(request.mayTakeOver)
{
    cmdOk.text("\\<Použít").enabledIf([this] { return mayTakeOver_; });
    Panel& row = body().row();
    Panel& registers = row.column().narrow();
    for (const RegisterButton& button : kButtons) {
        zibcmd& command = registers.button(button.caption, [this, code = QString(button.code)] { show_detail(code); })
                              .named(button.name);
        if (QLatin1String(button.code) == QLatin1String("OSS"))
            command.visibleIf([] { return false; });
    }
    zibpgf& frame = row.pages();
    frame.setObjectName("pgfdetail");
    Panel& page = frame.page(lcIco);
    detail_ = std::make_unique<cntares_detail>(page, [this](const QString& code) { web_detail(code); });
    // Off the visible area: it keeps the focus away from the buttons and the link.
    txtFocus_ = &body().field("", focusDummy_).named("txtFocus");
    txtFocus_->widget()->setFixedSize(1, 1);
    setOpeningSize(520, 440);
    show_detail({});
}

void dlg_aresinfo::show_detail(const QString& wanted)
{
    const QString code = wanted.trimmed().toUpper();
    const AresRegister* entry = aresRegister(code);
    bool asked = false;
    if (entry && code != "OSS") {
        detail_->regname = entry->name;
        if (*entry->restPath) {
            oAres->get_aresinfo(entry->restPath, code);
            asked = true;
        }
    } else {
        detail_->regname.clear();
    }
    if (!code.isEmpty() && oAres->is_found(code, true)) {
        const AresRow& found = *oAres->current();
        const qsizetype comma = found.at.indexOf(',');
        detail_->lines = {trimmedEnd(found.firmname), comma < 0 ? QString() : found.at.left(comma).trimmed(),
                          trimmedEnd(found.nco),      trimmedEnd(found.n),
                          trimmedEnd(found.psc),      trimmedEnd(found.nok),
                          trimmedEnd(found.ns)};
        detail_->url = kLinkText;
        detail_->lctype = code;
    } else if (code == "ES") {
        detail_->lines = kOverviewHint;
        detail_->url = kLinkText;
        detail_->lctype = "ES";
    } else {
        detail_->lines.fill({});
        if (asked) {
            const AresRow* row = oAres->current();
            const QString kod = row ? row->ko.trimmed() : QString();
            if (kod == "NENALEZENO")
                detail_->lines[0] = "- - - subjekt nenalezen - - -";
            else if (kod == "CHYBA_VSTUPU")
                detail_->lines[0] = "- - - chybně zadané IČO - - -";
        }
        detail_->url.clear();
        detail_->lctype.clear();
    }
    focusAside();
}

void dlg_aresinfo::web_detail(const QString& wanted)
{
    const QString code = wanted.trimmed().toUpper();
    const AresRegister* entry = aresRegister(code);
    detail_->regname = entry ? entry->name : QString();
    if (entry)
        oAres->goPage(code);
    focusAside();
}

const AresRow* dlg_aresinfo::shownEntry() const
{
    const QString code = detail_->lctype;
    if (code.isEmpty() || code == "ES")
        return nullptr;
    for (const AresRow& row : oAres->c_si()) {
        if (row.rejstrik.trimmed() == code && row.stav)
            return &row;
    }
    return nullptr;
}

std::vector<std::pair<QString, QString>> aresTakeOver(const AresRow& row)
{
    return {{"jmeno", trimmedEnd(row.firmname)}, {"ulice", trimmedEnd(row.nu)}, {"cis_pop", trimmedEnd(row.cd)},
            {"cis_ori", trimmedEnd(row.co)},     {"misto", trimmedEnd(row.n)},  {"psc", QString(row.psc).remove(' ')},
            {"stat", trimmedEnd(row.ns)},        {"kod2", trimmedEnd(row.ks)}};
}

void dlg_aresinfo::focusAside()
{
    if (txtFocus_)
        txtFocus_->focus();
}

} // namespace zepir
