#pragma once

#include "tables/davky.h"

namespace zepir {

/// A row of DAVKY has each of these twice: for the national files, and for those of persons insured in the EU.
struct DavkyFields {
    Field<DAVKY, QString> kdavka, fdavka, poznamka;
    Field<DAVKY, Decimal> pocdav, sumpocdokl, sumbody, summatkc, sumcena, sumcenbod, celkemkc, vdavkachkc;
    Field<DAVKY, QString> fakdavobd, fakcislo;
    Field<DAVKY, QDate> fakvystav, faksplat, odeslana;
};

inline const DavkyFields& davkyFields(bool eu)
{
    using D = DAVKY;
    static constexpr DavkyFields kNational{
        D::kdavka,    D::fdavka,   D::poznamka,   D::pocdav,    D::sumpocdokl, D::sumbody,   D::summatkc, D::sumcena,
        D::sumcenbod, D::celkemkc, D::vdavkachkc, D::fakdavobd, D::fakcislo,   D::fakvystav, D::faksplat, D::odeslana};
    static constexpr DavkyFields kEu{D::kdavka_eu,  D::fdavka_eu,  D::poznam_eu,  D::pocdav_eu,
                                     D::sumpocd_eu, D::sumbody_eu, D::summat_eu,  D::sumcena_eu,
                                     D::sumcenb_eu, D::celkem_eu,  D::vdavkac_eu, D::fakdavo_eu,
                                     D::fakcis_eu,  D::fakvyst_eu, D::fakspl_eu,  D::odesla_eu};
    return eu ? kEu : kNational;
}

} // namespace zepir
