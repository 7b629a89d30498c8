#pragma once

#include <QString>

namespace zepir {

/// Sends one mail whose body is a prepared text file. `send` answers with the codes below, or 0 when the server took
/// the mail and 1 when it did not.
class sendmail {
public:
    static constexpr int kNoLibrary = -1023;
    static constexpr int kNoSubject = -1022;
    static constexpr int kNoTextFile = -1021;
    static constexpr int kNoRecipient = -1020;
    static constexpr int kNoSender = -1019;
    static constexpr int kNoServer = -1018;

    /// The folder of the program; the sender needs no library from it.
    explicit sendmail(const QString& programFolder);

    /// `server` may carry a port ("smtp.example.cz:587"). A non-empty `organisation` adds the makers' organisation
    /// line; a `log` file gets the dialogue with the server.
    int send(const QString& subject, const QString& textFile, const QString& attachment, const QString& recipient,
             const QString& sender, const QString& server, const QString& organisation, const QString& log);

    bool dllok = true;

private:
    QString folder_;
};

} // namespace zepir
