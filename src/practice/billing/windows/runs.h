#pragma once

// The billing runs that the menu starts.

namespace zepir {

/// The monthly batch: asks, checks, writes the batch and invoice files, and closes the accounts.
void davka1();

/// Checks the open accounts as the monthly batch would, and changes nothing.
void kontrol1();

/// The batch of registration forms.
void regpac1();

/// Writes the birth numbers of all patients for the general insurer.
void DavkaRC();

/// Compares the insurer's answer with the patient cards, and offers to mend them.
void KontroRC();

} // namespace zepir
