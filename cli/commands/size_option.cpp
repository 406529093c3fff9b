/*
 * Reads a size while the command line is parsed, so that bad text is reported as a usage error of
 * that option.
 */
#include "cli/commands/size_option.h"

#include "cli/output/human_size.h"

namespace orvane::cli {

CLI::Option* addSizeOption(CLI::App& command, const std::string& name, std::int64_t& bytes,
                           const std::string& description) {
    return command
        .add_option_function<std::string>(
            name,
            [&bytes](const std::string& text) {
                // `bytes` is held by reference and must outlive the parse; refused text leaves it
                // as it was.
                const auto parsed = parseSize(text);
                if (!parsed) throw CLI::ValidationError("'" + text + "' is not a size");
                bytes = *parsed;
            },
            description)
        ->type_name("SIZE");
}

} // namespace orvane::cli
