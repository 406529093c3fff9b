#pragma once

// Columns of text for people: cells padded to the widest of their column,
// numbers to the right, the last column never padded (paths run on).

#include <ostream>
#include <string>
#include <vector>

namespace orvane::cli {

class Output;

class Table {
  public:
    enum class Align { Left, Right };
    struct Column {
        std::string heading;
        Align align = Align::Left;
    };

    explicit Table(std::vector<Column> columns);
    void add(std::vector<std::string> cells);
    bool empty() const { return m_rows.empty(); }
    // The headings in bold, then the rows.
    void print(std::ostream& stream, const Output& output) const;

  private:
    std::vector<Column> m_columns;
    std::vector<std::vector<std::string>> m_rows;
};

} // namespace orvane::cli
