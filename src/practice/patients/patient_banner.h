#pragma once

#include "practice/patients/patients.h"

class QWidget;

namespace zepir {

class Form;

/// The band that tells, over every page of the card, whose card it is and what the doctor must not overlook.
QWidget* makePatientBanner(Form& form, const CursorOf<KARTA>& patients);

} // namespace zepir
