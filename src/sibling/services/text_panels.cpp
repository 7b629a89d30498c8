#include "sibling/services/text_panels.h"

#include "framework/context/aplikace.h"
#include "framework/context/config.h"
#include "framework/context/registry.h"
#include "framework/context/uniq.h"
#include "platform/table/database.h"
#include "platform/widgets/panel.h"
#include "sibling/core/settings.h"
#include "tables/cistexty.h"
#include "tables/druhfa.h"

#include <QRegularExpression>

namespace zepir::sibling {
namespace {

constexpr char kTable[] = "CISTEXTY";
const QString kBreak = "\r\n";

/// Where the earlier settings keep a code's texts: the name is the prefix, the line, the infix and the number.
struct LineSettings {
    QString prefix;
    QString infix;
    int lines = 0;
    int last = 0;         ///< the highest text number that has settings
    bool numbered = true; ///< false: one text only, and no number in the name
};

std::optional<LineSettings> lineSettingsOf(TextPanel::Kind kind, const QString& code)
{
    static const std::map<QString, LineSettings> table = {
        {"ZAPTXT", {"cZibZap", "_", 5, 5}},          {"DODZAH", {"cZibDlZah", "_", 3, 10}},
        {"OBPZAH", {"cZibObjZah", "P_", 3, 10}},     {"OBJZAH", {"cZibObjZah", "V_", 3, 10}},
        {"NABZAH", {"cZibNabZah", "V_", 3, 10}},     {"POPZAH", {"cZibPopZah", "V_", 3, 10}},
        {"ZAKZAH", {"cZibZakZah", "_", 3, 5}},       {"UPOZAH", {"cZibUpoZah", "", 3, 1, false}},
        {"DODSPO", {"cZibDlSpo", "_", 5, 10}},       {"OBPSPO", {"cZibObjSpo", "P_", 5, 10}},
        {"OBJSPO", {"cZibObjSpo", "V_", 5, 10}},     {"NABSPO", {"cZibNabSpo", "V_", 5, 10}},
        {"POPSPO", {"cZibPopSpo", "V_", 5, 10}},     {"ZAKSPO", {"cZibZakSpo", "_", 5, 5}},
        {"UPOSPO", {"cZibUpoSpo", "", 5, 1, false}},
    };
    if (kind == TextPanel::Kind::cntcfgtextydd) {
        if (code.endsWith("ZAH"))
            return LineSettings{"cZib" + code, "_", 3, 5};
        if (code.endsWith("SPO"))
            return LineSettings{"cZib" + code, "_", 5, 5};
        return std::nullopt;
    }
    const auto found = table.find(code);
    if (found == table.end() || (kind == TextPanel::Kind::cntcfgtext) != (code == "ZAPTXT"))
        return std::nullopt;
    return found->second;
}

QString settingName(const LineSettings& settings, int line, int number)
{
    return settings.prefix + QString::number(line) + settings.infix +
           (settings.numbered ? QString::number(number) : QString());
}

QString keyOf(const QString& code, int number)
{
    return code + QString::number(number).rightJustified(2, '0');
}

std::optional<Record> textRow(const Database& firm, const QString& code, int number)
{
    return firm.rows(kTable).matching("dokl", code).matching("cislo", Decimal(number)).first();
}

std::optional<Record> kindRow(const Database& firm, const QString& code, const QString& kind)
{
    return firm.rows(kTable).matching("dokl", code).matching("dd", kind).first();
}

/// Appends the row when it is new; every text is written, changed or not.
void store(const Database& firm, std::optional<Record> row, const std::function<void(Record&)>& fill)
{
    if (row) {
        fill(*row);
        firm.update(*row);
        return;
    }
    Record added(CISTEXTY::definition());
    added.set("id", nove_id("CisTexty"));
    fill(added);
    firm.append(added);
}

void stripBreaks(QString& text)
{
    while (text.startsWith('\r') || text.startsWith('\n'))
        text.remove(0, 1);
    while (text.endsWith('\r') || text.endsWith('\n'))
        text.chop(1);
}

} // namespace

TextPanel::TextPanel(Kind kind, QString zah, QString spo, QString typ)
    : kind(kind), DoklZah(std::move(zah)), DoklSpo(std::move(spo)), DoklTyp(std::move(typ))
{
}

void TextPanel::load_texty(const Database& firm)
{
    oTexty.clear();
    order.clear();
    for (const QString& code : {DoklZah, DoklSpo}) {
        if (code.isEmpty())
            continue;
        for (int number = 1; number <= count(); ++number) {
            TextEntry entry{code, number, {}};
            const QString key = keyOf(code, number);
            if (const auto row = textRow(firm, code, number))
                entry.Text = row->get<QString>("text");
            else
                entry.Text = load_config(key);
            oTexty[key] = entry;
            order.push_back(key);
        }
    }
}

QString TextPanel::load_config(const QString& key) const
{
    const QString code = key.left(6);
    const int number = key.right(2).toInt();
    const std::optional<LineSettings> settings = lineSettingsOf(kind, code);
    if (!settings || number < 1 || number > settings->last)
        return {};
    QString text;
    for (int line = 1; line <= settings->lines; ++line) {
        const QString value = toDisplay(oApp.oFConfig.find(settingName(*settings, line, number)).value_or(QString()))
                                  .remove(QRegularExpression("\\s+$"));
        if (!value.isEmpty())
            text += kBreak + value;
    }
    stripBreaks(text);
    return text;
}

Status TextPanel::save_texty(const Database& firm) const
{
    return firm.transact([&] {
        for (const QString& key : order) {
            const TextEntry& entry = oTexty.at(key);
            store(firm, textRow(firm, entry.dokl, entry.cislo), [&](Record& row) {
                row.set("dokl", entry.dokl).set("cislo", Decimal(entry.cislo)).set("text", entry.Text);
            });
        }
    });
}

void TextPanel::save_config(const Database& firm, dlgconf& dialog) const
{
    const int last = kind == Kind::cntcfgtexty ? 10 : 5;
    for (const Record& row : firm.rows(kTable).inStoredOrder()) {
        const QString code = row.get<QString>("dokl").trimmed();
        const int number = row.get<Decimal>("cislo").toInt();
        if (number < 1 || number > last)
            continue;
        const bool ours = kind == Kind::cntcfgtextydd ? QStringList{"FAK", "ZAL", "ZAH", "ZZA"}.contains(code.left(3))
                                                      : code == DoklZah || (!DoklSpo.isEmpty() && code == DoklSpo);
        const std::optional<LineSettings> settings = ours ? lineSettingsOf(kind, code) : std::nullopt;
        if (!settings || number > settings->last)
            continue;
        const std::vector<QString> lines = getarray(row.get<QString>("text"), settings->lines);
        for (int line = 1; line <= settings->lines; ++line) {
            const SettingKey* key = SettingList::of(Level::Firm).find(settingName(*settings, line, number));
            if (key)
                dialog.set(*static_cast<const Setting<QString>*>(key), lines[size_t(line - 1)]);
        }
    }
}

std::vector<QString> TextPanel::getarray(const QString& text, int size)
{
    std::vector<QString> lines(size_t(std::max(size, 0)));
    size_t at = 0;
    for (const QString& line : text.split(QRegularExpression("\r\n|\r|\n"))) {
        if (line.trimmed().isEmpty())
            continue;
        if (at == lines.size())
            break;
        lines[at++] = line.trimmed();
    }
    return lines;
}

void TextPanel::load_typy(const Database& firm)
{
    oTypy.clear();
    kinds.clear();
    if (DoklTyp == "ZALTYP" || DoklTyp == "ZZATYP") {
        oTypy.push_back({DoklTyp, "  ", {}});
        return;
    }
    kinds = rozbaldantyp(firm, "POH1", {});
    for (const auto& [code, description] : kinds) {
        KindEntry entry{DoklTyp, code, {}};
        if (const auto row = kindRow(firm, DoklTyp, code))
            entry.Text = row->get<QString>("text");
        oTypy.push_back(entry);
    }
    kindChosen = kinds.empty() ? QString() : kinds.front().first;
}

Status TextPanel::save_typy(const Database& firm) const
{
    return firm.transact([&] {
        for (const KindEntry& entry : oTypy) {
            store(firm, kindRow(firm, entry.dokl, entry.dd),
                  [&](Record& row) { row.set("dokl", entry.dokl).set("dd", entry.dd).set("text", entry.Text); });
        }
    });
}

QString* TextPanel::textOf(const QString& code, int option)
{
    const auto found = oTexty.find(keyOf(code, option));
    return found == oTexty.end() ? nullptr : &found->second.Text;
}

void TextPanel::place(Panel& page, const QString& suffix)
{
    const bool invoice = kind == Kind::cntcfgtextydd;
    const auto set = [&](const QString& title, const QString& code, int& option, const QString& none,
                         const QString& group, const QString& editor) {
        Panel& frame = page.group(title);
        std::vector<Choice> choices;
        for (int i = 1; i <= 10; ++i)
            choices.push_back({i, QString::number(i)});
        if (!none.isEmpty())
            choices.push_back({11, none});
        frame.radio("Typ textu", option, Choices(choices)).horizontal().named(group + suffix);
        const Binding text(
            [this, code, &option] {
                const QString* bound = textOf(code, option);
                return Value(bound ? *bound : QString());
            },
            [this, code, &option](const Value& value) {
                if (QString* bound = textOf(code, option))
                    *bound = toDisplay(value);
            },
            {.name = editor});
        // Text 11 stands for no header or no footer, and has nothing to edit.
        frame.memo("Text", text).named(editor + suffix).enabledIf([this, code, &option] {
            return option <= 10 && textOf(code, option);
        });
        const std::optional<LineSettings> settings = lineSettingsOf(kind, code);
        frame
            .display("Konfigurační parametr", Binding([settings, &option] {
                         if (!settings || option > settings->last)
                             return Value(QString());
                         QStringList names;
                         for (int line = 1; line <= settings->lines; ++line)
                             names << settingName(*settings, line, option);
                         return Value(names.join(", "));
                     }))
            .named("lblParametr" + group.right(1) + suffix);
        // What those settings hold now, line by line as the names above.
        frame
            .display("Hodnota parametru", Binding([settings, &option] {
                         if (!settings || option > settings->last)
                             return Value(QString());
                         QStringList values;
                         for (int line = 1; line <= settings->lines; ++line)
                             values << toDisplay(
                                           oApp.oFConfig.find(settingName(*settings, line, option)).value_or(QString()))
                                           .trimmed();
                         const bool none = std::ranges::all_of(values, &QString::isEmpty);
                         return Value(none ? QString() : values.join(", "));
                     }))
            .named("lblHodnota" + group.right(1) + suffix);
    };
    if (kind == Kind::cntcfgtext) {
        set("Text", DoklZah, zahOption, {}, "Zibopg1", "Zibedt1");
        return;
    }
    set(invoice ? "Záhlaví faktury" : "Záhlaví", DoklZah, zahOption, "Bez záhlaví", "Zibopg1", "Zibedt1");
    set(invoice ? "Pata faktury" : "Pata", DoklSpo, spoOption, "Bez paty", "Zibopg2", "Zibedt2");
    if (!invoice)
        return;
    Panel& frame = page.group("Text podle druhu faktury");
    const bool noKinds = DoklTyp == "ZALTYP" || DoklTyp == "ZZATYP";
    frame
        .combo("Typ textu", kindChosen,
               [this] {
                   std::vector<Choice> list;
                   for (const auto& [code, description] : kinds)
                       list.push_back({code, code + '\t' + description});
                   return list;
               })
        .named("zibcmb1" + suffix)
        .enabledIf([noKinds] { return !noKinds; });
    const auto entry = [this]() -> KindEntry* {
        for (KindEntry& kindEntry : oTypy) {
            if (kindEntry.dd == kindChosen)
                return &kindEntry;
        }
        return nullptr;
    };
    frame
        .memo("Text", Binding([entry] { return Value(entry() ? entry()->Text : QString()); },
                              [entry](const Value& value) {
                                  if (KindEntry* bound = entry())
                                      bound->Text = toDisplay(value);
                              },
                              {.name = "Zibedt3"}))
        .named("Zibedt3" + suffix)
        .enabledIf([noKinds, entry] { return !noKinds && entry(); });
}

std::vector<std::pair<QString, QString>> rozbaldantyp(const Database& firm, const QString& list, const QString&)
{
    std::vector<std::pair<QString, QString>> rows;
    if (list.compare("POH1", Qt::CaseInsensitive) != 0 || !firm.hasTable("DRUHFA"))
        return rows;
    for (const auto& kind : firm.rows<DRUHFA>().orderedBy(DRUHFA::tags::typfa))
        rows.emplace_back(kind[DRUHFA::typfa], kind[DRUHFA::nazev].trimmed());
    return rows;
}

namespace {

/// Saves the panels' texts, then their earlier settings; a text that cannot be stored keeps the dialog open.
bool savePanels(dlgconf& dialog, const std::vector<TextPanel*>& panels)
{
    const Database& firm = *oApp.database;
    for (const TextPanel* panel : panels) {
        Status saved = panel->save_texty(firm);
        if (saved && panel->kind == TextPanel::Kind::cntcfgtextydd)
            saved = panel->save_typy(firm);
        if (!saved)
            return dialog.refuse("Texty dokladů se nepodařilo uložit.\n" + saved.error().text);
    }
    for (const TextPanel* panel : panels)
        panel->save_config(firm, dialog);
    return true;
}

struct PanelPage {
    const char* caption;
    TextPanel::Kind kind;
    const char* zah;
    const char* spo;
    const char* typ;
};

} // namespace

cfg_texty::cfg_texty() : dlgconf("cfg_texty", "Texty dokladů")
{
    using enum TextPanel::Kind;
    const PanelPage pages[] = {
        {"Zápočty", cntcfgtext, "ZAPTXT", "", ""},
        {"Dodací listy", cntcfgtexty, "DODZAH", "DODSPO", ""},
        {"Objednávky přijaté", cntcfgtexty, "OBPZAH", "OBPSPO", ""},
        {"Objednávky vydané", cntcfgtexty, "OBJZAH", "OBJSPO", ""},
        {"Nabídky", cntcfgtexty, "NABZAH", "NABSPO", ""},
        {"Poptávky", cntcfgtexty, "POPZAH", "POPSPO", ""},
        {"Zakázky", cntcfgtexty, "ZAKZAH", "ZAKSPO", ""},
        {"Upomínky", cntcfgtexty, "UPOZAH", "UPOSPO", ""},
        {"Faktury", cntcfgtextydd, "FAKZAH", "FAKSPO", "FAKTYP"},
        {"Zálohové faktury", cntcfgtextydd, "ZALZAH", "ZALSPO", "ZALTYP"},
        {"Zahraniční faktury", cntcfgtextydd, "ZAHZAH", "ZAHSPO", "ZAHTYP"},
        {"Zahraniční zálohy", cntcfgtextydd, "ZZAZAH", "ZZASPO", "ZZATYP"},
    };
    zibpgf& tabs = body().pages();
    for (const PanelPage& page : pages) {
        auto panel = std::make_unique<TextPanel>(page.kind, page.zah, page.spo, page.typ);
        panel->load_texty(*oApp.database);
        if (page.kind == cntcfgtextydd)
            panel->load_typy(*oApp.database);
        panel->place(tabs.page(page.caption), '_' + QString(page.zah).left(3));
        panels_.push_back(std::move(panel));
    }
}

bool cfg_texty::validace()
{
    std::vector<TextPanel*> panels;
    for (const auto& panel : panels_)
        panels.push_back(panel.get());
    return savePanels(*this, panels);
}

QString invoiceFamily(int nTypFakt)
{
    switch (nTypFakt) {
    case 2:
        return "ZAL";
    case 3:
        return "ZAH";
    case 4:
        return "ZZA";
    default:
        return "FAK";
    }
}

Dlg_Fakx::Dlg_Fakx(const QString& name, const QString& cTitulek, int nTypFakt, const QString& cTypDD)
    : dlgconf(name, cTitulek)
{
    const QString family = invoiceFamily(nTypFakt);
    panel_ =
        std::make_unique<TextPanel>(TextPanel::Kind::cntcfgtextydd, family + "ZAH", family + "SPO", family + "TYP");
    panel_->load_texty(*oApp.database);
    panel_->load_typy(*oApp.database);
    for (const auto& [code, description] : panel_->kinds) {
        if (code.trimmed() == cTypDD.trimmed())
            panel_->kindChosen = code;
    }
    panel_->place(body());
}

bool Dlg_Fakx::validace()
{
    return savePanels(*this, {panel_.get()});
}

} // namespace zepir::sibling
