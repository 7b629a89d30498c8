#pragma once

#include "platform/core/date.h"
#include "platform/core/error.h"
#include "platform/table/database.h"
#include "tables/hpn.h"

#include <map>

namespace zepir {

class hpn;

/// Whether a sick note of that kind (`HPN.typ`) goes to the register.
bool isElectronic(const QString& kind);

/// Whether the user may file to the register what the practice then stores of it: the surgery's right to add.
bool mayFileToRegister();
/// What a user is told who may not.
inline constexpr char kNoRightToFile[] = "Pro uskutečnění této operace nemáte dostatečné oprávnění!";

/// Sends a sick note's filing ("RDPN1", "RDPN3", "PTDPN") through a client that is set up, and stores its mark, time
/// and id once the register has accepted it. An error without a text: the register refused, and the client says why;
/// a user who may not file sends nothing.
Status fileSickNote(const Database& database, hpn& client, const RecordOf<HPN>& row, const QString& filing);

/// Sets the client up from the settings, runs the action under a waiting notice and, on failure, tells the user.
bool runRegister(hpn& client, const QString& action, const QString& waiting = "Načítám data z IKR ČSSZ...");

/// The decision's number of a case's row, as the register names it: its ICPE and its order number.
QString decisionNumberOf(const Record& row);
/// The fields of a row as the register's request carries them.
std::map<QString, QString> requestDataOf(const Record& row);
/// When the register accepted what the client sent: as its answer says, else now.
DateTime acceptedAt(const hpn& client);
/// Shows the state of a filing as the register keeps it.
void showFilingState(const QString& id);

} // namespace zepir
