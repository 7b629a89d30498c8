#pragma once

#include "framework/ui/dialogs/dlgwiz.h"
#include "platform/table/cursor.h"

#include <optional>

namespace zepir {

/// The base of a questionnaire: a subclass adds the controls of its questions and writes the answers into `curQUIZ`;
/// "Odeslat" sends them to the makers' questionnaire service over verified https and says whether it took them.
class dlg_quiz : public dlgwiz {
public:
    dlg_quiz(const QString& name, const QString& title);

    /// Shows the questionnaire; without the Internet it does not open at all. True once the answers were taken.
    bool ask();

    /// The questionnaire document of the answers in `curQUIZ`, in Windows-1250; false when it could not be made, and
    /// then `lcRetMessage` may say why.
    bool xml_create(QByteArray& document);
    /// Posts the document; the reply is the answer's body, or what went wrong.
    bool xml_send(const QString& host, const QString& path, const QByteArray& document, QByteArray& reply) const;
    /// Reads `Result` and `Message` of a reply.
    bool xml_parse(const QByteArray& reply);

    /// The service's result: 0 accepted; empty while nothing understood has come back.
    std::optional<int> liRetResult = 0;
    QString lcRetMessage;

    Cursor curQUIZ;

protected:
    /// Writes one record per answered question into `curQUIZ`, which is empty when this is called.
    virtual void zapisOdpovedi() {}

    bool accept() override;
};

} // namespace zepir
