#pragma once

#include "framework/selection/criteria.h"
#include "platform/table/cursor.h"
#include "platform/widgets/panel.h"

#include <QScrollArea>

namespace zepir {

class cntparams;

/// One criteria row: a field, a relation, a value of the field's type, and the link to the next row.
class cntradekvyb : public Panel {
public:
    cntradekvyb(Form& form, cntparams& owner, int number);

    int cisradku() const { return cisradku_; }
    void setNumber(int number);

    /// Takes the field `jmeno` of the field list, as a choice in the field box does.
    void chooseField(const QString& jmeno);
    void fld_changed();
    void rel_reload(QChar type);
    void val_reinit(QChar type);
    void vazba_changed(bool plOR);
    void chooseRelation(const QString& code);
    void setValue(QChar type, const Value& value);

    /// "TABLE.FIELD", empty before a choice.
    const QString& db_polozka() const { return db_polozka_; }
    QChar db_field_type() const { return db_field_type_; }
    /// Nothing without a field and a relation.
    std::optional<Param> param() const;
    void focusField();

private:
    void relationChosen();
    void toggleLink();
    QString name(const char* member) const { return member + QString::number(cisradku_); }

    cntparams& owner_;
    int cisradku_;
    zibcmb* cmbField_;
    zibcmb* cmbVztah_;
    std::map<QChar, zibtxt*> txtValue_;
    zibcmd* cmdVazba_;
    zibcmd* cmdMinus_;
    zibcmd* cmdPlus_;

    QString field_;
    QString db_polozka_;
    QString db_table_;
    QChar db_field_type_;
    QString relation_;
    QChar cdattyp_;
    QChar listedType_; ///< that of the relations listed, which a memo has though `cdattyp_` is empty for it
    QChar shownType_ = 'C';
    bool readOnlyValue_ = false;
    enum class Link { Plain, Raised, Sunken } link_ = Link::Plain;

    QString text_;
    Decimal number_;
    QDate date_;
    DateTime moment_;
    QString logical_;
};

/// The criteria rows of the search form, one under another, over its field list `_w_fields`.
class cntparams : public QScrollArea {
public:
    cntparams(Form& form, QWidget* parent, Cursor& fields);

    Cursor& fields() const { return fields_; }
    cntradekvyb* add_row(int number);
    void del_row(int number);
    void del_all_rows();
    /// Null when there is none.
    cntradekvyb* dej_row(int number) const;
    int rowCount() const { return int(rows_.size()); }
    /// `_w_params`: the rows that have a field and a relation, in their order.
    std::vector<Param> dej_params() const;
    /// Rebuilds the rows from stored criteria; one whose field is not offered, or whose stored type is not the
    /// field's own, comes back empty.
    void criteria_restore(const std::vector<Param>& profile);

private:
    void place();

    Form& form_;
    Cursor& fields_;
    QWidget* client_;
    std::vector<cntradekvyb*> rows_;
};

} // namespace zepir
