/*
 * Points HOME at a temporary folder and unsets the XDG variables that could lead elsewhere, for as
 * long as the object lives.
 */
#include "env_override.h"
#include "isolated_profile.h"
#include "support/temp_tree.h"

namespace orvane::test {

struct IsolatedProfile::State {
    // Declared before the environment so that it is destroyed after it: HOME is put back before
    // its folder goes.
    TempTree home;
    EnvOverride environment;
};

IsolatedProfile::IsolatedProfile() : m_state(std::make_unique<State>()) {
    m_state->environment.set("HOME", m_state->home.text());
    for (const char* variable :
         {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_DATA_DIRS"})
        m_state->environment.unset(variable);
}

IsolatedProfile::~IsolatedProfile() = default;

} // namespace orvane::test
