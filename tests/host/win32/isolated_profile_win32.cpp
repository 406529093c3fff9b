/*
 * Defines IsolatedProfile with an empty State and defaulted construction and destruction.
 */
#include "isolated_profile.h"

namespace orvane::test {

struct IsolatedProfile::State {};

IsolatedProfile::IsolatedProfile() = default;
IsolatedProfile::~IsolatedProfile() = default;

} // namespace orvane::test
