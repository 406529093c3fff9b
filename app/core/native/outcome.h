#pragma once

// The result of one host operation: a value, or the text of its failure (a
// channel error, a missing host method, or a reply of the wrong kind).

#include <QString>
#include <functional>
#include <optional>

namespace orvane::app {

template <typename T> class Outcome {
  public:
    static Outcome success(T value) {
        Outcome outcome;
        outcome.m_value = std::move(value);
        return outcome;
    }
    static Outcome failure(QString error) {
        Outcome outcome;
        outcome.m_error = std::move(error);
        return outcome;
    }

    bool ok() const { return m_value.has_value(); }
    const T& value() const { return *m_value; }
    const QString& error() const { return m_error; }

  private:
    std::optional<T> m_value;
    QString m_error;
};

template <typename T> using Done = std::function<void(const Outcome<T>&)>;

} // namespace orvane::app
