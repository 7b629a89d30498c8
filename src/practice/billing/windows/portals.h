#pragma once

#include "framework/ui/base/zibdlg.h"

namespace zepir {

inline constexpr char kConnectionIcon[] = "connectn";

enum class Portal { Vzp, Zp, Zpmv };

/// The files of one row of an overview, on their way to the insurer.
struct Consignment {
    enum class Kind { Care, CareOfEu, Registrations };

    Kind kind;
    QString insurer;
    QString kdavka;      ///< empty when there is none
    QString fdavka = {}; ///< likewise
};

/// The dialogs `portal_vzp`, `portal_zp` and `portal_zpmv`. Each opens an insurer's portal in the browser and tells the
/// user, who uploads the files by hand, what to do there.
class PortalLauncher : public zibdlg {
public:
    PortalLauncher(Portal portal, const Consignment& consignment);

    /// The real portal has been opened.
    bool llPredana = false;

private:
    void describeVzp();
    void describeZp();
    void describeZpmv();
    void addStep(const QString& number, const QString& text);
    void addPaths();
    void addPath(const QString& name, const QString& path);
    void addPortalButton(const QString& caption, const QString& hint, const Result<QString>& address);
    bool openPortal(const Result<QString>& address);

    Consignment consignment_;
    bool ofRegistrations_;
};

} // namespace zepir
