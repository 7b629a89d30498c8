#pragma once

#include "support/sample/sample.h"

namespace zepir {

/// Makes a whole data source whose one practice, in DATA1, is a sample. Its administrator has the initial password.
/// It leaves everything closed, and throws `Failure` when a step fails.
void createSampleSource(const QString& folder, const SampleSize& size);

} // namespace zepir
