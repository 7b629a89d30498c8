#include "framework/selection/criteria_rows.h"

#include "platform/widgets/button.h"
#include "platform/widgets/choice.h"
#include "platform/widgets/form.h"
#include "platform/widgets/text_box.h"

#include <QComboBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace zepir {
namespace {

constexpr int kFieldChars = 36;
constexpr int kRelationChars = 14;
constexpr int kValueChars = 24;
constexpr int kShownRelations = 15;
constexpr int kShownFields = 12;

/// The type whose value box stands for a type letter; the others share the text box.
QChar boxOf(QChar type)
{
    return QStringLiteral("NIDTL").contains(type) ? (type == 'I' ? QChar('N') : type) : QChar('C');
}

} // namespace

cntradekvyb::cntradekvyb(Form& form, cntparams& owner, int number)
    : Panel(form, nullptr, Flow::Across), owner_(owner), cisradku_(number)
{
    const auto offered = [this] {
        std::vector<Choice> items;
        for (const Record& field : owner_.fields().allRows().orderedBy("popis")) {
            if (field.get<bool>("sel") || field.get<QString>("jmeno") == field_)
                items.emplace_back(field.get<QString>("jmeno"),
                                   field.get<QString>("popis") + '\t' + field.get<QString>("tbcomment"));
        }
        return items;
    };
    cmbField_ = &combo({}, Binding(field_), Choices(offered)).lzeprazdne().chars(kFieldChars);
    cmbField_->hint("Pole použité pro výběrovou podmínku").onChange([this] {
        chooseField(field_);
        txtValue_[shownType_]->focus();
    });
    cmbField_->comboBox()->setMaxVisibleItems(kShownFields);

    const auto relations = [this] {
        std::vector<Choice> items;
        for (const Relation& relation : relationsOf(listedType_))
            items.emplace_back(relation.code, relation.text);
        return items;
    };
    cmbVztah_ = &combo({}, Binding(relation_), Choices(relations)).lzeprazdne().chars(kRelationChars);
    cmbVztah_->hint("Vztah mezi polem a hodnotou").onChange([this] { relationChosen(); });
    cmbVztah_->comboBox()->setMaxVisibleItems(kShownRelations);

    const auto box = [this](QChar type, Binding binding) {
        zibtxt& value = field({}, std::move(binding)).chars(kValueChars);
        value.tip("Hodnota použitá pro výběrové kritérium")
            .visibleIf([this, type] { return shownType_ == type; })
            .readOnlyIf([this] { return readOnlyValue_; });
        txtValue_[type] = &value;
    };
    box('C', Binding(text_));
    box('N', Binding(number_));
    box('D', Binding(date_));
    box('T', Binding(moment_));
    box('L', Binding(logical_));
    txtValue_['L']->mask("!").rule([this] { return logical_.isEmpty() || logical_ == "Y" || logical_ == "N"; },
                                   "Zadejte Y nebo N.");

    cmdMinus_ = &button("-", [this] { owner_.del_row(cisradku_); });
    cmdMinus_->hint("Zrušení řádku s podmínkou");
    cmdPlus_ = &button("+", [this] {
        if (cntradekvyb* added = owner_.add_row(cisradku_ + 1))
            added->focusField();
    });
    cmdPlus_->hint("Přidat podmínku přimo sem");
    cmdVazba_ = &button("a zároveň", [this] { toggleLink(); });
    cmdVazba_->hint("Spojovací podmínka mezi výběrovými kritérii");
    cmdVazba_->pushButton()->setCheckable(true);
    cmdVazba_->pushButton()->setFlat(true);
    setNumber(number);
    val_reinit('C');
}

void cntradekvyb::setNumber(int number)
{
    cisradku_ = number;
    setObjectName(name("row"));
    cmbField_->named(name("cmbField"));
    cmbVztah_->named(name("cmbVztah"));
    for (const auto& [type, box] : txtValue_)
        box->named(name("txtValue"));
    cmdMinus_->named(name("cmdMinus"));
    cmdPlus_->named(name("cmdPlus"));
    cmdVazba_->named(name("cmdVazba"));
}

void cntradekvyb::chooseField(const QString& jmeno)
{
    field_ = jmeno;
    const std::optional<Record> chosen = owner_.fields().allRows().matching("jmeno", jmeno).first();
    db_polozka_ = chosen ? chosen->get<QString>("table") + '.' + chosen->get<QString>("field") : QString();
    db_table_ = chosen ? chosen->get<QString>("table") : QString();
    const QString type = chosen ? chosen->get<QString>("field_type") : QString();
    db_field_type_ = type.isEmpty() ? QChar() : type.front();
    if (chosen && db_field_type_ == 'N')
        txtValue_['N']->mask(chosen->get<QString>("inputmask"));
    fld_changed();
}

void cntradekvyb::fld_changed()
{
    rel_reload(db_field_type_);
    val_reinit(db_field_type_);
    form().refresh();
}

void cntradekvyb::rel_reload(QChar type)
{
    cdattyp_ = QStringLiteral("INCDTL").contains(type) && !type.isNull() ? type : QChar();
    listedType_ = type;
    const std::vector<Relation>& offered = relationsOf(type);
    relation_ = offered.empty() ? QString() : offered.front().code;
    // A memo's relations have no type of their own for the value box.
    if (type == 'M')
        relation_ = offered.front().code;
}

void cntradekvyb::val_reinit(QChar type)
{
    readOnlyValue_ = false;
    shownType_ = boxOf(type);
    text_.clear();
    number_ = {};
    date_ = {};
    moment_ = {};
    logical_.clear();
}

void cntradekvyb::relationChosen()
{
    if (takesValue(relation_)) {
        if (readOnlyValue_ || cdattyp_ != shownType_ || cdattyp_ == 'I' || cdattyp_.isNull())
            val_reinit(cdattyp_.isNull() ? db_field_type_ : cdattyp_);
    } else {
        val_reinit(db_field_type_);
        readOnlyValue_ = true;
    }
    form().refresh();
    txtValue_[shownType_]->focus();
}

void cntradekvyb::chooseRelation(const QString& code)
{
    const std::vector<Relation>& offered = relationsOf(db_field_type_);
    const bool known = std::ranges::any_of(offered, [&](const Relation& each) { return each.code == code; });
    relation_ = known ? code : QString();
}

void cntradekvyb::setValue(QChar type, const Value& value)
{
    switch (boxOf(type).unicode()) {
    case 'N':
        number_ = as<Decimal>(value);
        break;
    case 'D':
        date_ = as<QDate>(value);
        break;
    case 'T':
        moment_ = as<DateTime>(value);
        break;
    case 'L':
        logical_ = as<bool>(value) ? "Y" : "N";
        break;
    default:
        text_ = as<QString>(value);
    }
    form().refresh();
}

void cntradekvyb::toggleLink()
{
    vazba_changed(link_ != Link::Sunken);
    if (cntradekvyb* next = owner_.dej_row(cisradku_ + 1))
        next->focusField();
}

void cntradekvyb::vazba_changed(bool plOR)
{
    link_ = plOR ? Link::Sunken : Link::Raised;
    QPushButton* look = cmdVazba_->pushButton();
    look->setFlat(false);
    look->setChecked(plOR);
    cmdVazba_->text(plOR ? "anebo" : "a zároveň");
}

std::optional<Param> cntradekvyb::param() const
{
    if (db_polozka_.isEmpty() || relation_.isEmpty() || relationsOf(db_field_type_).empty())
        return std::nullopt;
    Value value;
    switch (db_field_type_.unicode()) {
    case 'N':
    case 'I':
        value = number_;
        break;
    case 'D':
        value = date_;
        break;
    case 'T':
        value = moment_;
        break;
    case 'L':
        value = logical_ == "Y";
        break;
    default:
        value = text_;
    }
    if (!takesValue(relation_))
        value = emptyValueOf(db_field_type_);
    return Param{.table = db_table_,
                 .field = db_polozka_,
                 .vztah = relation_,
                 .typ = db_field_type_,
                 .orNext = link_ == Link::Sunken,
                 .value = Param::storedValue(db_field_type_, value)};
}

void cntradekvyb::focusField()
{
    cmbField_->focus();
}

cntparams::cntparams(Form& form, QWidget* parent, Cursor& fields)
    : QScrollArea(parent), form_(form), fields_(fields), client_(new QWidget)
{
    setObjectName("cntparams");
    setWidgetResizable(true);
    setFrameShape(QFrame::NoFrame);
    auto* layout = new QVBoxLayout(client_);
    layout->addStretch(1);
    setWidget(client_);
}

cntradekvyb* cntparams::add_row(int number)
{
    number = std::clamp(number, 1, rowCount() + 1);
    auto* row = new cntradekvyb(form_, *this, number);
    rows_.insert(rows_.begin() + (number - 1), row);
    place();
    row->show();
    form_.refresh();
    return row;
}

void cntparams::del_row(int number)
{
    if (number < 1 || number > rowCount())
        return;
    const int count = rowCount();
    const int focused = number == 1 ? 1 : number < count ? number : number - 1;
    cntradekvyb* removed = rows_[size_t(number - 1)];
    rows_.erase(rows_.begin() + (number - 1));
    removed->hide();
    removed->deleteLater();
    place();
    if (cntradekvyb* row = dej_row(focused))
        row->focusField();
}

void cntparams::del_all_rows()
{
    while (rowCount() > 0)
        del_row(rowCount());
}

cntradekvyb* cntparams::dej_row(int number) const
{
    return number >= 1 && number <= rowCount() ? rows_[size_t(number - 1)] : nullptr;
}

void cntparams::place()
{
    auto* layout = static_cast<QVBoxLayout*>(client_->layout());
    // The rows stand half a row's height apart.
    if (!rows_.empty())
        layout->setSpacing(rows_.front()->sizeHint().height() / 2);
    for (size_t index = 0; index < rows_.size(); ++index) {
        layout->removeWidget(rows_[index]);
        layout->insertWidget(int(index), rows_[index]);
        rows_[index]->setNumber(int(index) + 1);
    }
}

std::vector<Param> cntparams::dej_params() const
{
    std::vector<Param> params;
    for (const cntradekvyb* row : rows_) {
        if (std::optional<Param> param = row->param())
            params.push_back(*param);
    }
    return params;
}

void cntparams::criteria_restore(const std::vector<Param>& profile)
{
    del_all_rows();
    if (profile.empty()) {
        add_row(1);
        return;
    }
    for (size_t index = 0; index < profile.size(); ++index) {
        const Param& stored = profile[index];
        cntradekvyb* row = add_row(int(index) + 1);
        const std::optional<Record> field = fields_.allRows().matching("jmeno", stored.field.trimmed()).first();
        if (!field || !field->get<bool>("sel"))
            continue;
        // The field's own type decides; a criterion stored with another comes back empty.
        if (field->get<QString>("field_type") != QString(stored.typ))
            continue;
        row->chooseField(field->get<QString>("jmeno"));
        row->chooseRelation(stored.vztah.trimmed());
        row->setValue(stored.typ, stored.value);
        if (stored.orNext)
            row->vazba_changed(true);
    }
    if (cntradekvyb* first = dej_row(1); first && !first->db_polozka().isEmpty())
        first->focusField();
}

} // namespace zepir
