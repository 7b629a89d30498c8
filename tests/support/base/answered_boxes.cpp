#include "support/base/answered_boxes.h"

namespace zepir {
namespace {

int answerers = 0;

} // namespace

AnsweredBoxes::AnsweredBoxes()
{
    ++answerers;
}

AnsweredBoxes::~AnsweredBoxes()
{
    --answerers;
}

bool AnsweredBoxes::areAnswered()
{
    return answerers > 0;
}

} // namespace zepir
