#pragma once

namespace zepir {

class frmKarta;

/// "PLA": the patient pays for treatment, in the dental practice from the products that he has been given.
void payFromCard(frmKarta& card);
/// Puts the patient into the queue of prosthetic work.
void queueFromCard(frmKarta& card);

} // namespace zepir
