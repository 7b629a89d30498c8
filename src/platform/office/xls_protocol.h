#pragma once

#include <cstdint>

// What the reader of `.xls` files, which runs as a process of its own, hands back to `readXls`: a damaged or crafted
// file can crash the library that reads it, and must not take the program with it. The stream is that of QDataStream,
// which the reader writes by hand: without Qt's libraries to load, it starts several times sooner.

namespace zepir::xls {

/// The program beside ours that reads one file, named as its only argument.
inline constexpr char kReaderProgram[] = "zepir-xls";

/// A file of a few bytes can claim a sheet that would fill the memory.
inline constexpr std::int64_t kMostCells = 2'000'000;

/// How the reader ends. Any other end, a crash above all, means a damaged file.
enum Exit { Read = 0, Unreadable = 2, TooLarge = 3 };

/// The kinds of cell, each followed in the stream by its value: an integer, a double, or text in UTF-8. A stream
/// begins with the sheet's height (32 bits) and width (16 bits), and then has its cells row by row; every number is
/// big-endian, and a text is its length in 32 bits and its bytes.
enum class Cell : std::uint8_t { Empty, Integer, Number, Text, Date, DateTime };

} // namespace zepir::xls
