#include "platform/table/database.h"
#include "platform/table/internal/connection.h"

namespace zepir {

Transaction::Transaction(const Database& database, Kind kind)
    : connection_(database.connection_), number_(database.connection().begin(kind))
{
}

Transaction::Transaction(std::shared_ptr<Connection> connection, Kind kind)
    : connection_(std::move(connection)), number_(connection_->begin(kind))
{
}

Transaction::~Transaction()
{
    rollback();
}

Status Transaction::commit()
{
    return statusOf([this] { connection_->commit(number_); });
}

void Transaction::rollback()
{
    connection_->rollBack(number_);
}

} // namespace zepir
