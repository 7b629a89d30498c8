#pragma once

#include "platform/core/error.h"
#include "platform/table/cursor.h"

#include <QByteArray>

#include <functional>
#include <optional>

namespace zepir::sibling {

/// A client that posts JSON documents to the interface of the firm's e-shop, host and account from the firm's
/// settings. The credentials travel only over TLS with a verified certificate.
class handler {
public:
    handler();
    virtual ~handler() = default;

    /// The name of the collection table.
    QString lccursor;
    QString lcapipath;
    QString lchostname;
    int liport = 443;
    int litls = 1;
    int liautoreconnect = 1;
    QString lcusername;
    QString lcpassword;

    /// Sends every row in one request, or with `all` false one request a row. True when every request was answered
    /// "OK", also when there was nothing to send; it stops at the first failure, whose Czech reason is then in
    /// `ErrText`.
    bool post(bool all);
    /// Collects, then posts one row a request.
    bool process();
    /// Collects the rows to send; how many.
    virtual int prepare() = 0;

    QString ErrText;

protected:
    /// The body of all rows; nothing when there is no row.
    virtual std::optional<QByteArray> get_all_json() = 0;
    /// The body of the next row, from the first; nothing at the end.
    virtual std::optional<QByteArray> get_next_json() = 0;

private:
    bool send(const QByteArray& body);
};

/// Reports the stock levels that a save changes to the e-shop's "/api/update/stockitem".
class h_sklpoh : public handler {
public:
    /// `sklkarta` is the stock-card table with the save's pending changes.
    explicit h_sklpoh(const Cursor& sklkarta);

    /// One row for each stored stock card whose level or ordered quantity the pending changes edit.
    int prepare() override;
    /// The collection: store, item, change, ordered, level and stock price.
    Cursor& collection() { return *collection_; }

protected:
    std::optional<QByteArray> get_all_json() override;
    std::optional<QByteArray> get_next_json() override;

private:
    const Cursor& sklkarta_;
    std::optional<Cursor> collection_;
    bool started_ = false;
};

/// Whether the settings have stock levels posted to the e-shop: method 2, live levels, the Internet allowed, and a
/// host, user and password.
bool eshopStockEnabled();

/// The e-shop's part of a save that moves stock, in two steps: `collect` while the changed levels of `sklkarta` are
/// still pending, inside the save; `send` after the commit. A post that fails does not touch the save: the user is
/// told which cards were not sent and the journal records it.
class EshopStockChange {
public:
    void collect(const Cursor& sklkarta);
    void send();

private:
    std::optional<h_sklpoh> poster_;
    int rows_ = 0;
};

/// The save of a document that moves stock: collects the e-shop's rows from the pending changes of `sklkarta`, runs
/// `write`, and after a successful write posts them. A post that fails does not touch the save: the user is told which
/// cards were not sent and the journal records it. Returns the write's result.
Status saveWithEshop(const Cursor& sklkarta, const std::function<Status()>& write);

/// Why the e-shop's reply of this status and body refuses a post, in Czech; empty when it answered "OK".
QString eshopRefusal(int status, const QByteArray& body);

/// The body gzip-compressed.
QByteArray gzipped(const QByteArray& body);

} // namespace zepir::sibling
