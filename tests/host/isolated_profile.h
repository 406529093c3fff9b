#pragma once

// A profile of the test's own where the platform lets a test move it. Linux:
// HOME points into a temporary folder and the XDG variables are unset (so
// they take their defaults under it) until the object ends. Windows: known
// folders cannot be moved, so the real ones stay; tests there use names of
// their own and remove what they made.

#include <memory>

namespace orvane::test {

class IsolatedProfile {
  public:
    IsolatedProfile();
    ~IsolatedProfile();
    IsolatedProfile(const IsolatedProfile&) = delete;
    IsolatedProfile& operator=(const IsolatedProfile&) = delete;

  private:
    struct State;
    std::unique_ptr<State> m_state;
};

} // namespace orvane::test
