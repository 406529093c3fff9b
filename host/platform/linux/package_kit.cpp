/*
 * Talks to the PackageKit daemon over sd-bus, one blocking transaction per query or removal. The
 * public methods only choose the D-Bus method and append its arguments; runTransaction creates the
 * transaction object, subscribes to its signals, makes the call and pumps the bus until the end.
 * The results do not come in the reply: onSignal collects them from signals into a Transaction on
 * runTransaction's stack. Failures on the way come back as a PackageKitResult with ok false and a
 * text in error.
 */
#include "package_kit.h"

#include <systemd/sd-bus.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <memory>

namespace orvane::host::platform {
namespace {

// Serves both as the bus name and as the interface of the daemon's main object, where transactions
// are created.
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

// Owns the strings sd-bus may allocate in the error, hence no copies: two owners would free them
// twice.
struct BusError {
    sd_bus_error error = SD_BUS_ERROR_NULL;
    BusError() = default;
    BusError(const BusError&) = delete;
    BusError& operator=(const BusError&) = delete;
    ~BusError() { sd_bus_error_free(&error); }
    std::string text(int code) const {
        if (error.message) return error.message;
        // sd-bus returns negative errno values, so -110 reads "D-Bus error 110".
        return std::string("D-Bus error ") + std::to_string(-code);
    }
};

// Filled by onSignal while runTransaction waits. `finished` ends the wait and says nothing about
// success, which is result.ok.
struct Transaction {
    PackageKitResult result;
    bool finished = false;
};

// Copies and frees the text sd-bus hands over with malloc.
std::vector<std::string> takeStrv(char** texts) {
    std::vector<std::string> copied;
    // An empty array can arrive as a null pointer.
    if (!texts) return copied;
    for (char** text = texts; *text; ++text) {
        copied.emplace_back(*text);
        free(*text); // NOLINT(cppcoreguidelines-no-malloc)
    }
    free(texts); // NOLINT(cppcoreguidelines-no-malloc)
    return copied;
}

// Details carries a dictionary; only the package id and the size matter.
void readDetails(sd_bus_message* message, std::map<std::string, std::uint64_t>& sizes) {
    std::string id;
    std::uint64_t size = 0;
    bool sized = false;
    if (sd_bus_message_enter_container(message, 'a', "{sv}") <= 0) return;
    // Entering gives 0 after the last entry, which ends the loop. The early returns inside it
    // leave `sizes` untouched.
    while (sd_bus_message_enter_container(message, 'e', "sv") > 0) {
        const char* key = nullptr;
        if (sd_bus_message_read(message, "s", &key) <= 0 || !key) return;
        const std::string_view name = key;
        if (name == "package-id") {
            const char* value = nullptr;
            if (sd_bus_message_read(message, "v", "s", &value) <= 0 || !value) return;
            id = value;
        } else if (name == "size") {
            if (sd_bus_message_read(message, "v", "t", &size) <= 0) return;
            sized = true;
        } else if (sd_bus_message_skip(message, "v") < 0) {
            return;
        }
        if (sd_bus_message_exit_container(message) < 0) return;
    }
    // The keys may come in any order, so the size is stored only after the whole dictionary is
    // read. A package without a size gets no entry rather than 0 bytes.
    if (!id.empty() && sized) sizes[id] = size;
}

// Called by sd_bus_process on the waiting thread, so the Transaction needs no lock. Strings read
// from the message belong to it and are copied before the return. A signal that cannot be read as
// expected adds nothing, and 0 lets other handlers see the message.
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
    } else if (member == "Files") {
        PackageKitFiles files;
        const char* id = nullptr;
        char** paths = nullptr;
        // The id must be there, but the list may be empty: a package without files still gets its
        // entry.
        if (sd_bus_message_read(message, "s", &id) > 0 && id &&
            sd_bus_message_read_strv(message, &paths) >= 0) {
            files.id = id;
            files.paths = takeStrv(paths);
            transaction.result.files.push_back(std::move(files));
        }
    } else if (member == "Details") {
        readDetails(message, transaction.result.sizes);
    } else if (member == "ErrorCode") {
        // Only keeps the text; the wait goes on until Finished or Destroy.
        std::uint32_t code = 0;
        const char* details = nullptr;
        if (sd_bus_message_read(message, "us", &code, &details) > 0 && details)
            transaction.result.error = details;
    } else if (member == "Finished") {
        std::uint32_t exit = 0;
        std::uint32_t runtime = 0;
        // If this read fails, exit stays 0, which is not kExitSuccess, so the transaction counts
        // as failed.
        sd_bus_message_read(message, "uu", &exit, &runtime);
        transaction.result.ok = exit == kExitSuccess;
        // A text from an earlier ErrorCode says more and is kept.
        if (!transaction.result.ok && transaction.result.error.empty())
            transaction.result.error = "PackageKit could not finish the transaction";
        transaction.finished = true;
    } else if (member == "Destroy") {
        // Without a Finished before it, ok is still false, and the wait ends here instead of
        // running to the deadline.
        transaction.finished = true;
    }
    return 0;
}

// The pointers lead into `texts`, which must stay alive and unchanged while the list is used; the
// null at the end is how sd-bus finds its length. The callers hold both until runTransaction
// returns.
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
    // `path` points into the reply message, so the text is copied.
    const std::string transactionPath = path;

    // Listening starts before the call, so no signal of it is missed; only
    // the service's own signals count.
    Transaction transaction;
    sd_bus_slot* rawSlot = nullptr;
    // The null member matches every signal of the transaction's interface; onSignal sorts them by
    // name.
    code = sd_bus_match_signal(bus, &rawSlot, kService, transactionPath.c_str(), kTransaction,
                               nullptr, onSignal, &transaction);
    // Declared after `transaction` and so destroyed before it: on every return the match is gone
    // before the object onSignal writes to.
    const Slot slot(rawSlot);
    if (code < 0) return failure("D-Bus error " + std::to_string(-code));

    // A removal may ask the user to authenticate (polkit's dialog).
    sd_bus_call_method(bus, kService, transactionPath.c_str(), kTransaction, "SetHints", nullptr,
                       nullptr, "as", 1, "interactive=true");

    code = sd_bus_message_new_method_call(bus, &raw, kService, transactionPath.c_str(),
                                          kTransaction, method);
    Message call(raw);
    // Each step runs only if the one before succeeded, so `code` holds the first failure when it
    // is checked below.
    if (code >= 0) code = append(call.get());
    sd_bus_message* reply = nullptr;
    // The 0 picks sd-bus's default timeout. It limits only the wait for the reply that accepts the
    // call; the work itself may take up to kTransactionTimeout.
    if (code >= 0) code = sd_bus_call(bus, call.get(), 0, &error.error, &reply);
    Message(reply).reset();
    if (code < 0) return failure(error.text(code));

    const auto deadline = std::chrono::steady_clock::now() + kTransactionTimeout;
    while (!transaction.finished) {
        code = sd_bus_process(bus, nullptr);
        if (code < 0) return failure("The system bus connection ended");
        // A positive result means there may be more to handle at once, so the queue is emptied
        // before the deadline is checked or the thread sleeps.
        if (code > 0) continue;
        const auto left = deadline - std::chrono::steady_clock::now();
        if (left <= std::chrono::steady_clock::duration::zero())
            return failure("PackageKit did not finish in time");
        const auto wait = std::chrono::duration_cast<std::chrono::microseconds>(left);
        // Sleeps for no longer than the time left. If nothing arrives, the next round finds no
        // time remaining and returns the timeout failure.
        if (sd_bus_wait(bus, static_cast<std::uint64_t>(wait.count())) < 0)
            return failure("The system bus connection ended");
    }
    return std::move(transaction.result);
}

// A query over installed packages only: method(filter, values).
PackageKitResult installedQuery(sd_bus* bus, const char* method,
                                const std::vector<std::string>& values) {
    // Must outlive the call: the lambda takes it by reference, and runTransaction uses it before
    // returning.
    const auto list = strv(values);
    return runTransaction(bus, method, [&](sd_bus_message* call) {
        const int code = sd_bus_message_append(call, "t", kFilterInstalled);
        // The cast only fits sd-bus's parameter type; the strings are read, not changed.
        return code < 0 ? code : sd_bus_message_append_strv(call, const_cast<char**>(list.data()));
    });
}

// A query about packages: method(package_ids).
PackageKitResult packageQuery(sd_bus* bus, const char* method,
                              const std::vector<std::string>& ids) {
    const auto list = strv(ids);
    return runTransaction(bus, method, [&](sd_bus_message* call) {
        return sd_bus_message_append_strv(call, const_cast<char**>(list.data()));
    });
}

// Skips `index` semicolons, then takes the text up to the next one or the end. For
// "tool;1.2;x86_64;repo" and index 1, "tool;" is dropped and "1.2" returned. Too few fields give
// an empty view.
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
    // A failed connection is not an error here: with m_bus null, available() gives false and the
    // transactions return a failure.
    if (sd_bus_open_system(&m_bus) < 0) m_bus = nullptr;
}

PackageKit::~PackageKit() {
    if (m_bus) sd_bus_flush_close_unref(m_bus);
}

bool PackageKit::available() {
    if (!m_bus) return false;
    BusError error;
    sd_bus_message* raw = nullptr;
    // sd-bus writes a D-Bus boolean as an int, so a bool would be too small.
    int running = 0;
    const int code = sd_bus_call_method(m_bus, "org.freedesktop.DBus", "/org/freedesktop/DBus",
                                        "org.freedesktop.DBus", "NameHasOwner", &error.error, &raw,
                                        "s", kService);
    Message owner(raw);
    // A failed first question is not final; the list of startable names is still asked for.
    if (code >= 0 && sd_bus_message_read(owner.get(), "b", &running) > 0 && running) return true;
    // A fresh object, since the first one may already hold an error.
    BusError listError;
    raw = nullptr;
    if (sd_bus_call_method(m_bus, "org.freedesktop.DBus", "/org/freedesktop/DBus",
                           "org.freedesktop.DBus", "ListActivatableNames", &listError.error, &raw,
                           "") < 0)
        return false;
    Message activatable(raw);
    char** names = nullptr;
    if (sd_bus_message_read_strv(activatable.get(), &names) < 0) return false;
    const std::vector<std::string> activatableNames = takeStrv(names);
    return std::find(activatableNames.begin(), activatableNames.end(), kService) !=
           activatableNames.end();
}

PackageKitResult PackageKit::resolveInstalled(const std::vector<std::string>& names) {
    return installedQuery(m_bus, "Resolve", names);
}

PackageKitResult PackageKit::searchInstalledFiles(const std::vector<std::string>& paths) {
    return installedQuery(m_bus, "SearchFiles", paths);
}

PackageKitResult PackageKit::filesOf(const std::vector<std::string>& ids) {
    return packageQuery(m_bus, "GetFiles", ids);
}

PackageKitResult PackageKit::detailsOf(const std::vector<std::string>& ids) {
    return packageQuery(m_bus, "GetDetails", ids);
}

PackageKitResult PackageKit::removePackages(const std::vector<std::string>& ids, bool simulate) {
    const auto list = strv(ids);
    const std::uint64_t flags = simulate ? kFlagSimulate : 0;
    // The simulation may add dependants to show them; the removal may not,
    // so that it takes only what the user saw.
    const int allowDependants = simulate ? 1 : 0;
    // The arguments must be appended in the order of the method's signature: flags, ids, then the
    // two booleans. These are passed as int, the type sd-bus expects for "b", which is why
    // allowDependants is not a bool.
    return runTransaction(m_bus, "RemovePackages", [&](sd_bus_message* call) {
        int code = sd_bus_message_append(call, "t", flags);
        if (code >= 0) code = sd_bus_message_append_strv(call, const_cast<char**>(list.data()));
        if (code >= 0) code = sd_bus_message_append(call, "bb", allowDependants, 0);
        return code;
    });
}

// The result is a view into `id` and is valid only as long as the caller's text. An id without a
// semicolon is returned whole.
std::string_view packageIdName(std::string_view id) {
    return field(id, 0);
}

// Empty when the id has no second field.
std::string_view packageIdVersion(std::string_view id) {
    return field(id, 1);
}

} // namespace orvane::host::platform
