#pragma once

#include <QStringList>

namespace zepir {

/// What the command line asks for. Any other switch is accepted and has no effect.
struct CommandLine {
    QString cParPevFirma;         ///< /FC: the folder of the one practice to open
    QString cParNetFirma;         ///< /FN: the same by its network path
    bool namesPractice = false;   ///< one of the two was given, even without a value
    bool llParLoader = false;     ///< /ST: only start the programs of the chosen practices
    bool llParTeamViewer = false; ///< /I:TEAMVIEWER
    bool llParSupport = false;    ///< /I:SUPPORT
};

/// Reads the first nine parameters. Switches count in any case; a path stays as it was given.
CommandLine analcmdline(const QStringList& parameters);

} // namespace zepir
