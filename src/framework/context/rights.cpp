#include "framework/context/rights.h"

#include "platform/core/text.h"

namespace zepir {

bool muzu_tam(const Right& area)
{
    return area() > int(Access::None);
}

bool muzu_tam(const Right& area, Access level)
{
    return area() >= int(level);
}

const Right* findRight(const QString& area)
{
    // The letter "i" makes it an integer key.
    return static_cast<const Right*>(SettingList::of(Level::Rights).find("iZib" + area.trimmed()));
}

namespace {

std::function<bool()>& unownedPrintRule()
{
    static std::function<bool()> rule;
    return rule;
}

std::function<Standing()>& standingReader()
{
    static std::function<Standing()> reader;
    return reader;
}

} // namespace

Standing standingNow()
{
    return standingReader() ? standingReader()() : Standing::Stands;
}

void setStandingReader(std::function<Standing()> reader)
{
    standingReader() = std::move(reader);
}

bool mayPrintUnowned()
{
    return !unownedPrintRule() || unownedPrintRule()();
}

void setUnownedPrintRule(std::function<bool()> rule)
{
    unownedPrintRule() = std::move(rule);
}

bool isSpravce(const QString& login)
{
    const QString name = rtrim(login).toUpper();
    return name == " SPRÁVCE" || name == " SPRAVCE";
}

} // namespace zepir
