#include "harness.h"
#include "practice/codelists/update/loading.h"
#include "practice/codelists/update/versions.h"
#include "practice/schema/schema.h"

void zepir::fuzz(const QByteArray& bytes)
{
    static const Database database = Database::inMemory(practiceTables());

    const QString path = fileWith(bytes);
    for (const PublishedList& list : publishedLists())
        std::ignore = readList(database, list.loader({.version = "100"}), path);

    if (const auto webList = dej_zib_ciselniky(bytes))
        std::ignore = zjistiweb(*webList, "P");
}
