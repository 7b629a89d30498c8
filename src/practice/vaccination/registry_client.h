#pragma once

#include "practice/prescriptions/agency_client.h"

#include <QVariant>

namespace zepir {

/// The national vaccination registry. One object serves one call: set the properties, call `Api`, read the result
/// and the cursors of the answer.
class ApiUzis : public AgencyClient {
public:
    ApiUzis();

    /// Runs the action with its arguments; false with `ErrText` when it failed. A question that the registry answers
    /// with no (whether a person meets the conditions of testing) is false with an empty `ErrText`.
    bool Api(const QString& action, const QStringList& arguments = {});
    QString ErrText;

    // Set before creating a contraindication.
    QString cOckovaciLatkaKontraindikaceKod;
    QString cCisloHlaseni;
    QString cIndikovaloIcp;
    QString cKontraindikaceDocasnaKod;
    QDate dKontraindikaceDocasnaPlatnostDo;
    QString cDuvod;
    /// Set before writing a case, a dose, a plan, a state or a test result: the values as the registry names them.
    nlohmann::ordered_json oData = nlohmann::ordered_json::object();

    /// The verdict of a load of contraindications.
    QString cKontraindikace;

    /// The answer's cursor `name` (`curUZIS_Kontraindikace`, ...), in its declared shape.
    Result<Cursor> cursor(const QString& name) const;
    /// A text value of the answer.
    QString value(const char* key) const;

private:
    nlohmann::ordered_json request(const QString& action) const override;
    void read(const QString& action, const nlohmann::ordered_json& answer) override;

    QStringList arguments_;
};

/// A client set up for the practice's doctor; `Api` under the wait notice. On failure it shows `ErrText` under
/// "Pozor, chyba!"; the notice is gone whichever way the call ends. A call that writes into the registry asks the right
/// to write vaccinations first.
bool callRegistry(ApiUzis& client, const QString& action, const QStringList& arguments = {});
/// Whether the user may write vaccinations, here or to the state's registries.
bool mayWriteVaccinations();
/// The same, telling him when he may not.
[[nodiscard]] bool demandVaccinationRight();
inline constexpr char kNoVaccinationRight[] = "Vaše přístupová práva nepovolují zápis očkování.";
void prepareRegistry(ApiUzis& client);
/// The registry's failure box.
void showRegistryError(const QString& text);

inline constexpr char kRegistryNotice[] = "Načítám data ÚZIS eReg REST API ...";

} // namespace zepir
