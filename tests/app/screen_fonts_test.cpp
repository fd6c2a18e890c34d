// The screens' numbers read true: in every font the screens draw digits in,
// "95.241" and "95,241" differ by more than a pixel or two at the screens'
// size, whatever the desktop's language; pictures of the two strings and of
// every screen are left in build-test/pictures/ for a person to look at.
#include "app/Form13.h"
#include "app/project_commands.h"
#include "conditions/Form10.h"
#include "conditions/Form23.h"
#include "conditions/Form25.h"
#include "conditions/Form3.h"
#include "main_window_session.h"
#include "platform/screen_font.h"
#include "platform/shell.h"
#include "platform/vbcontrols.h"
#include "report/Form15.h"
#include "section/Form22.h"
#include "section/Form7.h"
#include "stability/Form14.h"
#include "stability/Form19.h"
#include "stability/Form21.h"
#include "stability/Form26.h"
#include "stability/Form4.h"
#include "test_support.h"

#include <QDir>
#include <QFontInfo>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <gtest/gtest.h>
#include <cstdlib>
#include <utility>
#include <vector>

namespace {

const QString kPoint = QStringLiteral("95.241");
const QString kComma = QStringLiteral("95,241");

QImage drawn(const QFont& font, const QString& text) {
    QImage image(80, 24, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setFont(font);
    p.setPen(Qt::black);
    p.drawText(QPointF(2, 17), text);
    return image;
}

// Pixels whose grey differs by more than a quarter of black on white.
int differingPixels(const QFont& font) {
    const QImage a = drawn(font, kPoint);
    const QImage b = drawn(font, kComma);
    int n = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (std::abs(qGray(a.pixel(x, y)) - qGray(b.pixel(x, y))) > 64) ++n;
    return n;
}

// A point and a comma one cannot tell apart at a glance differ by a tail of
// two or three pixels at most.
constexpr int kFewPixels = 4;

QString picturesDir() {
    const QString dir = rctest::buildDir() + QStringLiteral("/pictures/");
    QDir().mkpath(dir);
    return dir;
}

}  // namespace

// Every font the screens draw numbers in: the screens' and dialogs' own, the
// section screen's, the shear-key diagram's and the reference tables'
// number columns; each on a line of the picture, at four times its size.
TEST(ScreenFonts, PointAndCommaDifferInEveryScreenFont) {
    auto mw = startMainWindow();
    std::vector<std::pair<QString, QFont>> fonts{{QStringLiteral("screens"), QApplication::font()},
                                                {QStringLiteral("section screen"), forms().get<Form7>().font()},
                                                {QStringLiteral("shear-key diagram"), forms().get<Form19>().canvas().Font()}};
    static const QRegularExpression number(QStringLiteral("^ *[0-9]+\\.[0-9]+$"));
    for (VbLabel* l : forms().get<Form10>().findChildren<VbLabel*>())
        if (number.match(l->Caption()).hasMatch()) {
            fonts.emplace_back(QStringLiteral("reference tables"), l->font());
            break;
        }
    ASSERT_EQ(fonts.size(), 4u) << "the reference tables have a number column";

    QImage sheet(160, 24 * int(fonts.size()), QImage::Format_RGB32);
    sheet.fill(Qt::white);
    QPainter p(&sheet);
    for (size_t i = 0; i < fonts.size(); ++i) {
        const auto& [where, font] = fonts[i];
        EXPECT_GE(differingPixels(font), kFewPixels)
            << where.toStdString() << ": " << QFontInfo(font).family().toStdString() << " "
            << QFontInfo(font).pixelSize() << " px";
        p.drawImage(0, 24 * int(i), drawn(font, kPoint));
        p.drawImage(80, 24 * int(i), drawn(font, kComma));
    }
    p.end();
    const char* tag = std::getenv("RCWALL_FONT_PICTURE_TAG");
    sheet.scaled(sheet.size() * 4, Qt::IgnoreAspectRatio, Qt::FastTransformation)
        .save(picturesDir() + QStringLiteral("screen_fonts_point_comma%1.png").arg(tag ? QString::fromUtf8(tag) : QString()));

    // The measure itself: IPA Gothic alone, what a Japanese desktop gave the
    // screens before, is the blot the measure must catch.
    QFont ipa(QStringLiteral("IPAGothic"));
    ipa.setPointSize(9);
    EXPECT_LT(differingPixels(ipa), kFewPixels);
    stopMainWindow(mw);
}

// The same with the desktop in Japanese and in the C locale: the program is
// started again under each (fontconfig answers by the language it starts in).
TEST(ScreenFonts, PointAndCommaDifferInBothLocales) {
    if (std::getenv("RCWALL_FONT_PICTURE_TAG"))
        GTEST_SKIP() << "the child itself";
    for (const char* lang : {"C.UTF-8", "ja_JP.UTF-8"}) {
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove(QStringLiteral("LC_ALL"));
        env.insert(QStringLiteral("LANG"), QString::fromLatin1(lang));
        env.insert(QStringLiteral("RCWALL_FONT_PICTURE_TAG"), QStringLiteral("_") + QString::fromLatin1(lang).section(u'.', 0, 0));
        child.setProcessEnvironment(env);
        child.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("--gtest_filter=ScreenFonts.PointAndCommaDifferInEveryScreenFont")});
        ASSERT_TRUE(child.waitForFinished(120000)) << lang;
        const QString out = QString::fromUtf8(child.readAllStandardOutput());
        EXPECT_EQ(child.exitCode(), 0) << lang << "\n" << out.toStdString();
        EXPECT_TRUE(out.contains(QStringLiteral("[  PASSED  ] 1 test"))) << lang;
    }
}

// Every screen and dialog as a design opened from a file shows it, for a
// person to look at; the boxes and result labels draw their digits in the
// screens' face, not in IPA Gothic.
TEST(ScreenFonts, EveryScreenPicture) {
    auto mw = startMainWindow();
    ScopedScriptedShell sh;
    ASSERT_EQ(openProjectFilePath(rctest::sourceDir() + QStringLiteral("/tests/fixtures/projectfile/road_seismic_key.rcy")),
              ProjectOpenResult::Opened);
    const std::vector<std::pair<const char*, QWidget*>> screens{
        {"Form3", &forms().get<Form3>()},   {"Form4", &forms().get<Form4>()},   {"Form7", &forms().get<Form7>()},
        {"Form25", &forms().get<Form25>()}, {"Form14", &forms().get<Form14>()}, {"Form21", &forms().get<Form21>()},
        {"Form26", &forms().get<Form26>()}, {"Form19", &forms().get<Form19>()}, {"Form22", &forms().get<Form22>()},
        {"Form15", &forms().get<Form15>()}, {"Form23", &forms().get<Form23>()}, {"Form10", &forms().get<Form10>()},
        {"Form13", &forms().get<Form13>()}};
    for (const auto& [name, w] : screens)
        EXPECT_TRUE(w->grab().save(picturesDir() + QStringLiteral("screen_%1.png").arg(QString::fromLatin1(name))))
            << name;

    for (const QWidget* w : {static_cast<QWidget*>(forms().get<Form3>().Text2), static_cast<QWidget*>(forms().get<Form4>().Text12),
                             static_cast<QWidget*>(forms().get<Form4>().Label39), static_cast<QWidget*>(forms().get<Form7>().Label28),
                             static_cast<QWidget*>(forms().get<Form7>().Text1)})
        EXPECT_EQ(QFontInfo(w->font()).family(), QStringLiteral("DejaVu Sans Mono"));
    stopMainWindow(mw);
}
