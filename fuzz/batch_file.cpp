#include "harness.h"
#include "practice/billing/format/file_reader.h"

void zepir::fuzz(const QByteArray& bytes)
{
    require(readKdavka(bytes).size() == readFdavka(bytes).size(), "each viewer shows every line");
}
