#include "framework/selection/working_lists.h"

#include "framework/selection/criteria.h"
#include "framework/selection/fulltext.h"
#include "framework/ui/base/zibfrm.h"
#include "platform/core/mask.h"
#include "platform/table/declaration.h"

namespace zepir {
namespace {

constexpr int kLongestName = 10;
constexpr int kKeptOfAClash = 8;

const colvyber::Table* tableNamed(const colvyber& definition, const QString& name)
{
    for (const colvyber::Table& table : definition.latables()) {
        if (table.jmeno.compare(name, Qt::CaseInsensitive) == 0)
            return &table;
    }
    return nullptr;
}

/// The table's description, or its name.
QString descriptionOf(const colvyber::Table& table)
{
    const QString text = table.comment.section('<', 0, 0).trimmed();
    return text.isEmpty() ? table.jmeno : text;
}

QString firstOf(std::initializer_list<QString> texts)
{
    for (const QString& text : texts) {
        if (!text.trimmed().isEmpty())
            return text.trimmed();
    }
    return {};
}

std::vector<const colvyber::Table*> searchedTables(const colvyber& definition, const AgendaEnv& env)
{
    std::vector<const colvyber::Table*> tables;
    for (const QString& name : env.tables()) {
        if (const colvyber::Table* table = tableNamed(definition, name))
            tables.push_back(table);
    }
    return tables;
}

} // namespace

QString AgendaEnv::lcTablesNames() const
{
    return tables().join(',');
}

QStringList AgendaEnv::tables() const
{
    QStringList names{lcInitialAlias};
    if (lnParentPocetTab == 2)
        names << lcParentAktAlias;
    return names;
}

QStringList AgendaEnv::fullTextTables() const
{
    QStringList names;
    for (const FullTextTable& each : lcFullTextTables)
        names << each.table;
    return names;
}

QStringList AgendaEnv::fullTextConditionTables() const
{
    QStringList names;
    for (const QString& table : fullTextTables())
        names << (tables().contains(table) ? table : lcInitialAlias);
    return names;
}

std::vector<std::vector<Value>> fullTextFound(const Database& database, const AgendaEnv& env, const FullTextPlan& plan,
                                              const QStringList& withheld)
{
    std::vector<std::vector<Value>> found;
    for (const FullTextLookup& lookup : plan.lookups) {
        const std::set<int> ids = fullTextIds(database, lookup, withheld);
        const auto linked = std::ranges::find_if(env.lcFullTextTables, [&](const AgendaEnv::FullTextTable& table) {
            return table.table.compare(lookup.table, Qt::CaseInsensitive) == 0;
        });
        if (env.tables().contains(lookup.table, Qt::CaseInsensitive) || linked == env.lcFullTextTables.end() ||
            linked->link.isEmpty() || ids.empty()) {
            found.emplace_back(ids.begin(), ids.end());
            continue;
        }
        // Rows of a table that the statement does not read find the main rows that own them.
        const Cursor main = database.cursor(env.lcInitialAlias);
        const bool numeric = main.definition().hasField(linked->key) &&
                             !main.definition().fields[main.definition().indexOf(linked->key)].isText();
        QList<Value> keys;
        for (const QStringList& row :
             database.cursor(lookup.table).textsOf("id", {ids.begin(), ids.end()}, {AnyField(linked->link)}))
            keys << (numeric ? Value(row.front().trimmed().toInt()) : Value(row.front()));
        std::set<int> owners;
        if (linked->key == "ID") {
            for (const Value& key : keys)
                owners.insert(as<int>(key));
        } else {
            for (const Record& row : main.recordsAt(main.allRows().numbersMatching(linked->key, keys)))
                owners.insert(row.get<int>("id"));
        }
        found.emplace_back(owners.begin(), owners.end());
    }
    return found;
}

AgendaEnv dej_env(const colvyber& definition)
{
    AgendaEnv env;
    for (const colvyber::Table& table : definition.latables()) {
        if (table.typ == colvyber::TableKind::TABLE) {
            env.lcInitialAlias = table.jmeno.toUpper();
            break;
        }
    }
    const QString current = definition.aktalias ? definition.aktalias().toUpper() : QString();
    env.lcParentAktAlias = tableNamed(definition, current) ? current : env.lcInitialAlias;
    env.lnParentPocetTab = env.lcParentAktAlias == env.lcInitialAlias ? 1 : 2;
    env.lcParentAktID = "ID";
    env.lcParentAktID_Hlava = "ID_HLAVA";
    for (const colvyber::Relation& relation : definition.relations()) {
        const auto sides = {relation.relklicrodic, relation.relklicdite};
        QString key, link;
        for (const QString& side : sides) {
            if (side.section('.', 0, 0) == env.lcInitialAlias)
                key = side.section('.', 1);
            else if (side.section('.', 0, 0) == env.lcParentAktAlias)
                link = side.section('.', 1);
        }
        if (!key.isEmpty() && !link.isEmpty()) {
            env.lcParentAktID = key.toUpper();
            env.lcParentAktID_Hlava = link.toUpper();
        }
    }
    for (const colvyber::Table& table : definition.latables()) {
        const QString name = table.jmeno.toUpper();
        if (name == env.lcInitialAlias) {
            env.lcFullTextTables.insert(env.lcFullTextTables.begin(), {name, {}, {}});
            continue;
        }
        for (const colvyber::Relation& relation : definition.relations()) {
            QString key, link;
            for (const QString& side : {relation.relklicrodic, relation.relklicdite}) {
                if (side.section('.', 0, 0).toUpper() == env.lcInitialAlias)
                    key = side.section('.', 1).toUpper();
                else if (side.section('.', 0, 0).toUpper() == name)
                    link = side.section('.', 1).toUpper();
            }
            if (!key.isEmpty() && !link.isEmpty()) {
                env.lcFullTextTables.push_back({name, link, key});
                break;
            }
        }
    }
    env.lcParentFormName = definition.loParentForm().objectName().toUpper();
    env.lcInitialFiltr = qualifiedBy(definition.lcInitialFiltr, env.lcInitialAlias);
    return env;
}

TableDef wFieldsDefinition()
{
    return parseTable(R"(table _w_fields
    jmeno      C(32)
    table      C(16)
    tbcomment  C(80)
    field      C(16)
    index      L
    field_type C(1)
    field_len  I
    field_dec  I
    caption    C(64)
    comment    C(80)
    format     C(32)
    inputmask  C(32)
    popis      C(80)
    sel        L
    sel_puv    L
    popular    L
    tag popis czech
    tag pole czech = popis
    tag tabulka czech = left(tbcomment, 40) + left(popis, 40))")
        .orThrow();
}

TableDef wColumnsDefinition()
{
    return parseTable(R"(table _w_columns
    jmeno      C(32)
    table      C(16)
    field      C(16)
    alt_field  C(16)
    tcomment   C(80)
    header     C(32)
    tooltip    C(128)
    width      I
    sys_field  L
    sel        L
    sel_puv    L
    popular    L
    sys_fld    L
    tag pole czech = left(tooltip, 80)
    tag tabulka czech = left(tcomment, 40) + left(tooltip, 40)
    tag header czech)")
        .orThrow();
}

void fillFields(Cursor& fields, const colvyber& definition, const AgendaEnv& env)
{
    fields.append(Record(fields.definition())
                      .set("jmeno", "*.*")
                      .set("table", "*")
                      .set("tbcomment", "Všechny tabulky")
                      .set("field", "*")
                      .set("field_type", "M")
                      .set("field_len", 250)
                      .set("popis", "*")
                      .set("index", true));
    for (const colvyber::Table* table : searchedTables(definition, env)) {
        for (const colvyber::Field& field : table->fields) {
            if (!field.nabizet || field.sys_field)
                continue;
            const FieldDef& stored = field.definition;
            QString mask = stored.mask;
            // As many nines as the whole width, then the decimals: wider than the column, so never too narrow for
            // a value to look for.
            if (mask.isEmpty() && stored.type == FieldType::Numeric)
                mask = Mask::ofDigits(stored.width, stored.decimals).pattern();
            fields.append(Record(fields.definition())
                              .set("jmeno", field.jmeno)
                              .set("table", table->jmeno)
                              .set("tbcomment", descriptionOf(*table))
                              .set("field", stored.name.toUpper())
                              .set("index", field.sel_param)
                              .set("field_type", QString(typeLetter(stored)))
                              .set("field_len", stored.width)
                              .set("field_dec", stored.decimals)
                              .set("caption", field.caption)
                              .set("comment", field.comment)
                              .set("inputmask", mask)
                              .set("popis", firstOf({field.descrip, field.caption, field.comment, stored.name}))
                              .set("sel", field.sel_param && field.nabizet));
        }
    }
}

QString resultName(const QString& table, const QString& field, const std::vector<std::pair<QString, QString>>& taken)
{
    const auto clashes = [&](const QString& candidate) {
        return std::ranges::any_of(taken, [&](const auto& other) {
            const auto& [otherTable, otherName] = other;
            return otherName.compare(candidate, Qt::CaseInsensitive) == 0 &&
                   (otherTable != table || candidate != field);
        });
    };
    QString candidate = field.left(kLongestName);
    for (char letter = 'B'; clashes(candidate) && letter <= 'Z'; ++letter)
        candidate = field.left(kKeptOfAClash) + '_' + letter;
    return candidate;
}

void fillColumns(Cursor& columns, const colvyber& definition, const AgendaEnv& env)
{
    columns.append(Record(columns.definition())
                       .set("header", "*")
                       .set("tooltip", "Výběr záznamu")
                       .set("width", 20)
                       .set("sys_fld", true)
                       .set("alt_field", kMarkColumn));
    std::vector<std::pair<QString, QString>> taken;
    for (const colvyber::Table* table : searchedTables(definition, env)) {
        for (const colvyber::Field& field : table->fields) {
            const QString name = field.definition.name.toUpper();
            const QString alt = resultName(table->jmeno, name, taken);
            taken.emplace_back(table->jmeno, alt);
            columns.append(Record(columns.definition())
                               .set("jmeno", field.jmeno)
                               .set("table", table->jmeno)
                               .set("field", name)
                               .set("alt_field", alt)
                               .set("tcomment", descriptionOf(*table))
                               .set("header", firstOf({field.header, field.caption, field.comment, name}))
                               .set("tooltip", firstOf({field.comment, field.caption, name}))
                               .set("width", field.sirka)
                               .set("sys_field", field.sys_field)
                               .set("sel", field.zobrazovat));
        }
    }
}

SelectionQuery queryOf(const AgendaEnv& env, const Cursor& columns, const Expr& criteria)
{
    SelectionQuery query{.from = env.lcInitialAlias, .where = env.lcInitialFiltr && criteria};
    query.columns.push_back({{}, {}, kMarkColumn});
    bool linesNeeded = false;
    for (const Record& column : columns.allRows()) {
        if (column.get<bool>("sys_fld") || !(column.get<bool>("sel") || column.get<bool>("sys_field")))
            continue;
        const QString table = column.get<QString>("table");
        linesNeeded = linesNeeded || table != env.lcInitialAlias;
        query.columns.push_back({table, column.get<QString>("field"), column.get<QString>("alt_field")});
    }
    // A main record comes once for every line that meets the criteria.
    linesNeeded = linesNeeded || !criteria.isAlwaysTrue();
    if (env.lnParentPocetTab == 2 && linesNeeded) {
        query.join = env.lcParentAktAlias;
        query.key = env.lcParentAktID;
        query.link = env.lcParentAktID_Hlava;
    }
    return query;
}

} // namespace zepir
