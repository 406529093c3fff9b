#pragma once

// One line of progress on standard error while a host call runs: a spinner,
// how much has been seen and the folder being read. Drawn only when standard
// error is a terminal, at most ten times a second, and erased when the call
// ends, so that pipes, logs and cron mail stay clean.

#include "host/value.h"

#include <chrono>
#include <string>

namespace orvane::cli {

class ProgressLine {
  public:
    // task: the progress task shown ("" or no terminal: nothing is drawn).
    explicit ProgressLine(std::string task);
    ~ProgressLine();
    ProgressLine(const ProgressLine&) = delete;
    ProgressLine& operator=(const ProgressLine&) = delete;

    // A progress record of the host; those of other tasks are passed over.
    void show(const host::Value& record);
    void erase();

  private:
    std::string m_task;
    bool m_enabled;
    bool m_drawn = false;
    int m_columns;
    unsigned m_turn = 0;
    std::chrono::steady_clock::time_point m_lastDraw{};
};

// The text of one progress line, at most `columns` characters wide.
std::string progressText(std::string_view task, const host::Value& record, unsigned turn,
                         int columns);

} // namespace orvane::cli
