#include "practice/accounts/health_insurers.h"

#include "framework/ui/base/zibfrm.h"

namespace zepir {

std::vector<RecordOf<POJISTOV>> healthInsurers()
{
    const auto isHealthInsurer = [](const RecordOf<POJISTOV>& payer) { return payer[POJISTOV::kod] < "299"; };
    return practiceDatabase().rows<POJISTOV>().where(isHealthInsurer).orderedBy(POJISTOV::kod).toList();
}

std::vector<Choice> healthInsurerChoices()
{
    std::vector<Choice> choices;
    for (const auto& insurer : healthInsurers())
        choices.emplace_back(insurer[POJISTOV::kod], insurer[POJISTOV::kod] + '\t' + insurer[POJISTOV::naz]);
    return choices;
}

} // namespace zepir
