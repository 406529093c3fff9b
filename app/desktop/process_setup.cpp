#include "process_setup.h"

#include <QtGlobal>

#ifdef Q_OS_WIN
#include <windows.h>

#include <io.h>
#include <objbase.h>

#include <cstdio>
#include <iostream>
#endif

namespace orvane::app {

#ifdef Q_OS_WIN
namespace {

// A GUI program starts without standard streams; point them at the console.
void reopenStream(FILE* stream, int fd) {
    FILE* reopened = nullptr;
    if (freopen_s(&reopened, "CONOUT$", "w", stream) != 0) {
        // Keep the stream usable through the descriptor when the reopen fails.
        _dup2(_fileno(stdout), fd);
    }
    setvbuf(stream, nullptr, _IONBF, 0);
}

void attachConsole() {
    if (!AttachConsole(ATTACH_PARENT_PROCESS) && !(IsDebuggerPresent() && AllocConsole())) return;
    reopenStream(stdout, 1);
    reopenStream(stderr, 2);
    std::ios::sync_with_stdio();
}

} // namespace
#endif

ProcessSetup::ProcessSetup() {
#ifdef Q_OS_WIN
    attachConsole();
    m_comInitialised = SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED));
#endif
}

ProcessSetup::~ProcessSetup() {
#ifdef Q_OS_WIN
    if (m_comInitialised) CoUninitialize();
#endif
}

} // namespace orvane::app
