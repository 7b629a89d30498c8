#pragma once

#include "framework/context/setting.h"
#include "framework/ui/dialogs/dlgwiz.h"

#include <QMap>

namespace zepir {

/// The highest version of each table that a folder offers, by files named `<TABLE>.<n>`.
QMap<QString, QString> offeredInFolder(const QString& folder, const QStringList& tables);

/// "Aktualizace číselníků pro evidenci očkování": which of the four lists of the drug agency to load. The offered
/// versions are the public values `cNovLatka` to `cNovDavka`.
class dlg_akteo : public dlgwiz {
public:
    dlg_akteo();

    bool llAktLatka = false, llAktNemoc = false, llAktSchem = false, llAktDavka = false;

private:
    struct List {
        bool* result;
        const char* caption;
        const char* tip;
        const Setting<QString>* used;
        const char* offered;
        QString usedText;
        QString offeredText;
        bool ticked = false;
        zibtxt* offeredBox = nullptr;
    };
    void aboutToShow() override;
    bool accept() override;

    std::vector<List> lists_;
};

/// "Aktualizace číselníků ÚZIS", with the conversion of the records to the institute's codes.
class dlg_aktuzis : public dlgwiz {
public:
    dlg_aktuzis();

    bool llAktLatka = false, llAktCesta = false, llAktMisto = false, llAktTyp = false, llAktPrevod = false;

private:
    void aboutToShow() override;
    bool accept() override;

    bool latka_ = false, cesta_ = false, misto_ = false, typ_ = false, prevod_ = false;
};

/// "Aktualizace číselníků ARI/ILI".
class dlg_aktari : public dlgwiz {
public:
    dlg_aktari();

    bool llAktDiag = false;

private:
    void aboutToShow() override;
    bool accept() override;

    bool diag_ = false;
};

/// The updates of the vaccination code lists from a folder, for the menu.
void registerVaccinationUpdates();

} // namespace zepir
