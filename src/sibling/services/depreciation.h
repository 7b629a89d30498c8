#pragma once

#include "framework/ui/base/zibdlg.h"
#include "platform/core/decimal.h"
#include "platform/table/cursor.h"

#include <QDate>

namespace zepir {
class Database;
}

namespace zepir::sibling {

/// The depreciation engine: straight-line over the years of the asset's group (`MAJSKU.roky`); the ordinary
/// depreciation of the purchase price and, from the period that holds its date, the improvement; the limited one of the
/// smaller of the purchase and the limit price.
class OdpisyMajetku {
public:
    explicit OdpisyMajetku(const Database& firm) : firm_(firm) {}

    /// The depreciation of the period: the limited one where a limit price is set, else the ordinary one.
    Decimal Vypocet(const QString& group, QDate from, QDate to);
    bool JeZhodnoceni(QDate from, QDate to) const;

    Decimal lnOdpisBezny, lnOdpisLimit;
    Decimal lnSumOdpisBezny, lnSumOdpisLimit, lnsumodpisbeznyTZ, lnsumodpislimitTZ;
    QDate ldDatZhod;
    Decimal tnlimit, tnpomerlimpc;
    QString tcInvent, tcNazev, tcSkupina;
    QDate tdDatUved, tdTechZhod;
    Decimal tnPorizov, tnTechZhod, tnOpravky, tnOpravkyBezne;
    int tnodpislet = 0;

private:
    const Database& firm_;
};

/// The asset whose plan is built: the fields of the calculator.
struct AssetValues {
    QString invent, nazev, skupina;
    Decimal porizov, techZhod, opravky, opravkyBezne, limit;
    QDate datUved, datumTz;
    int odpisLet = 0;
    bool prerus = false;
    QDate datVyr; ///< of the register's asset, when it has one
};

/// The plan: a row per fiscal year from the current one until the asset is written off.
Cursor vypocet(OdpisyMajetku& engine, const AssetValues& asset);

/// The depreciation calculator of the asset register: one asset, typed or looked up by its inventory number; OK
/// prints its plan "Plán odpisů".
class dlgodpiskalk : public zibdlg {
public:
    dlgodpiskalk();

    QString cinvent, cnazev, cskupina = "L1", crokuved;
    Decimal nporizov, ntechzhod, nopravky, nlimit, npomer, nnezkrodpis, nopravkybezne;
    bool lprerus = false;
    int nodpislet = 0;
    QDate ddatuved, ddatumtz, ddatzhod;
    int iid = 0;
    bool lRetVal = false;

    /// The warnings of OK, all of them.
    QStringList checks() const;

protected:
    void aboutToShow() override;
    bool accept() override;
    void cancelled() override { lRetVal = false; }

private:
    void prevzeti_hodnot();
    void lookUp();
    AssetValues fields() const;

    Cursor cMajSku;
    OdpisyMajetku engine_;
    QString invent_, nazev_, skupina_;
    Decimal porizov_, techZhod_, opravky_, opravkyBezne_, limit_, pomer_;
    QDate datUved_, datumTz_;
    Decimal odpisLet_;
    bool prerus_ = false;
    QDate datVyr_;
};

} // namespace zepir::sibling
