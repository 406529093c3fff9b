// The host's argument readers on any value the channel can carry, nested as
// deep as the bytes allow; the value is then taken apart.

#include "host/args.h"
#include "value_from_bytes.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace orvane;
    const host::Args args(fuzz::valueFromBytes(data, size));
    for (const auto& [key, value] : args.map()) {
        (void)args.argString(key, "");
        (void)args.argBool(key, false);
        (void)args.argInt(key, 0);
        (void)args.argStringList(key);
    }
    return 0;
}
