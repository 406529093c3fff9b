#pragma once

// The host's method table: which names are answered at once on the main
// thread, which start a worker, and which keep the cancel flag raised.
//
// Contract: a method whose run is null has no service yet and is answered
// "not implemented", like any unknown name. Services never throw; a worker
// turns a stray exception into {"ok": false, "error": ...}.

#include "args.h"
#include "service_context.h"
#include "value.h"

#include <span>
#include <string_view>

namespace orvane::host {

using WorkerService = ValueMap (*)(ServiceContext&, const Args&);
using MainThreadService = Value (*)(ServiceContext&, const Args&);

struct WorkerMethod {
    std::string_view name;
    bool keepsCancel;
    WorkerService run;
};

struct MainThreadMethod {
    std::string_view name;
    MainThreadService run;
};

std::span<const WorkerMethod> workerMethods();
std::span<const MainThreadMethod> mainThreadMethods();

const WorkerMethod* findWorkerMethod(std::string_view name);
const MainThreadMethod* findMainThreadMethod(std::string_view name);

// True for the six methods that leave a raised cancel flag as it is, whether
// or not their service exists yet.
bool keepsCancel(std::string_view name);

} // namespace orvane::host
