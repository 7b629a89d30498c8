#pragma once

#include "platform/core/value.h"

#include <QDate>
#include <QString>

#include <functional>
#include <optional>
#include <utility>

namespace zepir {

/// What the firm's settings say of its fiscal year.
struct FiscalSettings {
    bool lZibHospRok = false; ///< a business year of its own rather than the calendar year
    QDate dZibHospRokOd;
    QDate dZibHospRokDo;
    QString cZibRok;         ///< the processing year, as stored
    int nZibObdobiPosun = 0; ///< months by which period 1 lies after January
    int nZibMutace = 1;      ///< 2 English, 3 German, else Czech
};

/// The first and last day of a business year.
using YearBounds = std::pair<QDate, QDate>;
/// The register of earlier and later business years: the first of its rows that holds the day.
using YearRegister = std::function<std::optional<YearBounds>(QDate day)>;

/// Answers every question about the fiscal year and its periods. Days that are empty stand for today where the
/// question takes a default.
class FiscalYear {
public:
    FiscalYear(FiscalSettings settings, YearRegister earlierYears, QDate today);

    /// The current fiscal year.
    YearBounds current() const;
    /// The fiscal year that holds the day; the register is asked only for a day outside the current one.
    YearBounds containing(QDate day) const;

    QDate DejHRdo(QDate day, bool first = false) const;
    QDate DejHROd(QDate day) const { return DejHRdo(day, true); }
    QString DejHROdDo() const;
    QString DejHRMROdDo(QDate from = {}, QDate to = {}) const;
    Value DejRokHRdo(bool asNumber = false) const;
    Value DejRokHRod(bool asNumber = false) const;

    bool PatriDoHR(QDate day = {}) const;
    bool PatriNeboPredHR(QDate day = {}) const;
    bool PatriNeboPoHR(QDate day = {}) const;
    bool PredHR(QDate day = {}) const;
    bool PoHR(QDate day = {}) const;

    QString DejHrRokObdobi(const QString& period) const;
    /// `period` is a number or a text holding one; an empty `shift` takes the setting's.
    QString DejNazObd(const Value& period, const Value& gap = 0, const Value& shift = 0) const;

    /// The texts of a statement's period, which the caller keeps as `cOdDo`, `cDatum` and `cMesic`.
    struct PeriodTexts {
        QString cOdDo;
        QString cDatum;
        QString cMesic;
    };
    PeriodTexts DejObdOdDo(int mode, const Value& first, const Value& second) const;

    int PocMesDD(QDate end = {}, QDate start = {}) const;

private:
    int processingYear() const;
    bool hasFirstDay() const;
    bool hasLastDay() const;
    QDate orToday(QDate day) const { return day.isValid() ? day : today_; }

    FiscalSettings settings_;
    YearRegister register_;
    QDate today_;
};

int DejPocMesOd(QDate day, QDate from, QDate to);
int DejPocMesDo(QDate day, QDate from, QDate to);
int Dto12RM(QDate day);
/// Whether both days lie in one range, or else in one fiscal year. Each day must be a date, which may be empty.
bool StejneObdobi(const FiscalYear& year, const Value& first, const Value& second, const Value& from = false,
                  const Value& to = false);

} // namespace zepir
