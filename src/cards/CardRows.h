#pragma once

#include <vector>

#include "core/Math.h"

namespace dunmere {

/// The row of a card table that a stored value names. A value without a row, which only a damaged or forged record
/// holds, reads as row 0.
template <class Row>
int RowNumber(const std::vector<Row>& rows, int value) {
  return value >= 0 && value < Count(rows) ? value : 0;
}

/// Needs a table with at least one row, as every card table has.
template <class Row, class Value>
const Row& RowOf(const std::vector<Row>& rows, Value value) {
  return rows[RowNumber(rows, static_cast<int>(value))];
}

}  // namespace dunmere
