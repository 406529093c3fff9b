/*
 * Finds a section's row by scanning a table compiled in from a generated list. The first match
 * wins and its Latin-1 strings become a map; a number no row carries gives an empty one.
 */
#include "page_registry.h"

#include "core/providers/app_section.h"

namespace orvane::app {
namespace {

struct RegisteredPage {
    AppSection::Value section;
    const char* document;
    const char* name;
};

constexpr RegisteredPage kPages[] = {
#include "registered_pages.inc"
};

} // namespace

QVariantMap PageRegistry::page(int section) const {
    for (const RegisteredPage& page : kPages) {
        if (page.section == section)
            return {{QStringLiteral("document"), QString::fromLatin1(page.document)},
                    {QStringLiteral("name"), QString::fromLatin1(page.name)}};
    }
    return {};
}

} // namespace orvane::app
