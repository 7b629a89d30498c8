#include "practice/payments/eet.h"

#include "framework/context/msg.h"

namespace zepir {

namespace {

/// Answers every sale with the reason why none is recorded.
class UnreachedRecord : public eet {
public:
    bool evidence(const QString&, Decimal, Decimal, Decimal, Decimal, Decimal, Decimal, Decimal, Decimal, Decimal,
                  Decimal, Decimal, Decimal, Decimal, Decimal, int, int, bool) override
    {
        return false;
    }
    void chyba() override
    {
        msg::varovani("Elektronická evidence tržeb není v tomto programu k dispozici. Účtenka byla uložena bez "
                      "záznamu o tržbě.",
                      "EET");
    }
};

std::function<std::unique_ptr<eet>()>& maker()
{
    static std::function<std::unique_ptr<eet>()> made = [] { return std::make_unique<UnreachedRecord>(); };
    return made;
}

} // namespace

std::unique_ptr<eet> makeEet()
{
    return maker()();
}

void setEetMaker(std::function<std::unique_ptr<eet>()> made)
{
    maker() = std::move(made);
}

} // namespace zepir
