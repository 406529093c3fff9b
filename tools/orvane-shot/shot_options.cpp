/*
 * Turns the command line into a ShotOptions, or into one error message. The page names are derived
 * from the AppSection enum and serve for the lookup, the error text and the public list alike.
 * Parsing first lets QCommandLineParser split the arguments and fill in defaults, then checks the
 * values in turn, and copies them into the result once none has failed.
 */
#include "shot_options.h"

#include <QCommandLineParser>
#include <QMetaEnum>
#include <QRegularExpression>

namespace orvane::shot {
namespace {

QMetaEnum sections() {
    return QMetaEnum::fromType<app::AppSection::Value>();
}

// Lowers the first letter only, so the key Dashboard becomes dashboard. The index must lie within
// the enum's keys: the name may not be empty when its first letter is changed.
QString pageName(int index) {
    QString name = QString::fromLatin1(sections().key(index));
    name[0] = name[0].toLower();
    return name;
}

std::optional<QSize> parseSize(const QString& text) {
    // Two to five digits on either side, so toInt cannot overflow. 1280x800 gives 1280 and 800,
    // while 9x9 and 1280X800 are refused.
    static const QRegularExpression pattern(QStringLiteral("^(\\d{2,5})x(\\d{2,5})$"));
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch()) return std::nullopt;
    return QSize(match.captured(1).toInt(), match.captured(2).toInt());
}

} // namespace

QStringList pageNames() {
    QStringList names;
    for (int i = 0; i < sections().keyCount(); ++i)
        names.append(pageName(i));
    return names;
}

// The string behind error must be empty on entry: an empty string after the checks is what counts
// as success.
std::optional<ShotOptions> parseShotOptions(const QStringList& arguments, QString* error) {
    QCommandLineParser parser;
    const QCommandLineOption page(QStringLiteral("page"), QStringLiteral("Destination to show."),
                                  QStringLiteral("name"), QStringLiteral("dashboard"));
    const QCommandLineOption state(QStringLiteral("state"),
                                   QStringLiteral("Script of canned host answers (JSON)."),
                                   QStringLiteral("file"));
    const QCommandLineOption theme(QStringLiteral("theme"), QStringLiteral("dark or light."),
                                   QStringLiteral("theme"), QStringLiteral("dark"));
    const QCommandLineOption lang(QStringLiteral("lang"), QStringLiteral("en or fa."),
                                  QStringLiteral("lang"), QStringLiteral("en"));
    const QCommandLineOption size(QStringLiteral("size"), QStringLiteral("Window size, WxH."),
                                  QStringLiteral("size"), QStringLiteral("1280x800"));
    const QCommandLineOption settle(QStringLiteral("settle"),
                                    QStringLiteral("Wait this long after the first frame."),
                                    QStringLiteral("ms"), QStringLiteral("1500"));
    const QCommandLineOption out(QStringLiteral("out"), QStringLiteral("PNG file to write."),
                                 QStringLiteral("file"));
    const QCommandLineOption hold(QStringLiteral("hold"),
                                  QStringLiteral("Keep the window open instead of a picture."));
    parser.addOptions({page, state, theme, lang, size, settle, out, hold});
    // parse reports a failure to the caller, where process would print it and end the program.
    if (!parser.parse(arguments)) {
        *error = parser.errorText();
        return std::nullopt;
    }

    ShotOptions options;
    const int section = int(pageNames().indexOf(parser.value(page)));
    const std::optional<QSize> windowSize = parseSize(parser.value(size));
    bool settleOk = false;
    // toInt gives 0 for text that is no number, which is also a valid delay, so the flag is needed
    // to tell them apart.
    options.settleMs = parser.value(settle).toInt(&settleOk);
    // The first failing check sets the message. The last one compares two truths: without --out
    // and --hold both sides are true, with both given both are false, and either way it is an
    // error. Exactly one of them passes.
    if (section < 0)
        *error = QStringLiteral("--page must be one of: ") + pageNames().join(QStringLiteral(", "));
    else if (!QStringList{QStringLiteral("dark"), QStringLiteral("light")}.contains(
                 parser.value(theme)))
        *error = QStringLiteral("--theme must be dark or light");
    else if (!QStringList{QStringLiteral("en"), QStringLiteral("fa")}.contains(parser.value(lang)))
        *error = QStringLiteral("--lang must be en or fa");
    else if (!windowSize)
        *error = QStringLiteral("--size must read WIDTHxHEIGHT, for example 980x640");
    else if (!settleOk || options.settleMs < 0)
        *error = QStringLiteral("--settle must be a number of milliseconds");
    else if (parser.value(out).isEmpty() == !parser.isSet(hold))
        *error = QStringLiteral("one of --out and --hold is required");
    if (!error->isEmpty()) return std::nullopt;

    // The index in the list of names is turned into the enum's value, as the two need not be
    // equal.
    options.page = static_cast<app::AppSection::Value>(sections().value(section));
    options.stateFile = parser.value(state);
    options.dark = parser.value(theme) == QLatin1String("dark");
    options.language = parser.value(lang);
    options.size = *windowSize;
    options.outFile = parser.value(out);
    options.hold = parser.isSet(hold);
    return options;
}

} // namespace orvane::shot
