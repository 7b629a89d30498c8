#pragma once

namespace zepir {

/// Registers the menu actions behind the keys that work on the field with the focus: hkf3 opens the calculator and
/// hksf3 puts in its value, hkf4 puts in the working date, hksf4 empties the field, hkf5 opens the calendar and hksf5
/// puts in its date. hksf2 chooses the phrase dictionary.
void registerFieldKeys();

} // namespace zepir
