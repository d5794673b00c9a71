/*
 * Instantiates the arithmetic once, for the header's extern template declaration.
 */
#include "Extended.h"

#include "BasicExtendedArithmetic.h"

namespace calc {

template class BasicExtended<ExtendedReal>;

}  // namespace calc
