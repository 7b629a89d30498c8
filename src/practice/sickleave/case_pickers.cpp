#include "practice/sickleave/case_pickers.h"

#include "framework/context/aplikace.h"
#include "framework/context/msg.h"
#include "practice/sickleave/rules.h"

#include <QApplication>
#include <QListWidget>
#include <QPainter>
#include <QStyledItemDelegate>

#include <numeric>

namespace zepir {

namespace {

/// The widths of a picker's columns at the list's font: they are given for the windows' base font of 8 points.
int scaled(int width, const QFont& font)
{
    return qRound(width * std::max(font.pointSizeF(), 8.0) / 8.0);
}

/// Draws a picker's line, its columns parted by tabs, as columns of fixed widths, with lines between them if asked.
class ColumnsDelegate : public QStyledItemDelegate {
public:
    ColumnsDelegate(const std::array<int, 4>& widths, bool lines, QObject* parent)
        : QStyledItemDelegate(parent), widths_(widths), lines_(lines)
    {
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QStyleOptionViewItem item(option);
        initStyleOption(&item, index);
        const QStringList cells = item.text.split(u'\t');
        item.text.clear();
        QStyle* style = item.widget ? item.widget->style() : QApplication::style();
        style->drawControl(QStyle::CE_ItemViewItem, &item, painter, item.widget);
        const bool selected = (option.state & QStyle::State_Selected) != 0;
        painter->save();
        int left = option.rect.left();
        for (std::size_t at = 0; at < widths_.size(); ++at) {
            const QRect cell(left, option.rect.top(), scaled(widths_[at], option.font), option.rect.height());
            painter->setPen(option.palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
            if (qsizetype(at) < cells.size())
                painter->drawText(
                    cell.adjusted(3, 0, -3, 0), int(Qt::AlignVCenter | Qt::AlignLeft),
                    option.fontMetrics.elidedText(cells[qsizetype(at)], Qt::ElideRight, cell.width() - 6));
            left += cell.width();
            if (lines_ && at + 1 < widths_.size()) {
                painter->setPen(option.palette.color(QPalette::Mid));
                painter->drawLine(left - 1, cell.top(), left - 1, cell.bottom());
            }
        }
        painter->restore();
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        size.setWidth(scaled(std::accumulate(widths_.begin(), widths_.end(), 0), option.font));
        return size;
    }

private:
    std::array<int, 4> widths_;
    bool lines_;
};

QString pubText(const char* name)
{
    const std::optional<Value> value = oApp.oPub.find(name);
    return value ? toDisplay(*value) : QString();
}

} // namespace

CasePicker::CasePicker(const QString& name, const QString& title, const Texts& texts)
    : dlgwiz(name, title), texts_(texts)
{
    setHelpContextId(514000);
    Panel& patient = texts.heading ? body().group(texts.heading).row(texts.birthNumber) : body().row(texts.birthNumber);
    patient.display("", lcRod_cis).named("txtRod_cis");
    patient.display(texts.name, lcJmeno).named("txtJmeno").chars(30);
    body().textOf(above_).named("lblText");
    ziblst& list = body()
                       .list("", chosen_, [this] { return lines(); })
                       .named("lstPripady")
                       .lines(8)
                       .aplValid([this] {
                           if (chosen_ > 0)
                               return Verdict(true);
                           msg::vystraha(texts_.nothingChosen, texts_.warningTitle);
                           return Verdict::stay();
                       })
                       .onDoubleClick([this] { cmdOk.click(); });
    QListWidget* lines = list.listWidget();
    lines->setItemDelegate(new ColumnsDelegate(texts.columnWidths, texts.columnLines, lines));
    const int width = std::accumulate(texts.columnWidths.begin(), texts.columnWidths.end(), 0);
    lines->setMinimumWidth(scaled(width, lines->font()) + 2 * lines->frameWidth() +
                           lines->style()->pixelMetric(QStyle::PM_ScrollBarExtent));
}

QStringList CasePicker::lines() const
{
    QStringList shown;
    for (const PickerRow& row : rows)
        shown << QStringList(row.begin(), row.end()).join(u'\t');
    return shown;
}

void CasePicker::preselect(const QString& preselected)
{
    chosen_ = 0;
    if (preselected.isEmpty())
        return;
    for (std::size_t at = 0; at < rows.size(); ++at)
        if (rows[at][0] == preselected) {
            chosen_ = int(at) + 1;
            break;
        }
}

QString CasePicker::chosenValue() const
{
    return chosen_ > 0 && chosen_ <= int(rows.size()) ? rows[std::size_t(chosen_ - 1)][0] : QString();
}

bool CasePicker::accept()
{
    // Enter and a double click are held too: a list that is left is not checked here, so this is the one gate, and a
    // confirmed choice of no row would leave the caller nothing to take over or to report on.
    if (chosen_ < 1 || chosen_ > int(rows.size())) {
        msg::vystraha(texts_.nothingChosen, texts_.warningTitle);
        return false;
    }
    lnIndex = chosen_;
    return true;
}

dlg_vyberprip::dlg_vyberprip(bool careNeed)
    : CasePicker(careNeed ? "dlg_vyberpripnp" : "dlg_vyberprip",
                 careNeed ? "Převzetí rozhodnutí RPOP/RPDP" : "Převzetí případu DPN",
                 {"Rodné číslo",
                  "Pacient",
                  "Musíte vybrat nějaký evidovaný neukončený případ!",
                  "Převzetí případu DPN",
                  true,
                  {115, 185, 185, 45}})
{
    above_ = careNeed ? "Vyberte číslo rozhodnutí:" : "Vyberte případ dočasné pracovní neschopnosti:";
}

bool dlg_vyberprip::accept()
{
    if (!CasePicker::accept())
        return false;
    lcPripad = chosenValue();
    return true;
}

dlg_vyberhpn::dlg_vyberhpn()
    : CasePicker("dlg_vyberhpn", "Výběr RDPN",
                 {"Rod.číslo",
                  "Jméno",
                  "Musíte vybrat nějakou existující otevřenou neschopenku!",
                  "Výběr HPN",
                  false,
                  {80, 90, 90, 40},
                  "Pacient:"})
{
}

void dlg_vyberhpn::aboutToShow()
{
    above_ = lcText;
    preselect(lcUcet);
}

bool dlg_vyberhpn::accept()
{
    if (!CasePicker::accept())
        return false;
    lcUcet = chosenValue();
    return true;
}

dlg_infoprip::dlg_infoprip(bool careNeed)
    : dlgwiz(careNeed ? "dlg_infopripnp" : "dlg_infoprip",
             careNeed ? "Informace o rozhodnutí NP" : "Informace o případu DPN"),
      lcTitulek(careNeed ? "Informace o rozhodnutí NP" : "Informace o případu DPN"), careNeed_(careNeed)
{
    setHelpContextId(514000);
    Panel& form = body();
    form.display("Číslo rozhodnutí:", number_).named("txtCisRozhodnuti").chars(20);
    if (!careNeed) {
        form.display("Název PZS:", pzs_).named("txtNazevPzs").wide();
        form.display("Jméno lékaře:", doctor_).named("txtJmenoLekare").wide();
        form.display("IČPE:", icpe_).named("txtIcpe");
    }
    form.display("Rodné číslo:", birthNumber_).named("txtRodneCislo");
    form.display("Příjmení a jméno:", name_).named("txtJmeno").wide();
    if (!careNeed) {
        form.display("Datum vystavení:", issued_).named("txtDatVystaveni");
        form.display("Datum potvrzení:", confirmed_).named("txtDatPotvrzeni");
        form.display("Datum ukončení:", ended_).named("txtDatUkonceni");
        form.display("Stav případu:", state_).named("txtStavPripadu");
    }
    form.text(careNeed ? "Přejete si převzít toto rozhodnutí?" : "Přejete si převzít tento případ DPN ?");
    cmdOk.text("\\<ANO");
    cmdZrus.text("\\<NE");
}

void dlg_infoprip::aboutToShow()
{
    setWindowTitle(lcTitulek);
    number_ = pubText("lcCisRozhodnuti");
    birthNumber_ = pubText("lcRodneCislo");
    name_ = pubText("lcPrijmeni").trimmed() + u' ' + pubText("lcJmeno").trimmed();
    if (careNeed_)
        return;
    pzs_ = pubText("lcNazevPzs");
    doctor_ = pubText("lcJmenoLekare");
    icpe_ = pubText("lcIcpe");
    issued_ = pubText("ldDatVystaveni");
    confirmed_ = pubText("ldDatPotvrzeni");
    ended_ = pubText("ldDatUkonceni");
    state_ = pubText("lcStavPripadu");
}

dlg_prevzit::dlg_prevzit(bool careNeed)
    : dlgwiz(careNeed ? "dlg_prevzitnp" : "dlg_prevzit", careNeed ? "Převzetí RPOP/RPDP" : "Převzetí případu DPN"),
      careNeed_(careNeed)
{
    setHelpContextId(514000);
    Panel& form = body();
    form.text(careNeed ? "Rozhodnutí o potřebě ošetřování/péče/dlouhodobé péče převezmu:"
                       : "Případ dočasné pracovní neschopnosti převezmu:");
    form.radio("", way_,
               careNeed ? Choices{"výběrem ze seznamu \\<neukončených rozhodnutí", "zadáním konkrétního \\<rozhodnutí"}
                        : Choices{"výběrem ze seznamu \\<cizích případů", "zadáním konkrétního \\<případu"})
        .named("opgPrevzit")
        .confirmsWith(cmdOk);
    form.field("Číslo rozhodnutí: *", number_)
        .named("txtCisRozhodnuti")
        .mask(careNeed ? "!9999999999999999!" : "!99999999999999999")
        .enabledIf([this] { return way_ == 2; });
    if (careNeed) {
        form.text("* v rámci elektronické komunikace je tvořeno 18 znaky");
        form.text("8 číslic odpovídá IČPE, 9 číslic pořadovému číslu, 1 písmeno druhu:");
        form.text("N - potřeba ošetřování/péče, L - potřeba dlouhodobé péče");
    } else {
        form.text("* v rámci elektronické komunikace je tvořeno z 18 číslic");
        form.text("(8 číslic odpovídá IČPE a 10 číslic pořadovému číslu neschopenky)");
        form.text("v rámci papírové komunikace je tvořeno písmenem a 6-7 číslicemi");
    }
}

void dlg_prevzit::aboutToShow()
{
    way_ = lnPrevzit;
    number_ = lcCisRozhodnuti;
}

bool dlg_prevzit::accept()
{
    const char* empty = careNeed_ ? "Číslo rozhodnutí nemůže být prázdné. Opište jej z rozhodnutí o potřebě "
                                    "ošetřování/péče/dlouhodobé péče."
                                  : "Číslo rozhodnutí nemůže být prázdné. Opište jej z průkazu práce neschopného "
                                    "pojištěnce.";
    const char* malformed = careNeed_ ? "Číslo rozhodnutí nemá předepsaný tvar. Opište jej z rozhodnutí o potřebě "
                                        "ošetřování/péče/dlouhodobé péče."
                                      : "Číslo rozhodnutí nemá předepsaný tvar. Opište jej z průkazu práce "
                                        "neschopného pojištěnce.";
    const QString title = careNeed_ ? "RPOP/RPDP" : "RDPN";
    if (way_ == 2 && number_.trimmed().isEmpty()) {
        msg::vystraha(empty, title);
        return false;
    }
    if (way_ == 2 && !hasDecisionForm(number_)) {
        msg::vystraha(malformed, title);
        return false;
    }
    lnPrevzit = way_;
    lcCisRozhodnuti = number_;
    return true;
}

dlg_pop::dlg_pop() : dlgwiz("dlg_pop", "Rozhodnutí o potřebě dlouhodobé péče.")
{
    setHelpContextId(514000);
    body().text("Vyberte typ rozhodnutí:");
    body().radio("", chosen_, {" RPOP", " RPDP"}).named("opgTypPop").confirmsWith(cmdOk);
    body().text("RPOP - Rozhodnutí o potřebě ošetřování/péče..");
    body().text("RPDP - Rozhodnutí o potřebě dlouhodobé péče.");
}

bool dlg_pop::accept()
{
    lnTypPop = chosen_;
    return true;
}

dlg_popstav::dlg_popstav() : dlgwiz("dlg_popstav", "Detail podání RPOP/RPDP")
{
    setHelpContextId(514000);
    body().text("Vyberte typ podání:");
    body()
        .radio("", chosen_,
               {"vznik potřeby ošetřování/péče/dlouhodobé péče", "potvrzení o trvání potřeby",
                "ukončení potřeby ošetřování/péče/dlouhodobé péče"})
        .named("opgTypPodani")
        .confirmsWith(cmdOk, 2)
        .optionEnabledIf(1, [this] { return !lcId_rpop1.isEmpty(); })
        .optionEnabledIf(2, [this] { return !lcId_ptnp.isEmpty(); })
        .optionEnabledIf(3, [this] { return !lcId_rpop2.isEmpty(); });
}

void dlg_popstav::aboutToShow()
{
    chosen_ = !lcId_rpop2.isEmpty() ? 3 : !lcId_ptnp.isEmpty() ? 2 : 1;
}

bool dlg_popstav::accept()
{
    lnTypPop = chosen_;
    return true;
}

dlg_hol::dlg_hol() : dlgwiz("dlg_hol", "Hlášení ošetřujícího lékaře")
{
    setHelpContextId(514000);
    body().text("Vyberte druh hlášení:");
    body()
        .radio("", chosen_, {"\\<Nemocenské", "\\<Dlouhodobé ošetřovné", "\\<Ošetřovné"})
        .named("opgTypHol")
        .confirmsWith(cmdOk);
}

bool dlg_hol::accept()
{
    lnTypHol = chosen_;
    return true;
}

} // namespace zepir
