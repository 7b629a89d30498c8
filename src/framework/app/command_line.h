#pragma once

#include <QStringList>

namespace zepir {

/// What the command line asks for. Any other switch is accepted and has no effect.
struct CommandLine {
    /// The bits of `nParBity`, bit 0 being the lowest.
    enum Bit { kFC = 1 << 1, kFN = 1 << 2, kZF = 1 << 3, kUC = 1 << 4, kUN = 1 << 5, kST = 1 << 6, kIP = 1 << 22 };

    QString cParPevFirma;         ///< /FC: the folder of the one practice to open
    QString cParNetFirma;         ///< /FN: the same by its network path
    bool cParZalFirmu = false;    ///< /ZF, recorded only
    QString cParUpgPFirmy;        ///< /UC:, recorded only
    QString cParUpgNFirmy;        ///< /UN:, recorded only
    QString cParIndPackFirmy;     ///< /IP:, recorded only
    bool llParLoader = false;     ///< /ST: only start the programs of the chosen practices
    bool llParTeamViewer = false; ///< /I:TEAMVIEWER
    bool llParSupport = false;    ///< /I:SUPPORT
    /// A bit for each switch given. /VE: and /P count only in a development environment, which this program never is.
    int nParBity = 0;

    /// /FC: or /FN: was given, even without a value.
    bool namesPractice() const { return (nParBity & (kFC | kFN)) != 0; }
};

/// Reads the first nine parameters. Switches count in any case, and a parameter may match several of them; a path
/// stays as it was given.
CommandLine analcmdline(const QStringList& parameters);

} // namespace zepir
