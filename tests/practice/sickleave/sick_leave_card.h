#pragma once

// The case register's lists, notifications and filings against a loopback register.

#include "framework/context/product.h"
#include "framework/context/sezeni.h"
#include "framework/print/module.h"
#include "framework/sys/passwords.h"
#include "platform/core/clock.h"
#include "platform/core/date.h"
#include "platform/os/files.h"
#include "practice/codelists/module.h"
#include "practice/patients/karta.h"
#include "practice/patients/module.h"
#include "practice/sickleave/module.h"
#include "practice/sickleave/register_lists.h"
#include "practice/sickleave/rules.h"
#include "support/driver/driver.h"
#include "support/os/desktop.h"
#include "support/print/fake_printers.h"
#include "support/print/report_text.h"
#include "support/server/http_server.h"
#include "support/surgery/surgery.h"
#include "tables/chorob.h"
#include "tables/hol.h"
#include "tables/hpn.h"
#include "tables/zol.h"

#include <QDirIterator>

#include <thread>

#include <nlohmann/json.hpp>

namespace zepir {

using Json = nlohmann::ordered_json;

inline constexpr char kPassword[] = "Velmi-Tajne-77";

/// A practice that files sick notes with a case register on a loopback server.
struct CaseRegister : Surgery {
    CaseRegister()
    {
        registerPatients();
        registerCodeLists();
        registerSickLeave();
        registerPrint();
        setInstallation("hosts/ikr", server.host());
        setInstallation("ikr/patience", "2");
        uconfig.cZibIcpe.set("12345678");
        uconfig.cZibIcz.set("87654321");
        uconfig.cZibSSZ.set("123");
        uconfig.cZibLekarID.set("lekar01");
        uconfig.cZibLekarPass.set(sys_encrypt_string(kPassword));
    }

    void answer(const char* action, const Json& reply, int status = 200)
    {
        server.answer(QByteArray("/ikr/") + action, QByteArray::fromStdString(reply.dump()), status,
                      {"Content-Type: application/json"});
    }
    static Json rows(const char* cursor, Json list) { return {{"ok", true}, {"kurzory", {{cursor, list}}}}; }
    Json lastRequest() const { return Json::parse(server.requests().back().body.toStdString()); }
    /// Prints from the print dialog in front, and gives the text.
    QString print()
    {
        const size_t before = printers.jobs.size();
        ui.press("cmdTisk");
        ui.press("cmdZrus");
        return printers.jobs.size() > before ? pdfText(printers.jobs.back().pdf) : QString();
    }

    HttpServer server;
    FakePrinters printers;
    Driver ui;
};

struct SickLeaveCard : CaseRegister {
    /// `before` finds the patient stored and the card not open yet.
    explicit SickLeaveCard(const std::function<void(SickLeaveCard&)>& before = {})
    {
        addPatient();
        if (before)
            before(*this);
        ui.start([] { oApp.oSession->spustform("Karta"); });
        ui.keys("Novák");
        ui.key(Qt::Key_Return);
        ui.page("Neschopenky");
    }
    void newElectronicCase()
    {
        ui.press("cmdNovaHpn");
        ui.press("OK");
    }
    std::vector<RecordOf<HPN>> cases() const
    {
        std::vector<RecordOf<HPN>> all;
        for (const auto& row : db.rows<HPN>())
            all.emplace_back(row);
        std::ranges::sort(all, {}, [](const auto& row) { return row[HPN::id]; });
        return all;
    }
};

} // namespace zepir
