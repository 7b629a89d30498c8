#include "framework/db/product_schema.h"

#include "framework/context/aplikace.h"
#include "framework/context/product.h"

namespace zepir {

const ProductSchema& productSchema()
{
    if (!oApp.oMojeAplikace->oSchema || oApp.oMojeAplikace->cDatabaze1.isEmpty())
        throw Failure(0, "Databáze určena chybně.");
    return *oApp.oMojeAplikace->oSchema;
}

} // namespace zepir
