#include "shot_steps.h"

#include "core/native/value_convert.h"
#include "core/providers/junk_notifier.h"
#include "testing/item_search.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQmlContext>
#include <QQmlExpression>
#include <QQuickItem>
#include <QRegularExpression>
#include <QTimer>
#include <cstdio>

namespace orvane::shot {
namespace {

std::optional<ShotStep> stepFromJson(const QJsonObject& object) {
    ShotStep step;
    if (object.contains(QLatin1String("scanJunk"))) {
        step.kind = ShotStep::Kind::ScanJunk;
    } else if (object.contains(QLatin1String("cleanJunk"))) {
        step.kind = ShotStep::Kind::CleanJunk;
        step.toTrash = object.value(QLatin1String("toTrash")).toBool();
    } else if (object.value(QLatin1String("page")).isObject()) {
        step.kind = ShotStep::Kind::PageProperties;
        step.properties = object.value(QLatin1String("page")).toObject().toVariantMap();
    } else if (object.value(QLatin1String("event")).isObject()) {
        step.kind = ShotStep::Kind::Event;
        step.event = app::toHostValue(object.value(QLatin1String("event")).toVariant());
    } else if (object.value(QLatin1String("call")).isString()) {
        step.kind = ShotStep::Kind::Call;
        step.call = object.value(QLatin1String("call")).toString();
        step.args = object.value(QLatin1String("args")).toArray();
        static const QRegularExpression callee(QStringLiteral("^[A-Za-z_]\\w*\\.[A-Za-z_]\\w*$"));
        if (!callee.match(step.call).hasMatch()) return std::nullopt;
    } else if (object.value(QLatin1String("waitMs")).isDouble()) {
        step.waitMs = object.value(QLatin1String("waitMs")).toInt();
    } else {
        return std::nullopt;
    }
    return step;
}

QObject* shownPage(QQuickWindow& window) {
    QQuickItem* area = app::findItem(window.contentItem(), "pageArea");
    return area ? area->property("currentPage").value<QObject*>() : nullptr;
}

// Calls "Object.method" with the step's arguments, written as JSON literals
// (the callee is checked to be two names, so the text is only ever a call).
void callMethod(const ShotStep& step, QQuickWindow& window) {
    const qsizetype dot = step.call.indexOf(QLatin1Char('.'));
    const QString target = step.call.left(dot);
    const QString args = QString::fromUtf8(QJsonDocument(step.args).toJson(QJsonDocument::Compact));
    QObject* scope = &window;
    QString text = QStringLiteral("%1(...%2)").arg(step.call, args);
    if (target == QLatin1String("page")) {
        scope = shownPage(window);
        text = QStringLiteral("%1(...%2)").arg(step.call.mid(dot + 1), args);
    }
    QQmlExpression expression(qmlContext(&window), scope, text);
    expression.evaluate();
    if (expression.hasError())
        std::fprintf(stderr, "orvane-shot: %s\n", qPrintable(expression.error().toString()));
}

void runStep(const ShotStep& step, QQuickWindow& window, app::ScriptedHost& host) {
    switch (step.kind) {
    case ShotStep::Kind::ScanJunk:
        app::JunkNotifier::instance().scan();
        break;
    case ShotStep::Kind::CleanJunk:
        app::JunkNotifier::instance().deleteSelected(step.toTrash);
        break;
    case ShotStep::Kind::PageProperties:
        if (QObject* page = shownPage(window))
            for (auto it = step.properties.begin(); it != step.properties.end(); ++it)
                page->setProperty(qPrintable(it.key()), it.value());
        break;
    case ShotStep::Kind::Event:
        host.sendEvent(step.event);
        break;
    case ShotStep::Kind::Call:
        callMethod(step, window);
        break;
    case ShotStep::Kind::Wait:
        break;
    }
}

} // namespace

std::optional<std::vector<ShotStep>> parseShotSteps(const QByteArray& json, QString* error) {
    const QJsonArray list =
        QJsonDocument::fromJson(json).object().value(QLatin1String("steps")).toArray();
    std::vector<ShotStep> steps;
    for (qsizetype i = 0; i < list.size(); ++i) {
        std::optional<ShotStep> step = stepFromJson(list.at(i).toObject());
        if (!step) {
            *error = QStringLiteral(
                         "step %1 is not one of scanJunk, cleanJunk, page, event, call, waitMs")
                         .arg(i + 1);
            return std::nullopt;
        }
        steps.push_back(std::move(*step));
    }
    return steps;
}

void runShotSteps(std::vector<ShotStep> steps, QQuickWindow& window, app::ScriptedHost& host,
                  std::function<void()> done) {
    if (steps.empty()) {
        done();
        return;
    }
    const ShotStep step = steps.front();
    steps.erase(steps.begin());
    runStep(step, window, host);
    // Each step gets at least one turn of the event loop, so that the
    // interface sees what the previous one changed.
    QTimer::singleShot(step.waitMs, &window,
                       [rest = std::move(steps), &window, &host, done = std::move(done)]() mutable {
                           runShotSteps(std::move(rest), window, host, std::move(done));
                       });
}

} // namespace orvane::shot
