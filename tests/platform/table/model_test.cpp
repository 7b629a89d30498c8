#include "fixture.h"
#include "platform/core/text.h"

#include <random>

// Thousands of random operations, on the engine and on a model that is too plain to be wrong.

namespace zepir {
namespace {

struct Person {
    RecNo recno = 0;
    int id = 0;
    QString name;
    QString code;
    Decimal amount;
    QDate date;
    bool deleted = false;
};

using People = std::vector<Person>;
using Predicate = std::function<bool(const Person&)>;

/// Compares two people in each order; nothing means stored order.
const std::map<QString, std::function<int(const Person&, const Person&)>> kOrders = {
    {"", [](auto&, auto&) { return 0; }},
    {"id", [](auto& a, auto& b) { return a.id - b.id; }},
    {"jmeno", [](auto& a, auto& b) { return compareCzech(a.name, b.name); }},
    {"kod", [](auto& a, auto& b) { return a.code.compare(b.code); }},
    {"kratke", [](auto& a, auto& b) { return compareCzech(a.name.left(3), b.name.left(3)); }},
    {"dvojice", [](auto& a, auto& b) { return compareCzech(padr(a.code, 3) + a.name, padr(b.code, 3) + b.name); }},
    {"prvni",
     [](auto& a, auto& b) { return (padr(a.code, 3) + dtos(a.date)).compare(padr(b.code, 3) + dtos(b.date)); }},
    {"datum", [](auto& a, auto& b) { return compare(a.date, b.date); }},
    {"order", [](auto& a, auto& b) { return compare(a.amount, b.amount); }},
};

class ModelTest : public testing::TestWithParam<Buffering> {
protected:
    int below(size_t limit) { return int(random_() % limit); }
    template <typename T>
    T oneOf(std::initializer_list<T> values)
    {
        return values.begin()[below(values.size())];
    }
    QString anyName()
    {
        return oneOf<QString>({"", "a", "Á", "C", "Ch", "h", "č", " "}) +
               oneOf<QString>({"", "h", "ab", "áb", " b", "abcd"});
    }
    QString anyCode() { return oneOf<QString>({"", "A", "a", "ABC", "B 1"}); }
    Decimal anyAmount() { return Decimal::fromScaled(below(9) * 25 - 100, 2); }
    QDate anyDate() { return below(5) == 0 ? QDate() : QDate(2024, 12, 29).addDays(below(6)); }

    // The model. `seen_` is the table with the buffer's changes, and `saved_` without them.

    bool isShown(const Person& p) const
    {
        const auto isEarlierTwin = [&](const Person& other) {
            return !other.deleted && &other < &p && kOrders.at(order_)(other, p) == 0;
        };
        return !p.deleted && filter_(p) && (order_ != "prvni" || std::ranges::none_of(seen_, isEarlierTwin));
    }

    bool precedes(const Person* a, const Person* b) const
    {
        const int comparison = kOrders.at(order_)(*a, *b);
        const bool downwards = descending_ != (order_ == "datum");
        return a != b && downwards != (comparison != 0 ? comparison < 0 : a < b);
    }

    std::vector<const Person*> shown(const Predicate& test = {}) const
    {
        std::vector<const Person*> rows;
        for (const Person& p : seen_) {
            if (isShown(p) && (!test || test(p)))
                rows.push_back(&p);
        }
        std::ranges::sort(rows, [this](auto* a, auto* b) { return precedes(a, b); });
        return rows;
    }

    Person* current()
    {
        const auto found = std::ranges::find(seen_, currentId_, &Person::id);
        return found == seen_.end() ? nullptr : &*found;
    }

    void expectArrival(bool arrived, const std::vector<const Person*>& candidates)
    {
        EXPECT_EQ(arrived, !candidates.empty());
        currentId_ = candidates.empty() ? 0 : candidates.front()->id;
    }

    void written()
    {
        if (GetParam() == Buffering::None)
            modelSave();
    }

    void modelSave()
    {
        std::erase_if(seen_, [](const Person& p) { return p.recno < 0 && p.deleted; });
        for (size_t i = 0; i < seen_.size(); ++i)
            seen_[i].recno = RecNo(i + 1);
        saved_ = seen_;
    }

    // The operations.

    void append()
    {
        const Person p{--lastNew_, ++lastId_, rtrim(anyName()), anyCode(), anyAmount(), anyDate()};
        people_.append(person(p.id, p.name, p.code).set(OSOBY::order, p.amount).set(OSOBY::datum, p.date));
        seen_.push_back(p);
        currentId_ = p.id;
        written();
    }

    void change()
    {
        Person* const p = current();
        if (!p)
            return;
        switch (below(5)) {
        case 0:
            people_.set(OSOBY::jmeno, p->name = rtrim(anyName()));
            break;
        case 1:
            people_.set(OSOBY::kod, p->code = anyCode());
            break;
        case 2:
            people_.update(people_.record().set(OSOBY::datum, p->date = anyDate()));
            break;
        case 3:
            people_.set(OSOBY::order, p->amount = anyAmount());
            break;
        default:
            (p->deleted = !p->deleted) ? people_.remove() : people_.recall();
        }
        written();
    }

    void changeMany()
    {
        const QString code = anyCode();
        const Decimal amount = anyAmount();
        const auto rows = shown([&](auto& p) { return p.code == code; });
        EXPECT_EQ(people_.matching(OSOBY::kod, code).set(OSOBY::order, amount), qint64(rows.size()));
        for (const Person* p : rows)
            const_cast<Person*>(p)->amount = amount;
        written();
    }

    void removeMany()
    {
        const QString code = anyCode();
        const auto rows = shown([&](auto& p) { return p.code == code; });
        EXPECT_EQ(people_.matching(OSOBY::kod, code).remove(), qint64(rows.size()));
        for (const Person* p : rows)
            const_cast<Person*>(p)->deleted = true;
        written();
    }

    /// Some of the rows in sight, by their numbers.
    void changeByNumbers()
    {
        const Decimal amount = anyAmount();
        const QString name = rtrim(anyName());
        std::vector<RecNo> numbers;
        // All of them, or a scattered few: the engine reads the two differently.
        const int share = oneOf({1, 3});
        const auto rows = shown([&](auto&) { return below(share) == 0; });
        for (const Person* p : rows)
            numbers.push_back(p->recno);
        const qint64 changed = people_.update(numbers, [&](RecordOf<OSOBY>& row) {
            row.set(OSOBY::order, amount);
            if (row[OSOBY::datum].isNull())
                row.set(OSOBY::jmeno, name);
        });
        EXPECT_EQ(changed, qint64(numbers.size()));
        for (const Person* p : rows) {
            const_cast<Person*>(p)->amount = amount;
            if (p->date.isNull())
                const_cast<Person*>(p)->name = name;
        }
        written();
    }

    void step()
    {
        const bool forwards = below(2) == 0;
        for (int steps = below(8) + 1; steps > 0; --steps) {
            const Person* const from = current();
            if (forwards) {
                expectArrival(people_.next(), shown([&](auto& p) { return from && precedes(from, &p); }));
                continue;
            }
            const auto before = shown([&](auto& p) { return !from || precedes(&p, from); });
            EXPECT_EQ(people_.previous(), !before.empty());
            EXPECT_EQ(people_.bof(), before.empty());
            currentId_ = before.empty() ? currentId_ : before.back()->id;
        }
    }

    void seek()
    {
        const QString name = anyName();
        const Decimal amount = anyAmount() + oneOf<Decimal>({0, "0.001"_d});
        if (order_ == "jmeno" && below(2) == 0) {
            expectArrival(people_.seek(name), shown([&](auto& p) { return compareCzech(p.name, name) == 0; }));
        } else if (order_ == "jmeno") {
            expectArrival(people_.seekPrefix(name),
                          shown([&](auto& p) { return startsWithCzech(padr(p.name, 12), name); }));
        } else if (order_ == "order") {
            const auto rows = shown([&](auto& p) { return descending_ ? p.amount <= amount : p.amount >= amount; });
            EXPECT_EQ(people_.seekNearest(amount), !rows.empty() && rows.front()->amount == amount);
            currentId_ = rows.empty() ? 0 : rows.front()->id;
        } else {
            expectArrival(people_.first(), shown());
        }
    }

    void reorder()
    {
        order_ = std::next(kOrders.begin(), below(kOrders.size()))->first;
        descending_ = !order_.isEmpty() && below(2) == 0;
        order_.isEmpty() ? people_.clearOrder()
                         : people_.setOrder(order_, descending_ ? Direction::Descending : Direction::Ascending);
    }

    void refilter()
    {
        const QString name = anyName();
        const QString part = oneOf<QString>({"b", "ÁB", "Č", "h b"});
        const QString code = anyCode();
        const Decimal amount = anyAmount() + oneOf<Decimal>({0, "0.004"_d});
        const QDate date = anyDate();
        const DateTime noon(QDate(2024, 12, 31), QTime(12, 0));
        const std::pair<Expr, Predicate> filters[] = {
            {Expr(), [](auto&) { return true; }},
            {OSOBY::jmeno == name, [=](auto& p) { return p.name == rtrim(name); }},
            {OSOBY::jmeno > name, [=](auto& p) { return compareCzech(p.name, name) > 0; }},
            {startsWith(OSOBY::jmeno, name.trimmed()),
             [=](auto& p) { return p.name.startsWith(name.trimmed(), Qt::CaseInsensitive); }},
            {contains(OSOBY::jmeno, part), [=](auto& p) { return p.name.contains(part, Qt::CaseInsensitive); }},
            {OSOBY::kod == code && OSOBY::order >= amount,
             [=](auto& p) { return p.code == code && p.amount >= amount; }},
            {amount > OSOBY::order && OSOBY::datum <= date,
             [=](auto& p) { return p.amount < amount && p.date <= date; }},
            {OSOBY::datum >= noon, [=](auto& p) { return p.date > noon.date(); }},
            {OSOBY::kod != code || OSOBY::datum == date, [=](auto& p) { return p.code != code || p.date == date; }},
        };
        const auto& [condition, test] = filters[below(2) * below(std::size(filters))];
        EXPECT_OK(people_.setFilter(condition));
        filter_ = test;
    }

    void save()
    {
        EXPECT_OK(people_.save());
        modelSave();
    }

    void revert()
    {
        people_.revert();
        seen_ = saved_;
    }

    /// Saves twice, at two levels of a transaction, and takes it all back.
    void rollBack()
    {
        const People saved = saved_;
        const People seen = seen_;
        const int currentId = currentId_;
        const RecNo bookmark = people_.recno();
        Transaction outer(database_);
        {
            Transaction inner(database_);
            save();
            EXPECT_OK(inner.commit());
        }
        compareAll();
        if (GetParam() == Buffering::None)
            append();
        outer.rollback();
        saved_ = saved;
        seen_ = seen;
        currentId_ = currentId;
        if (GetParam() == Buffering::None)
            people_.goTo(bookmark);
    }

    void compareAll()
    {
        const auto expected = shown();
        std::vector<RecNo> numbers;
        Decimal sum;
        for (const Person* p : expected) {
            numbers.push_back(p->recno);
            sum += p->amount;
        }
        std::vector<RecNo> walked;
        for (const auto& row : people_)
            walked.push_back(row.recno());
        const Rows rows = people_.rows();
        ASSERT_EQ(walked, numbers);
        EXPECT_EQ(rows.numbers(), numbers);
        EXPECT_EQ(rows.count(), qint64(numbers.size()));
        EXPECT_EQ(rows.sum("order"), sum);
        const QString code = anyCode();
        Decimal ofCode;
        Decimal ids;
        for (const Person* p : expected) {
            if (p->code == code) {
                ofCode += p->amount;
                ids += p->id;
            }
        }
        EXPECT_EQ(rows.matching(OSOBY::kod, code).sums({"order", "id"}), (std::vector<Decimal>{ofCode, ids}));
        EXPECT_EQ(database_.rows<OSOBY>().withDeleted().count(), qint64(saved_.size()));
        if (numbers.empty())
            return;
        const int position = below(numbers.size());
        const Record row = rows.at(position).value();
        EXPECT_EQ(row.recno(), numbers[position]);
        EXPECT_EQ(rows.countBefore(row), position);
        const auto before = rows.pageBefore(&row, 3);
        EXPECT_EQ(before.empty() ? row.recno() : before.front().recno(), numbers[std::max(0, position - 3)]);
    }

    void compareCurrent()
    {
        const Person p = current() ? *current() : Person();
        const auto row = people_.record();
        EXPECT_EQ(std::tuple(row.recno(), row[OSOBY::id], row[OSOBY::jmeno], row[OSOBY::kod], row[OSOBY::order],
                             row[OSOBY::datum], row.isDeleted()),
                  std::tuple(p.recno, p.id, p.name, p.code, p.amount, p.date, p.deleted));
    }

    std::mt19937 random_{unsigned(GetParam())};
    Database database_ = Database::inMemory({OSOBY::definition()});
    CursorOf<OSOBY> people_ = database_.cursor<OSOBY>();
    People seen_;
    People saved_;
    QString order_;
    bool descending_ = false;
    Predicate filter_ = [](auto&) { return true; };
    int currentId_ = 0;
    int lastId_ = 0;
    RecNo lastNew_ = 0;
};

TEST_P(ModelTest, AgreesWithAPlainModel)
{
    people_.setBuffering(GetParam());
    const std::pair<int, std::function<void()>> operations[] = {
        {3, [this] { append(); }},
        {6, [this] { change(); }},
        {1, [this] { changeMany(); }},
        {4, [this] { step(); }},
        {4, [this] { seek(); }},
        {3, [this] { reorder(); }},
        {2, [this] { refilter(); }},
        {1, [this] { save(); }},
        {1, [this] { revert(); }},
        {1, [this] { rollBack(); }},
        {4, [this] { compareAll(); }},
        {1, [this] { removeMany(); }},
        {1, [this] { changeByNumbers(); }},
    };
    std::vector<int> weights;
    for (const auto& operation : operations)
        weights.push_back(operation.first);
    std::discrete_distribution<int> pick(weights.begin(), weights.end());

    for (int i = 0; i < 5000 && !HasFailure(); ++i) {
        if (seen_.size() > 120) {
            people_.zap();
            seen_ = saved_ = {};
        }
        const int chosen = pick(random_);
        SCOPED_TRACE(QString("step %1, operation %2, order '%3'").arg(i).arg(chosen).arg(order_).toStdString());
        operations[chosen].second();
        compareCurrent();
    }
}

/// The rows of a bulk change are read once and written together; an edit that writes to the table itself must still
/// meet each row once and lose no write.
TEST(BulkChange, AnEditThatWritesToItsOwnTableMeetsEachRowOnce)
{
    const Database database = Database::inMemory({OSOBY::definition()});
    ASSERT_OK(database.transact([&] {
        for (int id = 1; id <= 600; ++id)
            database.append(RecordOf<OSOBY>().set(OSOBY::id, id).set(OSOBY::jmeno, "Nový").set(OSOBY::order, id));
    }));
    std::map<int, int> edits;
    const qint64 changed = database.rows<OSOBY>().orderedBy("order").update([&](RecordOf<OSOBY>& row) {
        ++edits[row[OSOBY::id]];
        if (row[OSOBY::id] == 300)
            database.update(database.find(OSOBY::id, 1)->set(OSOBY::kod, "ABC"));
        row.set(OSOBY::order, row[OSOBY::order] + 100);
    });
    EXPECT_EQ(changed, 600);
    EXPECT_EQ(edits.size(), 600u);
    EXPECT_TRUE(std::ranges::all_of(edits, [](const auto& counted) { return counted.second == 1; }));
    for (const auto& row : database.rows<OSOBY>())
        ASSERT_EQ(row[OSOBY::order], row[OSOBY::id] + 100) << row[OSOBY::id];
    EXPECT_EQ((*database.find(OSOBY::id, 1))[OSOBY::kod], "ABC");
}

INSTANTIATE_TEST_SUITE_P(, ModelTest,
                         testing::Values(Buffering::None, Buffering::PessimisticTable, Buffering::OptimisticTable));

} // namespace
} // namespace zepir
