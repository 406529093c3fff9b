#pragma once

// Catches the outcome of one bridge operation and waits for it on the event
// loop: `Awaited<T> got; bridge.op(context, ..., got.done()); QVERIFY(got.wait());`

#include "core/native/outcome.h"

#include <QTest>
#include <optional>

namespace orvane::test {

template <typename T> struct Awaited {
    std::optional<app::Outcome<T>> outcome;

    app::Done<T> done() {
        return [this](const app::Outcome<T>& result) { outcome = result; };
    }
    bool wait() {
        return QTest::qWaitFor([this] { return outcome.has_value(); });
    }
    const T& value() const { return outcome->value(); }
};

} // namespace orvane::test
