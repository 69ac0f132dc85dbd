/*
 * Stores a table as separately allocated rows and routes single-cell access through Clamp, which
 * pulls indexes to the nearest edge and fails only while the grid is unallocated.
 */
#include "engine/k_int_grid.h"

K_IntGrid::~K_IntGrid() {
  for (int r = 0; r < rowCount_; ++r) delete[] rows_[r];
  delete[] rows_;
}

void K_IntGrid::Allocate(int rowCount, int columnCount) {
  if (rows_ != nullptr || rowCount <= 0 || columnCount <= 0) return;
  rowCount_ = rowCount;
  columnCount_ = columnCount;
  rows_ = new int*[rowCount];
  // The trailing parentheses zero the cells, so a new grid reads 0 throughout.
  for (int r = 0; r < rowCount; ++r) rows_[r] = new int[columnCount]();
}

void K_IntGrid::Clear() {
  for (int r = 0; r < rowCount_; ++r) {
    for (int c = 0; c < columnCount_; ++c) rows_[r][c] = 0;
  }
}

bool K_IntGrid::Clamp(int& row, int& column) const {
  if (rows_ == nullptr) return false;
  if (row >= rowCount_) row = rowCount_ - 1;
  if (row < 0) row = 0;
  if (column >= columnCount_) column = columnCount_ - 1;
  if (column < 0) column = 0;
  return true;
}

int K_IntGrid::Get(int row, int column) const {
  if (!Clamp(row, column)) return 0;
  return rows_[row][column];
}

void K_IntGrid::Set(int row, int column, int value) {
  if (Clamp(row, column)) rows_[row][column] = value;
}

int K_IntGrid::FindLowestBlocked(int row, int fromColumn) const {
  int column = fromColumn;
  if (!Clamp(row, column)) return -1;
  // Scanning down makes the first hit the greatest: with 2 in columns 3 and 7, fromColumn 4 gives
  // 7 and fromColumn 8 gives -1, given more than 8 columns.
  for (int c = columnCount_ - 1; c >= column; --c) {
    if (rows_[row][c] == 2) return c;
  }
  return -1;
}
