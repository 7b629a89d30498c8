#pragma once

#include "platform/os/folders.h"
#include "support/base/temp_folder.h"
#include "support/xbase/xbase_writer.h"

namespace zepir {

/// An installation of the previous generation: its configuration, its status table and a data folder, with a few
/// rows in each file that the tests look at. Tests change the files before they import them.
class OldPractice {
public:
    using Columns = QList<XBaseWriter::Column>;

    explicit OldPractice(const QString& edition = "VOLTIS")
        : root_(folder.path() + "/" + edition + "/"), data_(root_ + "DATA/")
    {
        makeFolder(data_).orThrow();
        writeConfig({configRow()});
        XBaseWriter status({{"Cesta", 'C', 40}});
        for (int row = 1; row <= 40; ++row)
            status.row({row == 1 || row == 31 || row == 36 ? "DATA\\" : ""});
        status.write(root_ + "STATUS.DBF");

        XBaseWriter({{"Kod", 'C', 3},
                     {"IcoZar", 'C', 8},
                     {"Pocet", 'N', 1},
                     {"PojOdb1", 'C', 3},
                     {"IcoZar2", 'C', 8},
                     {"PojOdb2", 'C', 3},
                     {"Recept", 'C', 1}})
            .row({"201", "87654321", 8, "002", "", "", ""})
            .row({"111", "12345678", 5, "001", "22222222", "002", ""})
            .write(data_ + "POJISTOV.DBF");
        XBaseWriter({{"Doklad", 'C', 10}, {"Rok", 'C', 2}, {"Vystavena", 'D'}})
            .row({"0000000041", "05", QDate(2005, 1, 15)})
            .row({"0000000042", "20", QDate(2020, 1, 15)})
            .write(data_ + "POH1.DBF");
        XBaseWriter({{"Jmeno", 'C', 40}, {"Rod_cis", 'C', 13}, {"Adr1", 'C', 40}, {"Pozn", 'M'}})
            .row({"Novák Jan MUDr.", "5501011234", "Dlouhá 12/5", "Alergie na pyl"})
            .row({"Dvořák", "6001011234", "Náměstí Míru", ""})
            .write(data_ + "KARTA.DBF");
        XBaseWriter({{"Hciv", 'C', 7},
                     {"Hrod", 'C', 13},
                     {"Hukl", 'C', 1},
                     {"Hcenbod", 'N', 10, 2},
                     {"Hpma", 'N', 10, 2},
                     {"Hcena", 'N', 10, 2}})
            .row({"0000001", "5501011234", "u", Decimal::fromScaled(12050, 2), 30, Decimal::fromScaled(4950, 2)})
            .row({"0000002", "6001011234", "x", 0, 0, 0})
            .write(data_ + "UCTY.DBF");
        XBaseWriter({{"Hciv", 'C', 7}, {"Vdat", 'D'}, {"Vkod", 'C', 5}, {"Provedl", 'C', 30}})
            .row({"0000001", QDate(2025, 3, 3), "09543", "MUDr. Zástup"})
            .row({"0000001", QDate(2025, 3, 3), "01021", ""})
            .row({"0000002", QDate(), "09543", ""})
            .write(data_ + "UCTYVYK.DBF");
        XBaseWriter({{"Hciv", 'C', 7}, {"Ldat", 'D'}, {"Provedl", 'C', 30}})
            .row({"0000001", QDate(2025, 2, 10), "MUDr. Zástup"})
            .write(data_ + "UCTYLEKY.DBF");
        XBaseWriter({{"Cislo", 'C', 5}, {"Hrod", 'C', 13}, {"Cena1", 'N', 8, 2}, {"Cena2", 'N', 8, 2}, {"Datum2", 'D'}})
            .row({"04711", "5501011234", 300, 300, QDate(2024, 5, 2)})
            .row({"04712", "5501011234", 300, 0, QDate()})
            .write(data_ + "PLATBY.DBF");
        XBaseWriter({{"Cislo", 'C', 5}, {"Vkod", 'C', 5}}).row({"04711", "P01"}).write(data_ + "PLATBYR.DBF");
        XBaseWriter({{"Kod", 'C', 5}, {"Naz", 'C', 60}}).row({"P01", "Bělení zubů"}).write(data_ + "CENIKVYK.DBF");
        XBaseWriter({{"Rod_cis", 'C', 13}, {"Datum", 'D'}, {"Text", 'M'}})
            .row({"5501011234", QDate(2024, 5, 2), "Kontrola"})
            .row({"9999999999", QDate(2024, 5, 3), "Bez karty"})
            .write(data_ + "CHOROB.DBF");
        XBaseWriter({{"Kod", 'C', 7}, {"Mesicu", 'N', 3}})
            .row({"0954", 12})
            .row({"09543", 24})
            .row({"095431", 36})
            .write(data_ + "ZIVOT.DBF");
        XBaseWriter({{"Kod", 'C', 5}, {"Naz", 'C', 60}, {"Zivot", 'N', 3}})
            .row({"09543", "Regulační poplatek", 0})
            .row({"0954", "Kratší kód", 5})
            .row({"01021", "Komplexní vyšetření", 7})
            .write(data_ + "VYKONY.DBF");
    }

    QString config() const { return root_ + "CONFIG.DBF"; }
    QString root() const { return root_; }
    QString data() const { return data_; }

    /// The row of the only user, as the tests change it.
    static QList<AnyValue> configRow(const QString& doctor = "MUDr. Jan Novák")
    {
        return {doctor, "STATUS", "6.2.20", "00012", "",    "12345678",   " 19-123457 ",
                "0100", "04711",  "0042",   "002",   "111", Decimal(120), true};
    }
    void writeConfig(const QList<QList<AnyValue>>& rows, bool version80 = true) const
    {
        Columns columns = {{"Lekar", 'C', 30},     {"Status", 'C', 8},    {"AKTDR", 'C', 10},    {"POSLNADS", 'C', 5},
                           {"Zarizeni", 'C', 40},  {"FakIco", 'C', 10},   {"FakUcet", 'C', 20},  {"FakKod", 'C', 4},
                           {"PoslPlatba", 'C', 5}, {"PoslDavka", 'C', 5}, {"Odbornost", 'C', 3}, {"RecTypPuv", 'C', 20},
                           {"Doba", 'N', 3},       {"OdbDg", 'L'}};
        if (!version80)
            columns[3] = {"POSLNADX", 'C', 5};
        XBaseWriter config(columns);
        for (const auto& row : rows)
            config.row(row);
        config.write(this->config());
    }

    TempFolder folder;

private:
    QString root_;
    QString data_;
};

} // namespace zepir
