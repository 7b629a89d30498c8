#pragma once

// What every test includes: the assertions, and readable failures for our values.

#include "platform/core/error.h"
#include "platform/core/value.h"
#include "support/base/fake_clock.h"
#include "support/base/temp_folder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <ostream>

std::ostream& operator<<(std::ostream& out, const QString& text);
void PrintTo(const QString& text, std::ostream* out);
void PrintTo(const QByteArray& bytes, std::ostream* out);
void PrintTo(QDate date, std::ostream* out);

namespace zepir {

void PrintTo(Decimal number, std::ostream* out);
void PrintTo(DateTime moment, std::ostream* out);

template <typename T>
testing::AssertionResult succeeded(const Result<T>& result)
{
    return result ? testing::AssertionSuccess() : testing::AssertionFailure() << result.error().text.toStdString();
}

/// `EXPECT_THAT(text, HasText("kůň"))`
MATCHER_P(HasText, part, "")
{
    return arg.contains(part);
}

} // namespace zepir

#define EXPECT_OK(...) EXPECT_TRUE(::zepir::succeeded(__VA_ARGS__))
#define ASSERT_OK(...) ASSERT_TRUE(::zepir::succeeded(__VA_ARGS__))
