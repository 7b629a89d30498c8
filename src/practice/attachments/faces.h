#pragma once

#include "practice/attachments/filing.h"

#include <QIcon>

namespace zepir {

/// A smiling, neutral or sad face for the state of an attachment's file.
QIcon faceOf(AttachmentState state);

} // namespace zepir
