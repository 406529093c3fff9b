#pragma once

// Prepares the process before Qt starts. On Windows: attaches to the console
// of the parent process when started from one (or opens a console under a
// debugger) so that diagnostics reach it, and initialises COM on the GUI
// thread as a single-threaded apartment, which the shell calls and the folder
// dialog rely on. Elsewhere it does nothing.
//
// Contract: construct once, first thing in main, on the GUI thread; it
// uninitialises COM when destroyed, after the application object is gone.

namespace orvane::app {

class ProcessSetup {
  public:
    ProcessSetup();
    ~ProcessSetup();
    ProcessSetup(const ProcessSetup&) = delete;
    ProcessSetup& operator=(const ProcessSetup&) = delete;

  private:
    [[maybe_unused]] bool m_comInitialised = false;
};

} // namespace orvane::app
