#pragma once

#include <QString>

#include <exception>
#include <optional>
#include <source_location>
#include <utility>
#include <variant>

namespace zepir {

/// Why something failed: the system's error number (0 where it has none) and a Czech text for the user.
struct Error {
    int number = 0;
    QString text;
    /// The user has been told of it already, or has given up, as with a "Ne" to the lock question: nobody shows it or
    /// asks again.
    bool answered = false;
};

inline constexpr int kErrorNumericOverflow = 39;
inline constexpr int kErrorDivisionByZero = 1307;

/// An unexpected failure. The guard around each user action catches it; none crosses Qt's event loop.
class Failure : public std::exception {
public:
    explicit Failure(Error error, std::source_location where = std::source_location::current());
    Failure(int number, const QString& text, std::source_location where = std::source_location::current());

    const Error& error() const { return error_; }
    const std::source_location& where() const { return where_; }
    const char* what() const noexcept override { return utf8_.constData(); }

private:
    Error error_;
    QByteArray utf8_;
    std::source_location where_;
};

/// A value, or the expected failure that prevented it. Reading the value of a failed result throws its error.
template <typename T>
class [[nodiscard]] Result {
public:
    template <typename U = T>
    requires std::is_convertible_v<U&&, T> Result(U&& value) : state_(std::in_place_index<0>, std::forward<U>(value)) {}
    Result(Error error) : state_(std::in_place_index<1>, std::move(error)) {}

    bool ok() const { return state_.index() == 0; }
    explicit operator bool() const { return ok(); }
    const Error& error() const { return std::get<1>(state_); }

    T& operator*() & { return checked(*this); }
    const T& operator*() const& { return checked(*this); }
    T operator*() && { return std::move(checked(*this)); }
    T* operator->() { return &checked(*this); }
    const T* operator->() const { return &checked(*this); }

    T orThrow(std::source_location where = std::source_location::current()) &&
    {
        return std::move(checked(*this, where));
    }
    const T& orThrow(std::source_location where = std::source_location::current()) const&
    {
        return checked(*this, where);
    }
    T valueOr(T fallback) const& { return ok() ? **this : std::move(fallback); }

private:
    static auto& checked(auto& self, std::source_location where = std::source_location::current())
    {
        if (!self.ok())
            throw Failure(self.error(), where);
        return std::get<0>(self.state_);
    }

    std::variant<T, Error> state_;
};

template <>
class [[nodiscard]] Result<void> {
public:
    Result() = default;
    Result(Error error) : error_(std::move(error)) {}

    bool ok() const { return !error_; }
    explicit operator bool() const { return ok(); }
    const Error& error() const { return error_.value(); }

    void orThrow(std::source_location where = std::source_location::current()) const
    {
        if (error_)
            throw Failure(*error_, where);
    }

private:
    std::optional<Error> error_;
};

/// Success (`return {};`) or an `Error`.
using Status = Result<void>;

/// Runs work that returns a `Result`, and gives a `Failure` that it throws as that result's error.
template <typename Work>
auto attempt(Work&& work) -> decltype(work())
{
    try {
        return work();
    } catch (const Failure& failure) {
        return failure.error();
    }
}

/// Runs work that returns nothing, and gives a `Failure` that it throws as an error.
template <typename Work>
Status statusOf(Work&& work)
{
    return attempt([&]() -> Status {
        work();
        return {};
    });
}

} // namespace zepir

/// Returns from the calling function with the error of a failed `Result`.
#define ZEPIR_TRY(result)                                                                                              \
    do {                                                                                                               \
        if (const auto& tried = (result); !tried)                                                                      \
            return tried.error();                                                                                      \
    } while (false)
