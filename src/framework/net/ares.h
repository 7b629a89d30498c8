#pragma once

#include "platform/os/installation.h"

#include <QString>

#include <optional>
#include <vector>

namespace zepir {

// The hosts of the public business registers; none is shipped.
inline constexpr InstallationKey<QString> kAresHost{"hosts/ares"};
/// The register service's older query interface, which is reached by plain http.
inline constexpr InstallationKey<QString> kAresLegacyHost{"hosts/aresLegacy"};
/// The common beginning of the older interface's namespace names, to which "/<schema>/v_<version>" is added.
inline constexpr InstallationKey<QString> kAresLegacyNamespaces{"hosts/aresLegacyNamespaces"};

/// One row of the results cursor `c_si`: one register looked up. Texts are cut to the widths of the columns.
struct AresRow {
    QString rejstrik; ///< C(8)
    bool stav = false;
    QString firmname; ///< C(250)
    QString dic;      ///< C(16)
    QString skupdic;  ///< C(16)
    bool skdic = false;
    QString ida, ks, ns, nok, n, nco, nu, cd, tcd, co, ca, psc; ///< C(32)
    QString at;                                                 ///< C(50)
    QString uri;                                                ///< C(250)
    QString pf;                                                 ///< C(3)
    QString ko;                                                 ///< C(50)

    /// Cuts every text to its column and keeps it to the stored repertoire.
    void fit();
};

/// One of the source registers.
struct AresRegister {
    const char* code;
    const char* name;
    const char* restPath; ///< empty: no register query
};

/// By code, "OR" being "VR"; null for an unknown one.
const AresRegister* aresRegister(const QString& code);

/// The object that `get_cns` fills.
struct AresAddress {
    QString jmenoFirmy, nazevUlice, nazevCastiObce, nazevObce, PSC, nazevOkresu, nazevStatu;
};

/// The company register client for one company id. Its results cursor `c_si` gets one row per register looked up.
class ares {
public:
    explicit ares(const QString& ico);

    /// One look-up; without a path the basic query, which fills the properties only. False when the reply could not be
    /// read or names no subject, which the user is told, and then nothing changed.
    bool get_aresinfo(QString path = {}, QString code = {});
    /// Reads a reply of the register `code` (empty: the basic query) as a look-up does.
    bool readAnswer(int status, const QByteArray& body, const QString& code);
    /// Positions `c_si` on its first row of the register; with `withData`, true only for a row with `stav`.
    bool is_found(const QString& code, bool withData = false);
    /// The row on which `c_si` stands; null past its end.
    const AresRow* current() const;
    const std::vector<AresRow>& c_si() const { return rows_; }

    // The registers' public pages for the company, in the user's browser.
    void go_es() const;
    void go_or() const;
    void go_rzp() const;
    void go_res() const;
    void go_cns() const;
    void go_ceu() const;
    void go_oss() const;
    void go_rzz() const;
    void go_szr() const;
    void go_psh() const;
    void go_sko() const;
    void go_web_skupinove_dic() const;
    /// The page operation of the register; false for an unknown code.
    bool goPage(const QString& code) const;

    // The older XML interface: one query per register, each asked at most once.
    bool get_or();
    bool get_rzp();
    bool get_res();
    bool get_ceu();
    bool get_oss();
    bool get_rzz();
    bool get_szr();
    bool get_psh();
    bool get_sko();
    bool get_std();
    bool get_es();
    bool get_dic();
    void get_cns(AresAddress& address);
    /// The street line of the row on which `c_si` stands.
    QString get_street() const;

    QString lcIco;

    QString lcKodOdpovedi, lcJmenoFirmy, lcPravniForma, lcNazevUlice, lcCisloDomovni, lcCisloOrientacni,
        lcNazevCastiObce, lcNazevObce, lcKodObce, lcPSC, lcNazevOkresu, lcNazevKraje, lcKodStatu, lcNazevStatu,
        lcKodAdresnihoMista, lcTextovaAdresa;
    QString lcDic;
    bool llPlatceDph = false;
    QString lcSkupDic;
    bool llSkDic = false;

    QString lcObchodniNazev, lcPriznakySubjektu;
    int liPocetNalezenych = 0;
    bool llDphDic = false;
    QString lcObec, lcAdresaUliceCislo, lcUlice, lcCisloPopisne;

private:
    struct Legacy;
    /// The id as one segment of a path or a query value.
    QString encodedIco() const;
    void openPage(InstallationKey<QString> host, const QString& path, bool plain = false) const;
    /// The reply, or nothing when no reply came; a failure to connect has been shown.
    std::optional<QByteArray> fetch(const QString& path, int* status) const;
    void append(AresRow row);
    void add_empty(const QString& code, const QString& reply = {});
    QByteArray download(const QString& query, bool waitWindow) const;

    std::vector<AresRow> rows_;
    std::size_t position_ = 0;
};

} // namespace zepir
