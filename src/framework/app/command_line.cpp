#include "framework/app/command_line.h"

#include <functional>

namespace zepir {

CommandLine analcmdline(const QStringList& parameters)
{
    constexpr int kMostParameters = 9;
    CommandLine line;
    // The value of a switch with a colon follows its four characters.
    const auto valueOf = [](const QString& parameter) { return parameter.mid(4); };
    struct Switch {
        const char* name;
        int bit;
        std::function<void(const QString& parameter)> take;
    };
    const Switch switches[] = {
        {"/FC:", CommandLine::kFC, [&](const QString& parameter) { line.cParPevFirma = valueOf(parameter); }},
        {"/FN:", CommandLine::kFN, [&](const QString& parameter) { line.cParNetFirma = valueOf(parameter); }},
        {"/ZF", CommandLine::kZF, [&](const QString&) { line.cParZalFirmu = true; }},
        {"/UC:", CommandLine::kUC, [&](const QString& parameter) { line.cParUpgPFirmy = valueOf(parameter); }},
        {"/UN:", CommandLine::kUN, [&](const QString& parameter) { line.cParUpgNFirmy = valueOf(parameter); }},
        {"/IP:", CommandLine::kIP, [&](const QString& parameter) { line.cParIndPackFirmy = valueOf(parameter); }},
        {"/ST", CommandLine::kST, [&](const QString&) { line.llParLoader = true; }},
        {"/I:", 0,
         [&](const QString& parameter) {
             line.llParTeamViewer |= parameter.toUpper().contains("TEAMVIEWER");
             line.llParSupport |= parameter.toUpper().contains("SUPPORT");
         }},
    };
    for (const QString& given : parameters.mid(0, kMostParameters)) {
        const QString parameter = given.trimmed();
        for (const auto& [name, bit, take] : switches) {
            if (!parameter.startsWith(QLatin1String(name), Qt::CaseInsensitive))
                continue;
            line.nParBity |= bit;
            take(parameter);
        }
    }
    return line;
}

} // namespace zepir
