#include "framework/app/command_line.h"

namespace zepir {

CommandLine analcmdline(const QStringList& parameters)
{
    constexpr int kMostParameters = 9;
    CommandLine line;
    for (const QString& given : parameters.mid(0, kMostParameters)) {
        const QString parameter = given.trimmed();
        const QString capitals = parameter.toUpper();
        if (capitals.startsWith("/FC:") || capitals.startsWith("/FN:")) {
            (capitals[2] == u'C' ? line.cParPevFirma : line.cParNetFirma) = parameter.mid(4);
            line.namesPractice = true;
        } else if (capitals.startsWith("/ST")) {
            line.llParLoader = true;
        } else if (capitals.startsWith("/I:")) {
            line.llParTeamViewer |= capitals.contains("TEAMVIEWER");
            line.llParSupport |= capitals.contains("SUPPORT");
        }
    }
    return line;
}

} // namespace zepir
