/*
 * Reads the steps of a state file and plays them one after another against the live window.
 * Parsing turns each JSON object into a ShotStep and refuses the list at the first one it does not
 * know. Playing waits for the shell to show a page, then takes the front step, runs it, and passes
 * the rest on to a timer or a polled condition. Nothing blocks, so the interface keeps drawing and
 * reacting between timer calls. The window and the host are held by reference throughout and must
 * outlive the run; the caller's callback is called at the end.
 */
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
#include <algorithm>
#include <cstdio>

namespace orvane::shot {
namespace {

// "Object.name": a method or property of a singleton, or of the shown page.
bool namesAMember(const QString& text) {
    // Exactly two names with one dot: page.reload passes, while page.reload() and a.b.c are
    // refused. The text later becomes part of a QML expression.
    static const QRegularExpression member(QStringLiteral("^[A-Za-z_]\\w*\\.[A-Za-z_]\\w*$"));
    return member.match(text).hasMatch();
}

// The first matching key decides, so an object with both scanJunk and page is a scan. For scanJunk
// and cleanJunk the key's presence is enough, whatever its value. The other keys also need a value
// of the right type: {"waitMs": "50"} is refused.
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
        // Without args this is an empty array, and the method is called with no arguments.
        step.args = object.value(QLatin1String("args")).toArray();
        if (!namesAMember(step.call)) return std::nullopt;
    } else if (object.value(QLatin1String("waitFor")).isString()) {
        step.kind = ShotStep::Kind::WaitFor;
        step.call = object.value(QLatin1String("waitFor")).toString();
        if (!namesAMember(step.call)) return std::nullopt;
    } else if (object.value(QLatin1String("scrollToEnd")).isString()) {
        step.kind = ShotStep::Kind::ScrollToEnd;
        step.call = object.value(QLatin1String("scrollToEnd")).toString();
    } else if (object.value(QLatin1String("scrollTo")).isString()) {
        step.kind = ShotStep::Kind::ScrollTo;
        step.call = object.value(QLatin1String("scrollTo")).toString();
    } else if (object.value(QLatin1String("waitMs")).isDouble()) {
        // The kind keeps its default here. A number that is not whole, such as 2.5, reads as 0.
        step.waitMs = object.value(QLatin1String("waitMs")).toInt();
    } else {
        return std::nullopt;
    }
    return step;
}

// Null while there is no page area or it holds no page. Looked up anew at each use, because a step
// may change the page.
QObject* shownPage(QQuickWindow& window) {
    QQuickItem* area = app::findItem(window.contentItem(), "pageArea");
    return area ? area->property("currentPage").value<QObject*>() : nullptr;
}

// Evaluates `suffix` after "Object.member" (checked to be two names, so the
// text is only ever that member, read or called): on the shown page for
// "page.member", else in the root window's imports.
QVariant evaluateMember(const QString& member, const QString& suffix, QQuickWindow& window) {
    const qsizetype dot = member.indexOf(QLatin1Char('.'));
    QObject* scope = &window;
    QString text = member + suffix;
    // For the page the prefix is dropped and the page becomes the scope: page.reload with the
    // suffix (...[]) is evaluated as reload(...[]). Any other name stays whole and is resolved
    // through the window's context.
    if (member.left(dot) == QLatin1String("page")) {
        scope = shownPage(window);
        text = member.mid(dot + 1) + suffix;
    }
    QQmlExpression expression(qmlContext(&window), scope, text);
    QVariant value = expression.evaluate();
    // An error is printed and the value is then invalid, which reads as false. A waitFor on it
    // therefore keeps polling until its tries run out.
    if (expression.hasError())
        std::fprintf(stderr, "orvane-shot: %s\n", qPrintable(expression.error().toString()));
    return value;
}

// Calls "Object.method" with the step's arguments, written as JSON literals.
void callMethod(const ShotStep& step, QQuickWindow& window) {
    const QString args = QString::fromUtf8(QJsonDocument(step.args).toJson(QJsonDocument::Compact));
    // The spread turns the array into separate arguments: ["a",2] becomes (...["a",2]), which
    // calls the method with "a" and 2.
    evaluateMember(step.call, QStringLiteral("(...%1)").arg(args), window);
}

// Flickable's own properties: its type is not public API.
void scrollToEnd(const QString& objectName, QQuickWindow& window) {
    QQuickItem* view = app::findItem(window.contentItem(), objectName);
    // An item without a contentY property is not something that scrolls.
    if (!view || !view->property("contentY").isValid()) {
        std::fprintf(stderr, "orvane-shot: no view named %s\n", qPrintable(objectName));
        return;
    }
    // The content may start at an origin other than 0. With origin 0, content 2000 high and a view
    // of 600, the end is 1400; content shorter than the view stays at the origin.
    const double end = view->property("originY").toDouble() +
                       std::max(0.0, view->property("contentHeight").toDouble() - view->height());
    view->setProperty("contentY", end);
}

// Scrolls the view that holds the item until the item's top is in sight.
void scrollTo(const QString& objectName, QQuickWindow& window) {
    QQuickItem* item = app::findItem(window.contentItem(), objectName);
    QQuickItem* view = item ? item->parentItem() : nullptr;
    // Climbs to the nearest ancestor that scrolls, or to null when there is none.
    while (view && !view->property("contentY").isValid())
        view = view->parentItem();
    if (!view) {
        std::fprintf(stderr, "orvane-shot: no view holds %s\n", qPrintable(objectName));
        return;
    }
    // mapToItem gives the position in the view as scrolled now, so contentY is added to get the
    // place in the content. An item 100 below the view's top at contentY 300 is at 400.
    const double top =
        item->mapToItem(view, QPointF(0, 0)).y() + view->property("contentY").toDouble();
    const double end = view->property("originY").toDouble() +
                       std::max(0.0, view->property("contentHeight").toDouble() - view->height());
    // Leaves 24 units above the item, so 400 scrolls to 376. The end is the upper limit, so an
    // item near the bottom does not pull the view past its content.
    view->setProperty("contentY", std::clamp(top - 24, 0.0, end));
}

// Calls `then` once `ready` holds, checking every 50 ms, or after `tries`
// checks in any case (with `late` printed).
void when(std::function<bool()> ready, QObject* context, int tries, const QString& late,
          std::function<void()> then) {
    if (ready() || tries <= 0) {
        if (tries <= 0) std::fprintf(stderr, "orvane-shot: %s\n", qPrintable(late));
        then();
        return;
    }
    // A timer and not a loop, so that the event loop can bring about what is waited for. Each
    // retry starts from the event loop, so the stack does not grow, and destroying the context
    // cancels the pending one.
    QTimer::singleShot(
        50, context,
        [ready = std::move(ready), context, tries, late, then = std::move(then)]() mutable {
            when(std::move(ready), context, tries - 1, late, std::move(then));
        });
}

// 200 checks 50 ms apart make 10 s, not counting the time the checks themselves take.
constexpr int kTriesIn10s = 200;

// Starts the step's action and returns. Any waiting after it is left to runRemaining, which is why
// the two wait kinds do nothing here.
void runStep(const ShotStep& step, QQuickWindow& window, app::ScriptedHost& host) {
    switch (step.kind) {
    case ShotStep::Kind::ScanJunk:
        app::JunkNotifier::instance().scan();
        break;
    case ShotStep::Kind::CleanJunk:
        app::JunkNotifier::instance().deleteSelected(step.toTrash);
        break;
    case ShotStep::Kind::PageProperties:
        // Without a shown page the step has no effect. setProperty gives no warning for a name the
        // page does not declare: it adds a dynamic property.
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
    case ShotStep::Kind::ScrollToEnd:
        scrollToEnd(step.call, window);
        break;
    case ShotStep::Kind::ScrollTo:
        scrollTo(step.call, window);
        break;
    case ShotStep::Kind::WaitFor:
    case ShotStep::Kind::Wait:
        break;
    }
}

// Runs the front step and hands the shortened list to a callback that calls this function again,
// until the list is empty and done is called.
void runRemaining(std::vector<ShotStep> steps, QQuickWindow& window, app::ScriptedHost& host,
                  std::function<void()> done) {
    if (steps.empty()) {
        done();
        return;
    }
    // Copied, because the erase below destroys the element in the vector.
    const ShotStep step = steps.front();
    steps.erase(steps.begin());
    runStep(step, window, host);
    // Each step gets at least one turn of the event loop, so that the
    // interface sees what the previous one changed.
    auto next = [rest = std::move(steps), &window, &host, done = std::move(done)]() mutable {
        runRemaining(std::move(rest), window, host, std::move(done));
    };
    // Polls the member in place of the fixed delay. The next step follows even if the condition
    // never holds: the message is printed and the run goes on.
    if (step.kind == ShotStep::Kind::WaitFor) {
        when([&window, member = step.call] { return evaluateMember(member, {}, window).toBool(); },
             &window, kTriesIn10s, step.call + QStringLiteral(" is still not true after 10 s"),
             std::move(next));
        return;
    }
    // Even a delay of 0 goes through the event loop before the next step. With the window as
    // context, the rest is dropped if the window is destroyed.
    QTimer::singleShot(step.waitMs, &window, std::move(next));
}

} // namespace

// Text that is not JSON or has no steps array gives an empty list and not an error. A bad step
// ends the parse, and its number in the message counts from 1.
std::optional<std::vector<ShotStep>> parseShotSteps(const QByteArray& json, QString* error) {
    const QJsonArray list =
        QJsonDocument::fromJson(json).object().value(QLatin1String("steps")).toArray();
    std::vector<ShotStep> steps;
    for (qsizetype i = 0; i < list.size(); ++i) {
        // An entry that is not an object reads as an empty one, which stepFromJson refuses.
        std::optional<ShotStep> step = stepFromJson(list.at(i).toObject());
        if (!step) {
            *error = QStringLiteral(
                         "step %1 is not one of scanJunk, cleanJunk, page, event, call, waitFor, "
                         "scrollToEnd, scrollTo, waitMs")
                         .arg(i + 1);
            return std::nullopt;
        }
        steps.push_back(std::move(*step));
    }
    return steps;
}

void runShotSteps(std::vector<ShotStep> steps, QQuickWindow& window, app::ScriptedHost& host,
                  std::function<void()> done) {
    // Steps may act on the page, so the first one waits until there is a page. After about 10 s
    // they run in any case, and done is still reached.
    when([&window] { return shownPage(window) != nullptr; }, &window, kTriesIn10s,
         QStringLiteral("the page is still not shown after 10 s"),
         [steps = std::move(steps), &window, &host, done = std::move(done)]() mutable {
             runRemaining(std::move(steps), window, host, std::move(done));
         });
}

} // namespace orvane::shot
