#pragma once

// Runs part of a test in a forked child, for what must not touch the test
// process: dropping to another user, a private mount namespace.

#include <functional>
#include <optional>
#include <string>

namespace orvane::test {

// The text body returns, or nullopt when the child did not finish normally.
std::optional<std::string> runInChild(const std::function<std::string()>& body);

// In a child: become user and group 65534 (nobody). False when not allowed.
bool becomeNobody();

// In a child: a mount namespace of its own, so mounts made there vanish
// with it. False when not allowed (not root, or no namespaces here).
bool enterPrivateMounts();

// Sets or clears the immutable flag (chattr +i); false when the file system
// or the caller's privileges do not allow it.
bool setImmutable(const std::string& path, bool immutable);

} // namespace orvane::test
