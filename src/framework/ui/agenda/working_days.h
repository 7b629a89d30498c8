#pragma once

#include <QDate>

namespace zepir {

class Rows;

/// The working days from one date to another, both included, by the calendar `prackal`: a day of the type "S" is a
/// holiday and one of the type "P" a working day. 0, with a notice, when the calendar lacks either date.
int pocpracdni(const Rows& prackal, QDate from, QDate to);

} // namespace zepir
