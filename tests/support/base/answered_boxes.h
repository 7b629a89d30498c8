#pragma once

namespace zepir {

/// While one stands, someone answers the message boxes that the program shows, as a test's driver does; without one, a
/// box that waits for its answer would wait for ever.
class AnsweredBoxes {
public:
    AnsweredBoxes();
    ~AnsweredBoxes();
    AnsweredBoxes(const AnsweredBoxes&) = delete;
    AnsweredBoxes& operator=(const AnsweredBoxes&) = delete;

    static bool areAnswered();
};

} // namespace zepir
