#include "practice/patients/card_extensions.h"

namespace zepir {

CardExtensions& cardExtensions()
{
    static CardExtensions extensions;
    return extensions;
}

} // namespace zepir
