#pragma once

#include "framework/context/aplikace.h"
#include "framework/context/config.h"
#include "framework/context/rights.h"
#include "framework/context/sezeni.h"
#include "framework/context/uniq.h"
#include "platform/table/database.h"
#include "practice/core/kept_series.h"
#include "practice/core/settings.h"
#include "support/base/temp_folder.h"
#include "support/base/testing.h"

namespace zepir {

/// A workstation with an empty practice open and the administrator logged in, made without any window: a temporary
/// data source, the practice's database, settings, rights, ids, journal and session, all in `oApp`.
///
///     Station station;                       // or Station station("D") for a dental practice
///     station.add(RecordOf<POJISTOV>().set(POJISTOV::kod, "111"));
///     uprava.iZibCisel.set(int(Access::View));
///     oApp.oSession->spustform("Pojistov");
///
/// Declare a `FakeClock` before it, and windows and cursors after it.
class Station {
public:
    explicit Station(const QString& type = "P");
    ~Station();
    Q_DISABLE_COPY_MOVE(Station)

    Database& db() const { return *oApp.database; }
    /// The same database as another station has it, with locks and transactions of its own.
    Database otherStation() const;
    /// For a `ChildProcess`: opens the practice's files again, as the inherited ones share their locks with the parent.
    void openAnew() const;

    /// Adds a row with the next id of its table, and returns it as stored.
    template <class Table>
    RecordOf<Table> add(RecordOf<Table> row) const
    {
        return RecordOf<Table>(addRow(row));
    }

    /// Both end in "/"; the practice's folder is `oApp.sys_datapath1`.
    QString dataSource() const { return root_ / "DATA/"; }
    QString commonFolder() const { return dataSource() + "SPOLECNE/"; }

    /// Goes on as another user, who is added when missing, with that user's stored settings and rights.
    void logInAs(const QString& login) const;
    /// Goes on in practice `number` of the same data source (the first is 1), made when missing, with the
    /// administrator logged in. Settings that were only set, not saved, are lost.
    void openPractice(int number, const QString& type = "P") const;

    /// Moves the series on to `number` unless it is there already, as if it had handed that out: for a row that a test
    /// adds by hand under a number of the series.
    void handedOut(const NumberSeries& series, const QString& number) const;

    /// Every series of document numbers has its counter at or above each number that the practice's rows hold, so
    /// that none goes out twice. Checked when the station goes, whatever the test walked; as is that no row was
    /// written by a user beyond his standing as it stood when it was written.
    void expectNumbersKept() const;
    /// Every file beside the data that a test that writes leaves (the sent notes, the word index's work files) is
    /// accounted for by a row or a run. Checked when the station goes.
    void expectNothingStrayBeside() const;

private:
    Record addRow(Record row) const;
    void createDataSource() const;
    void createPractice(const QString& type, int number = 1) const;

    TempFolder root_;
};

} // namespace zepir
