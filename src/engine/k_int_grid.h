// A rectangular table of ints whose reads and writes clamp both indexes into the table.
#pragma once

class K_IntGrid {
 public:
  K_IntGrid() = default;
  ~K_IntGrid();
  K_IntGrid(const K_IntGrid&) = delete;
  K_IntGrid& operator=(const K_IntGrid&) = delete;

  // Only an empty grid is allocated; a grid that has rows keeps its size and values.
  void Allocate(int rowCount, int columnCount);
  void Clear();
  // Each index is clamped on its own. An empty grid reads 0 and ignores writes.
  int Get(int row, int column) const;
  void Set(int row, int column, int value);

  // The greatest column index from the last column down to `fromColumn` (clamped) whose cell
  // in `row` (clamped) holds 2, the blocked mark; -1 when none. The main game indexes its grid
  // [x / 20][y / 20], so this is the lowest blocked cell of a screen column.
  int FindLowestBlocked(int row, int fromColumn) const;

  int GetRowCount() const { return rowCount_; }
  int GetColumnCount() const { return columnCount_; }

 private:
  bool Clamp(int& row, int& column) const;

  int** rows_ = nullptr;
  int rowCount_ = 0;
  int columnCount_ = 0;
};
