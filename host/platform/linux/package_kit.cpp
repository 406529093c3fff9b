#include "package_kit.h"

#include <systemd/sd-bus.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <memory>

namespace orvane::host::platform {
namespace {

constexpr const char* kService = "org.freedesktop.PackageKit";
constexpr const char* kTransaction = "org.freedesktop.PackageKit.Transaction";
// A removal waits for the user to authenticate and for the package manager;
// the same bound as an uninstaller's run.
constexpr auto kTransactionTimeout = std::chrono::minutes(10);

// PackageKit's bitfields: a filter or flag is the bit of its enum value.
constexpr std::uint64_t kFilterInstalled = std::uint64_t{1} << 2;
constexpr std::uint64_t kFlagSimulate = std::uint64_t{1} << 2;
constexpr std::uint32_t kExitSuccess = 1;

struct MessageUnref {
    void operator()(sd_bus_message* message) const { sd_bus_message_unref(message); }
};
struct SlotUnref {
    void operator()(sd_bus_slot* slot) const { sd_bus_slot_unref(slot); }
};
using Message = std::unique_ptr<sd_bus_message, MessageUnref>;
using Slot = std::unique_ptr<sd_bus_slot, SlotUnref>;

struct BusError {
    sd_bus_error error = SD_BUS_ERROR_NULL;
    BusError() = default;
    BusError(const BusError&) = delete;
    BusError& operator=(const BusError&) = delete;
    ~BusError() { sd_bus_error_free(&error); }
    std::string text(int code) const {
        if (error.message) return error.message;
        return std::string("D-Bus error ") + std::to_string(-code);
    }
};

struct Transaction {
    PackageKitResult result;
    bool finished = false;
};

int onSignal(sd_bus_message* message, void* data, sd_bus_error*) {
    auto& transaction = *static_cast<Transaction*>(data);
    const std::string_view member = sd_bus_message_get_member(message);
    if (member == "Package") {
        PackageKitPackage package;
        const char* id = nullptr;
        const char* summary = nullptr;
        if (sd_bus_message_read(message, "uss", &package.info, &id, &summary) > 0 && id) {
            package.id = id;
            transaction.result.packages.push_back(std::move(package));
        }
    } else if (member == "ErrorCode") {
        std::uint32_t code = 0;
        const char* details = nullptr;
        if (sd_bus_message_read(message, "us", &code, &details) > 0 && details)
            transaction.result.error = details;
    } else if (member == "Finished") {
        std::uint32_t exit = 0;
        std::uint32_t runtime = 0;
        sd_bus_message_read(message, "uu", &exit, &runtime);
        transaction.result.ok = exit == kExitSuccess;
        if (!transaction.result.ok && transaction.result.error.empty())
            transaction.result.error = "PackageKit could not finish the transaction";
        transaction.finished = true;
    } else if (member == "Destroy") {
        transaction.finished = true;
    }
    return 0;
}

std::vector<const char*> strv(const std::vector<std::string>& texts) {
    std::vector<const char*> pointers;
    for (const auto& text : texts)
        pointers.push_back(text.c_str());
    pointers.push_back(nullptr);
    return pointers;
}

PackageKitResult failure(std::string error) {
    PackageKitResult result;
    result.error = std::move(error);
    return result;
}

// Creates a transaction, listens to it, calls `method` with the arguments
// `append` adds, and waits for its end.
template <typename Append>
PackageKitResult runTransaction(sd_bus* bus, const char* method, const Append& append) {
    if (!bus) return failure("The system bus is not reachable");
    BusError error;
    sd_bus_message* raw = nullptr;
    int code = sd_bus_call_method(bus, kService, "/org/freedesktop/PackageKit", kService,
                                  "CreateTransaction", &error.error, &raw, "");
    Message created(raw);
    const char* path = nullptr;
    if (code < 0 || sd_bus_message_read(created.get(), "o", &path) <= 0 || !path)
        return failure(error.text(code));
    const std::string transactionPath = path;

    // Listening starts before the call, so no signal of it is missed; only
    // the service's own signals count.
    Transaction transaction;
    sd_bus_slot* rawSlot = nullptr;
    code = sd_bus_match_signal(bus, &rawSlot, kService, transactionPath.c_str(), kTransaction,
                               nullptr, onSignal, &transaction);
    const Slot slot(rawSlot);
    if (code < 0) return failure("D-Bus error " + std::to_string(-code));

    // A removal may ask the user to authenticate (polkit's dialog).
    sd_bus_call_method(bus, kService, transactionPath.c_str(), kTransaction, "SetHints", nullptr,
                       nullptr, "as", 1, "interactive=true");

    code = sd_bus_message_new_method_call(bus, &raw, kService, transactionPath.c_str(),
                                          kTransaction, method);
    Message call(raw);
    if (code >= 0) code = append(call.get());
    sd_bus_message* reply = nullptr;
    if (code >= 0) code = sd_bus_call(bus, call.get(), 0, &error.error, &reply);
    Message(reply).reset();
    if (code < 0) return failure(error.text(code));

    const auto deadline = std::chrono::steady_clock::now() + kTransactionTimeout;
    while (!transaction.finished) {
        code = sd_bus_process(bus, nullptr);
        if (code < 0) return failure("The system bus connection ended");
        if (code > 0) continue;
        const auto left = deadline - std::chrono::steady_clock::now();
        if (left <= std::chrono::steady_clock::duration::zero())
            return failure("PackageKit did not finish in time");
        const auto wait = std::chrono::duration_cast<std::chrono::microseconds>(left);
        if (sd_bus_wait(bus, static_cast<std::uint64_t>(wait.count())) < 0)
            return failure("The system bus connection ended");
    }
    return std::move(transaction.result);
}

std::string_view field(std::string_view id, size_t index) {
    for (; index > 0; --index) {
        const size_t semicolon = id.find(';');
        if (semicolon == std::string_view::npos) return {};
        id.remove_prefix(semicolon + 1);
    }
    return id.substr(0, id.find(';'));
}

} // namespace

PackageKit::PackageKit() {
    if (sd_bus_open_system(&m_bus) < 0) m_bus = nullptr;
}

PackageKit::~PackageKit() {
    if (m_bus) sd_bus_flush_close_unref(m_bus);
}

bool PackageKit::available() {
    if (!m_bus) return false;
    BusError error;
    sd_bus_message* raw = nullptr;
    int running = 0;
    const int code = sd_bus_call_method(m_bus, "org.freedesktop.DBus", "/org/freedesktop/DBus",
                                        "org.freedesktop.DBus", "NameHasOwner", &error.error, &raw,
                                        "s", kService);
    Message owner(raw);
    if (code >= 0 && sd_bus_message_read(owner.get(), "b", &running) > 0 && running) return true;
    BusError listError;
    raw = nullptr;
    if (sd_bus_call_method(m_bus, "org.freedesktop.DBus", "/org/freedesktop/DBus",
                           "org.freedesktop.DBus", "ListActivatableNames", &listError.error, &raw,
                           "") < 0)
        return false;
    Message activatable(raw);
    char** names = nullptr;
    if (sd_bus_message_read_strv(activatable.get(), &names) < 0 || !names) return false;
    bool found = false;
    for (char** name = names; *name; ++name) {
        found = found || std::string_view(*name) == kService;
        free(*name); // NOLINT(cppcoreguidelines-no-malloc): sd-bus hands over malloc'd text
    }
    free(names); // NOLINT(cppcoreguidelines-no-malloc)
    return found;
}

PackageKitResult PackageKit::resolveInstalled(const std::vector<std::string>& names) {
    const auto list = strv(names);
    return runTransaction(m_bus, "Resolve", [&](sd_bus_message* call) {
        const int code = sd_bus_message_append(call, "t", kFilterInstalled);
        return code < 0 ? code : sd_bus_message_append_strv(call, const_cast<char**>(list.data()));
    });
}

PackageKitResult PackageKit::removePackages(const std::vector<std::string>& ids, bool simulate) {
    const auto list = strv(ids);
    const std::uint64_t flags = simulate ? kFlagSimulate : 0;
    // The simulation may add dependants to show them; the removal may not,
    // so that it takes only what the user saw.
    const int allowDependants = simulate ? 1 : 0;
    return runTransaction(m_bus, "RemovePackages", [&](sd_bus_message* call) {
        int code = sd_bus_message_append(call, "t", flags);
        if (code >= 0) code = sd_bus_message_append_strv(call, const_cast<char**>(list.data()));
        if (code >= 0) code = sd_bus_message_append(call, "bb", allowDependants, 0);
        return code;
    });
}

std::string_view packageIdName(std::string_view id) {
    return field(id, 0);
}

std::string_view packageIdVersion(std::string_view id) {
    return field(id, 1);
}

} // namespace orvane::host::platform
