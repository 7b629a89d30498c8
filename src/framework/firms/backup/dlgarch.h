#pragma once

#include "framework/ui/base/zibdlg.h"

namespace zepir {

class Gauge;
struct ZipStep;

/// Archives the open practice into a file of the user's choice, or restores it from one. It stays open after a failure.
/// The caller has made sure that nobody else is in the practice, and opens its database again afterwards.
class dlgarch : public zibdlg {
public:
    enum class Operation { ARCH, UNAR };

    explicit dlgarch(Operation operation);

private:
    void addOptions(Panel& form);
    void pickArchive();
    bool accept() override;
    bool archivuj();
    /// Gives the number of media that the archive takes.
    Result<int> writeArchive(const QString& password, QStringList& missing);
    bool obnovuj();
    /// Neither a password of the user's own nor a one-time one, and no protection to insist on either.
    bool goesUnenciphered() const;
    std::optional<QString> passwordToUse() const;
    bool mayOverwrite();
    void showProgress(const QString& activity, const ZipStep& step);

    const Operation typ_operace;
    QString archiv;
    bool wipeMedium_;
    bool withAttachments_ = true;
    bool oneTimePassword_ = false;
    bool running_ = false;
    bool indexing_ = false;
    Gauge* dz_status_arch;
    Gauge* dz_status_soub;
};

} // namespace zepir
