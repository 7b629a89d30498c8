#include "sibling/accounting/cmbdd.h"

#include "framework/context/aplikace.h"
#include "framework/context/msg.h"
#include "framework/context/setting.h"
#include "framework/context/sezeni.h"
#include "platform/table/data_session.h"
#include "platform/widgets/choice.h"
#include "platform/widgets/field_binding.h"
#include "platform/widgets/panel.h"
#include "platform/widgets/text_box.h"
#include "sibling/accounting/pick_forms.h"
#include "sibling/core/appkody.h"
#include "sibling/core/settings.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>

namespace zepir::sibling {
namespace {

constexpr char kTitle[] = "Dokladová řada";

Value rightOf(const QString& name)
{
    const SettingKey* key = SettingList::of(Level::Rights).find(name);
    return key ? key->value() : Value();
}

void refused(const QString& series)
{
    msg::vystraha("Vaše přístupová práva nepovolují používat Druh dokladu " + series.trimmed() + ".", kTitle);
}

/// Catches the keys of the box that pick from the list.
class PickKeys : public QObject {
public:
    PickKeys(QObject* parent, std::function<void()> pick) : QObject(parent), pick_(std::move(pick)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress) {
            const QString typed = static_cast<QKeyEvent*>(event)->text();
            if (typed == "+" || typed == "-" || typed == "*" || typed == "/") {
                pick_();
                return true;
            }
            // A blank is no part of a series: it shows the document's own and opens the list.
            if (typed == " ") {
                auto* combo = qobject_cast<QComboBox*>(parent());
                if (!combo && parent())
                    combo = qobject_cast<QComboBox*>(parent()->parent());
                if (combo) {
                    if (Control* control = Control::of(combo))
                        control->refresh();
                    combo->showPopup();
                }
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> pick_;
};

} // namespace

SeriesRules::SeriesRules(const Database& firm, const QString& agenda) : lcAgenda(agenda), firm_(firm) {}

bool SeriesRules::allBranches() const
{
    return llcentrala && nepobocky_;
}

QStringList SeriesRules::druhy() const
{
    if (lcAgenda.trimmed().isEmpty())
        return {};
    const Value list = rightOf(cDruh());
    const QString text = std::holds_alternative<QString>(list) ? std::get<QString>(list) : QString();
    // Split by hand: the list is read at every display of the box, and a pattern would be compiled each time.
    QStringList codes;
    qsizetype begin = 0;
    for (qsizetype at = 0; at <= text.size(); ++at) {
        if (at < text.size() && !lcDelimiters.contains(text[at]))
            continue;
        if (at > begin)
            codes << text.mid(begin, at - begin);
        begin = at + 1;
    }
    return codes;
}

int SeriesRules::mode() const
{
    if (lcAgenda.trimmed().isEmpty())
        return 0;
    const Value mode = rightOf(nDruh());
    return std::holds_alternative<Decimal>(mode) ? std::get<Decimal>(mode).toInt() : 0;
}

bool SeriesRules::EmptyDruhy() const
{
    return druhy().isEmpty();
}

QString SeriesRules::DejDruhy() const
{
    const QStringList codes = druhy();
    if (codes.isEmpty())
        return "''";
    QStringList quoted;
    for (const QString& code : codes)
        quoted << "'" + code + "'";
    return quoted.join(", ");
}

Expr SeriesRules::condition(bool lFiltrDD, bool adding) const
{
    // Values stand in the tree as values: nothing typed or listed becomes part of a query's text.
    std::vector<Expr> parts;
    if (!allBranches())
        parts.push_back(Expr::field("pobocka") == Expr::constant(lncispobo));
    if (!lcfiltrdd.trimmed().isEmpty())
        parts.push_back(!Expr::call(Fn::Empty, {Expr::field("skupina")}) &&
                        Expr::call(Fn::At, {Expr::call(Fn::AllTrim, {Expr::field("skupina")}),
                                            Expr::constant(lcfiltrdd.trimmed())}) > 0);
    if (!lcKind.trimmed().isEmpty())
        parts.push_back(Expr::call(Fn::Empty, {Expr::field("agenda")}) ||
                        Expr::call(Fn::AllTrim, {Expr::field("agenda")}) == Expr::constant(lcKind.trimmed()));
    const QStringList codes = druhy();
    const int rightsMode = mode();
    if (lFiltrDD && !lcAgenda.trimmed().isEmpty() && !codes.isEmpty() &&
        (rightsMode == 2 || (rightsMode == 3 && adding))) {
        std::vector<Value> values(codes.begin(), codes.end());
        parts.push_back(inList(Expr::call(Fn::AllTrim, {Expr::field("druh")}), values));
    }
    Expr all = Expr::constant(true);
    for (std::size_t i = 0; i < parts.size(); ++i)
        all = i == 0 ? parts[i] : all && parts[i];
    return all;
}

std::vector<SeriesRow> SeriesRules::create_data(bool lFiltrDD, bool adding)
{
    const Decimal branch = fconfig.nZibPobocka();
    llcentrala = branch.isZero();
    lncispobo = llcentrala ? 0 : branch.toInt();
    nepobocky_ = fconfig.lZib_nepobocky();
    DataSession session;
    Cursor& rows = session.open(firm_, "CISDOKL");
    (void)rows.setFilter(condition(lFiltrDD, adding));
    std::vector<SeriesRow> list;
    for (const Record& row : rows.rows()) {
        if (offered && !offered(row.get<QString>("druh").trimmed()))
            continue;
        list.push_back({row.get<QString>("druh"), row.get<QString>("nazev"), row.get<QString>("md"),
                        row.get<QString>("d"), row.get<QString>("sloupec"), row.get<QString>("radek"),
                        row.get<QString>("ex2"), row.get<int>("pobocka")});
    }
    std::stable_sort(list.begin(), list.end(), [this](const SeriesRow& a, const SeriesRow& b) {
        return a.druh != b.druh ? a.druh < b.druh : allBranches() && a.pobocka < b.pobocka;
    });
    return list;
}

const std::vector<SeriesRow>& SeriesRules::listed(bool lFiltrDD, bool adding)
{
    if (!series_)
        series_.emplace(firm_.cursor("CISDOKL"));
    const ListKey key{.lFiltrDD = lFiltrDD,
                      .adding = adding,
                      .nepobocky = fconfig.lZib_nepobocky(),
                      .branch = fconfig.nZibPobocka(),
                      .filter = lcfiltrdd,
                      .kind = lcKind,
                      .agenda = lcAgenda,
                      .codes = druhy(),
                      .mode = mode(),
                      .revision = series_->revision(),
                      .offeredAt = offeredChanges ? offeredChanges() : 0,
                      .dataVersion = firm_.dataVersion()};
    if (key != listedAt_) {
        listed_ = create_data(lFiltrDD, adding);
        listedAt_ = key;
    }
    return listed_;
}

bool SeriesRules::groupTest(const QString& series) const
{
    DataSession session;
    Cursor& rows = session.open(firm_, "CISDOKL");
    for (const Record& row : rows.matching("druh", series.trimmed())) {
        return passesGroupFilter(row.get<QString>("skupina"), lcfiltrdd, false);
    }
    // A series that is not there passes, so that the user can still correct it.
    return true;
}

bool SeriesRules::lPravoDD(const QString& series, bool strict) const
{
    if (series.trimmed().isEmpty() || lcAgenda.trimmed().isEmpty())
        return true;
    const QStringList codes = druhy();
    const int rightsMode = mode();
    if (codes.isEmpty() || rightsMode == 1)
        return groupTest(series);
    if (strict)
        return codes.contains(series.trimmed());
    if (rightsMode == 3)
        return groupTest(series);
    if (rightsMode == 2)
        return codes.contains(series.trimmed());
    return true;
}

QString SeriesRules::dejPrvniDruh(const std::optional<Expr>& condition) const
{
    const QStringList codes = druhy();
    const int rightsMode = mode();
    DataSession session;
    Cursor& rows = session.open(firm_, "CISDOKL");
    if (!codes.isEmpty() && (rightsMode == 2 || rightsMode == 3)) {
        if (!condition)
            return codes.front();
        (void)rows.setFilter(*condition);
        for (const Record& row : rows.matching("druh", codes.front()))
            return row.get<QString>("druh");
        for (const Record& row : rows.rows()) {
            if (codes.contains(row.get<QString>("druh").trimmed()))
                return row.get<QString>("druh");
        }
    }
    if (codes.isEmpty() || rightsMode == 1 || rightsMode == 3) {
        const std::vector<SeriesRow> list = const_cast<SeriesRules*>(this)->create_data(false, false);
        if (!condition)
            return list.empty() ? QString() : list.front().druh;
        (void)rows.setFilter(*condition);
        for (const SeriesRow& row : list) {
            if (rows.matching("druh", row.druh).count() > 0)
                return row.druh;
        }
    }
    return {};
}

bool SeriesRules::exists(const QString& series, bool* ofFirm) const
{
    DataSession session;
    Cursor& rows = session.open(firm_, "CISDOKL");
    for (const Record& row : rows.rows()) {
        if (row.get<QString>("druh").trimmed().compare(series.trimmed(), Qt::CaseInsensitive) != 0)
            continue;
        if (ofFirm) {
            const int branch = row.get<int>("pobocka");
            *ofFirm = llcentrala ? (nepobocky_ || branch == lncispobo) : branch == lncispobo;
        }
        return true;
    }
    return false;
}

cmbdd::cmbdd(Panel& panel, const QString& caption, Cursor& document, const QString& lcddfld, zibtxt* number,
             std::function<bool()> adding, const QString& lcAgenda)
    : rules(document.database(), lcAgenda), document_(document), field_(lcddfld), number_(number),
      adding_(std::move(adding))
{
    combo_ = &panel
                  .combo(caption, Binding(document, lcddfld), Choices([this] {
                             // The drop-down shows what the rights list allows.
                             std::vector<Choice> items;
                             for (const SeriesRow& row : rules.listed(true, adding_ && adding_())) {
                                 QString text = row.druh + '\t' + row.nazev;
                                 if (rules.allBranches())
                                     text += '\t' + QString::number(row.pobocka).rightJustified(2, '0');
                                 text += fconfig.lZibDanEvid() ? '\t' + row.sloupec + '\t' + row.radek
                                                               : '\t' + row.md + '\t' + row.d;
                                 items.emplace_back(Value(row.druh), text);
                             }
                             return items;
                         }))
                  .editable()
                  .named("cmbDruh")
                  .hint("Druh dokladu")
                  .picker([this] { pickFromList(); }, "Výběr z číselných řad dokladů")
                  .aplValid([this]() -> Verdict { return Verdict(aplvalid()); });
    if (QLineEdit* line = combo_->comboBox()->lineEdit())
        line->setMaxLength(3);
    combo_->comboBox()->setMaxVisibleItems(14);
    combo_->comboBox()->installEventFilter(new PickKeys(combo_->comboBox(), [this] { pickFromList(); }));
    if (QLineEdit* line = combo_->comboBox()->lineEdit())
        line->installEventFilter(new PickKeys(line, [this] { pickFromList(); }));
}

QString cmbdd::value() const
{
    return toDisplay(combo_->value()).trimmed();
}

void cmbdd::setValue(const QString& series)
{
    combo_->setValue(Value(series));
}

void cmbdd::writeSeries(const QString& series)
{
    if (!document_.eof())
        document_.set(field_, series);
}

void cmbdd::fetchNumber()
{
    // Without a series there is no number to propose: a document may be begun without one.
    if (!number_ || !adding_ || !adding_() || value().trimmed().isEmpty())
        return;
    const auto* kody = dynamic_cast<const appkody*>(oApp.oAppKody.get());
    if (!kody)
        return;
    // The number proposed is one that no document of the series holds yet, also one typed by hand.
    proposal = kody->DejDoklad(value(), lcKlicTrideni, false, lcfiltr, document_.definition().name);
    number_->setValue(Value(proposal));
}

bool cmbdd::aplvalid()
{
    QString series = value();
    // A box left empty as it was has nothing to check: a document may be begun without its series.
    if (series.isEmpty() && !combo_->isChanged())
        return true;
    if (!rules.lPravoDD(series)) {
        refused(series);
        const QString stored = document_.eof() ? QString() : toDisplay(document_.oldValue(field_)).trimmed();
        if (rules.lPravoDD(stored))
            series = stored;
        else
            series = rules.dejPrvniDruh();
        setValue(series);
        writeSeries(series);
    }
    bool ofFirm = false;
    const bool found = rules.exists(series, &ofFirm);
    if (found && !ofFirm)
        series.clear();
    setValue(series);
    writeSeries(series);
    const bool valid = found && ofFirm;
    if (valid && (combo_->isChanged() || (number_ && toDisplay(number_->value()).trimmed().isEmpty())))
        fetchNumber();
    return valid;
}

void cmbdd::pickFromList()
{
    // Through the session with the transfer object, so that the fast lookup may stand in for the list.
    prenosy oPrenosy;
    oPrenosy.row = {{"cDejSkupina", rules.lcfiltrdd},
                    {"cDejDruh", value()},
                    {"nDejPobocka", rules.allBranches() ? -99 : rules.lncispobo},
                    {"cZapisDruh", QString()},
                    {"cZapisMd", QString()},
                    {"cZapisD", QString()},
                    {"lBlokujPedal", false}};
    oApp.oSession->spustform("CisDokl", &oPrenosy);
    if (oPrenosy.lRet) {
        const QString picked = transferText(oPrenosy, "cZapisDruh").trimmed();
        if (rules.lPravoDD(picked)) {
            setValue(picked);
            writeSeries(picked);
        } else {
            refused(picked);
        }
    }
    fetchNumber();
}

} // namespace zepir::sibling
