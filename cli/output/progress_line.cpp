/*
 * Keeps one status line on standard error by overwriting it in place. show() drops records by task
 * and by time, has progressText() build the line, and pads it to one column less than the
 * terminal's width; erase() blanks that same width, and the destructor calls it. The width is read
 * once, in the constructor, and drawing and erasing both depend on it.
 */
#include "cli/output/progress_line.h"

#include "cli/output/human_size.h"
#include "cli/output/output.h"
#include "cli/output/text_width.h"
#include "cli/platform/terminal.h"

#include <algorithm>
#include <cstdio>

namespace orvane::cli {
namespace {

constexpr auto kRedrawInterval = std::chrono::milliseconds(100);
constexpr std::string_view kSpinner = "|/-\\";

std::string_view unitOf(std::string_view task) {
    if (task == "junk") return "items";
    if (task == "delete") return "paths";
    if (task == "apps") return "programs";
    return "files";
}

// The folder of a path, either separator.
std::string_view folderOf(std::string_view path) {
    const std::size_t slash = path.find_last_of("/\\");
    // For "/file" the cut would leave nothing, so such a path is shown whole.
    return slash == std::string_view::npos || slash == 0 ? path : path.substr(0, slash);
}

} // namespace

std::string progressText(std::string_view task, const host::Value& record, unsigned turn,
                         int columns) {
    // The turn wraps over the four spinner characters: turn 5 shows the one at 1, "/".
    std::string text(1, kSpinner[turn % kSpinner.size()]);
    text += ' ' + countText(intOf(record["count"])) + ' ' + std::string(unitOf(task));
    if (const std::int64_t bytes = intOf(record["bytes"]); bytes > 0)
        text += ", " + humanSize(bytes);
    const auto* path = record["path"].getIf<std::string>();
    if (path && !path->empty()) text += "  " + std::string(folderOf(*path));
    // The last column stays free, because filling it makes some terminals wrap, and "\r" would
    // then return to the start of the wrong line.
    return clippedFromTheFront(text, static_cast<std::size_t>(std::max(columns - 1, 1)));
}

// m_columns reads m_enabled, so m_enabled must stay declared before it. The floor of 10 leaves
// room for the "..." of a clipped text, which show() relies on.
ProgressLine::ProgressLine(std::string task)
    : m_task(std::move(task)), m_enabled(!m_task.empty() && isTerminal(Stream::Err)),
      m_columns(std::max(m_enabled ? terminalColumns() : 80, 10)) {}

ProgressLine::~ProgressLine() {
    erase();
}

void ProgressLine::show(const host::Value& record) {
    if (!m_enabled) return;
    const auto* task = record["task"].getIf<std::string>();
    if (!task || *task != m_task) return;
    const auto now = std::chrono::steady_clock::now();
    // Records that come too soon are dropped, not queued, and do not advance the spinner. The
    // first one, or the first after erase(), is drawn at once.
    if (m_drawn && now - m_lastDraw < kRedrawInterval) return;
    m_lastDraw = now;
    // The text is at most m_columns - 1 wide, which keeps the unsigned subtraction below from
    // wrapping round.
    std::string text = progressText(m_task, record, m_turn++, m_columns);
    // Blanks over what is left of a longer line before it: no escape codes,
    // so any console shows it.
    text.append(static_cast<std::size_t>(m_columns - 1) - displayWidth(text), ' ');
    std::fprintf(stderr, "\r%s", text.c_str());
    std::fflush(stderr);
    m_drawn = true;
}

void ProgressLine::erase() {
    if (!m_drawn) return;
    const std::string blank(static_cast<std::size_t>(m_columns - 1), ' ');
    std::fprintf(stderr, "\r%s\r", blank.c_str());
    std::fflush(stderr);
    m_drawn = false;
}

} // namespace orvane::cli
