// Pictures of the shell taken with orvane-shot, checked where a picture shows
// a fault: the sidebar's hairline edge must stand where the language puts the
// sidebar (on the left in English, on the right in Persian).

#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

constexpr int kSidebarWidth = 236;

int luminance(QRgb pixel) {
    return (qRed(pixel) * 299 + qGreen(pixel) * 587 + qBlue(pixel) * 114) / 1000;
}

// The share of rows in which column x stands out from a column two pixels
// away: nearly 1 along the sidebar's edge, where a hairline meets panels of
// different shades (faint in the light theme), nearly 0 across a smooth page.
double hairlineScore(const QImage& image, int x) {
    int rows = 0;
    int marked = 0;
    for (int y = 40; y < image.height() - 10; ++y, ++rows) {
        const int here = luminance(image.pixel(x, y));
        const int before = luminance(image.pixel(x - 2, y));
        const int after = luminance(image.pixel(x + 2, y));
        if (std::abs(here - before) > 2 || std::abs(here - after) > 2) ++marked;
    }
    return double(marked) / rows;
}

} // namespace

class ShellShotTest : public QObject {
    Q_OBJECT

  private slots:
    void sidebarStandsOnTheLanguagesLeadingSide_data();
    void sidebarStandsOnTheLanguagesLeadingSide();
};

void ShellShotTest::sidebarStandsOnTheLanguagesLeadingSide_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("theme");
    QTest::addColumn<bool>("onTheRight");
    QTest::newRow("English, dark") << "en"
                                   << "dark" << false;
    QTest::newRow("Persian, light") << "fa"
                                    << "light" << true;
}

void ShellShotTest::sidebarStandsOnTheLanguagesLeadingSide() {
    QFETCH(QString, language);
    QFETCH(QString, theme);
    QFETCH(bool, onTheRight);

    QTemporaryDir folder;
    const QString picture = folder.filePath(QStringLiteral("shell.png"));
    QProcess shot;
    shot.start(QStringLiteral(ORVANE_SHOT),
               {QStringLiteral("--page"), QStringLiteral("settings"), QStringLiteral("--state"),
                QStringLiteral(ORVANE_SHOT_STATES "/dashboard.json"), QStringLiteral("--theme"),
                theme, QStringLiteral("--lang"), language, QStringLiteral("--size"),
                QStringLiteral("980x640"), QStringLiteral("--settle"), QStringLiteral("300"),
                QStringLiteral("--out"), picture});
    QVERIFY(shot.waitForFinished(30000));
    QVERIFY2(shot.exitCode() == 0, shot.readAllStandardError().constData());

    const QImage image(picture);
    QCOMPARE(image.size(), QSize(980, 640));
    const int leftEdge = kSidebarWidth - 1;
    const int rightEdge = image.width() - kSidebarWidth;
    const double left = hairlineScore(image, leftEdge);
    const double right = hairlineScore(image, rightEdge);
    QVERIFY2((onTheRight ? right : left) > 0.9,
             qPrintable(QStringLiteral("%1 %2").arg(left).arg(right)));
    QVERIFY2((onTheRight ? left : right) < 0.1,
             qPrintable(QStringLiteral("%1 %2").arg(left).arg(right)));
}

QTEST_GUILESS_MAIN(ShellShotTest)
#include "shell_shot_test.moc"
