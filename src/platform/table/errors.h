#pragma once

/// The numbers in the Error or Failure of the table layer, beside kErrorNumericOverflow and kErrorTypeMismatch.
namespace zepir::TableError {

constexpr int kFileMissing = 1;
constexpr int kNoRow = 5;
constexpr int kFileExists = 7;
constexpr int kUnknownField = 12;
constexpr int kForeignFile = 15;
constexpr int kClosed = 52;
constexpr int kDiskFull = 56;
constexpr int kBusy = 108; ///< another station kept the file for itself longer than we wait
constexpr int kRowLocked = 109;
constexpr int kNeedsExclusive = 110;
constexpr int kReadOnly = 111;
constexpr int kInputOutput = 1105;
constexpr int kStructure = 1115; ///< a declaration is wrong, or differs from the stored table
constexpr int kUnsavedChanges = 1545;
constexpr int kUnknownTable = 1562;
constexpr int kUnknownTag = 1683;
constexpr int kInUse = 1705; ///< shared opening refused by an exclusive one, or the reverse
constexpr int kDuplicateKey = 1884;
constexpr int kDamaged = 2091;
constexpr int kRowCount = 2092; ///< an xBase header counts other rows than its file holds
/// A chunk of a packed table does not decode: the table's rows are lost, the file and its other tables are sound.
constexpr int kPackedDamaged = 2093;

} // namespace zepir::TableError
