/*
 * Collects rows of text and prints them in aligned columns. add() only stores; print() first
 * measures all headings and cells in terminal columns, then writes the lines, so widths are not
 * settled until the last row is in.
 */
#include "cli/output/table.h"

#include "cli/output/output.h"
#include "cli/output/text_width.h"

#include <algorithm>

namespace orvane::cli {

Table::Table(std::vector<Column> columns) : m_columns(std::move(columns)) {}

void Table::add(std::vector<std::string> cells) {
    // Gives each row exactly one cell per column, which print() needs to index the widths: missing
    // cells become empty, surplus ones are dropped.
    cells.resize(m_columns.size());
    m_rows.push_back(std::move(cells));
}

void Table::print(std::ostream& stream, const Output& output) const {
    std::vector<std::size_t> widths;
    for (const auto& column : m_columns)
        widths.push_back(displayWidth(column.heading));
    for (const auto& row : m_rows)
        for (std::size_t i = 0; i < row.size(); ++i)
            widths[i] = std::max(widths[i], displayWidth(row[i]));

    const auto printRow = [&](const std::vector<std::string>& cells, bool heading) {
        std::string line;
        for (std::size_t i = 0; i < cells.size(); ++i) {
            const bool last = i + 1 == cells.size();
            // Measured on the plain cell, before bold is added, since displayWidth() would count
            // the characters of the escape codes.
            const std::string padding(widths[i] - displayWidth(cells[i]), ' ');
            const std::string cell = heading ? output.bold(cells[i]) : cells[i];
            // A right-aligned column is padded on its left even when it is the last.
            if (m_columns[i].align == Align::Right)
                line += padding + cell;
            else
                line += last ? cell : cell + padding;
            if (!last) line += "  ";
        }
        stream << line << '\n';
    };
    std::vector<std::string> headings;
    for (const auto& column : m_columns)
        headings.push_back(column.heading);
    printRow(headings, true);
    for (const auto& row : m_rows)
        printRow(row, false);
}

} // namespace orvane::cli
