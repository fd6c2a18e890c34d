// The report fonts read in place and cut down to the glyphs a document
// draws, checked against Qt's own reading of the same fonts (FreeType).
#include "report/page_surface.h"
#include "report/truetype_font.h"
#include "test_support.h"

#include <QFile>
#include <QPainterPath>
#include <QRawFont>
#include <gtest/gtest.h>

#include <random>

namespace {

QRawFont qtFont(const QString& family, double pixelSize) {
    QFont f(family);
    f.setPixelSize(static_cast<int>(pixelSize));
    f.setHintingPreference(QFont::PreferNoHinting);
    return QRawFont::fromFont(f);
}

quint32 qtGlyph(const QRawFont& raw, char32_t cp) {
    const QList<quint32> g = raw.glyphIndexesForString(QString::fromUcs4(&cp, 1));
    return g.isEmpty() ? 0 : g.front();
}

// Every point of the outline, in order.
std::vector<QPointF> outlinePoints(const QPainterPath& path) {
    std::vector<QPointF> points;
    for (int i = 0; i < path.elementCount(); ++i) points.emplace_back(path.elementAt(i).x, path.elementAt(i).y);
    return points;
}

void expectSameOutline(const QPainterPath& a, const QPainterPath& b) {
    const std::vector<QPointF> pa = outlinePoints(a), pb = outlinePoints(b);
    ASSERT_EQ(pa.size(), pb.size());
    for (size_t i = 0; i < pa.size(); ++i) {
        EXPECT_NEAR(pa[i].x(), pb[i].x(), 1e-3) << i;
        EXPECT_NEAR(pa[i].y(), pb[i].y(), 1e-3) << i;
    }
}

// The characters the report prints, of every kind, and some it does not.
const char32_t kCharacters[] = {U'A', U'k', U'0', U'=', U'(', U'･', U'ｱ', U'§', U'×', U'°', U'²', U'Σ', U'β', U'φ',
                                U'あ', U'ア', U'設', U'築', U'＝', U'（', U'１', U'・', U'①', U'㎡', U'√', U'∑',
                                U'\U00020B9F', U'\U0001F600', U'\uFFFF'};

}  // namespace

// Each character's glyph and advance are the ones Qt draws it with, in both
// report fonts; a character the font lacks has glyph 0.
TEST(TrueTypeFont, GlyphsAndAdvancesAreTheFontsOwn) {
    for (const char* family : {"IPAMincho", "IPAGothic"}) {
        SCOPED_TRACE(family);
        const TrueTypeFont* font = TrueTypeFont::installed(QString::fromLatin1(family));
        ASSERT_NE(font, nullptr);
        EXPECT_EQ(TrueTypeFont::installed(QString::fromLatin1(family)), font);  // read once
        const QRawFont raw = qtFont(QString::fromLatin1(family), font->unitsPerEm());
        ASSERT_TRUE(raw.isValid());
        EXPECT_NEAR(font->ascender(), raw.ascent(), 1.0);
        for (char32_t cp : kCharacters) {
            SCOPED_TRACE(static_cast<unsigned>(cp));
            const uint16_t g = font->glyph(cp);
            EXPECT_EQ(g, raw.supportsCharacter(cp) ? qtGlyph(raw, cp) : 0u);
            if (g == 0) continue;
            const QList<QPointF> advance = raw.advancesForGlyphIndexes(QList<quint32>{g});
            ASSERT_EQ(advance.size(), 1);
            EXPECT_NEAR(font->advance(g), advance.front().x(), 0.5);
        }
        EXPECT_EQ(font->glyph(U'∑'), 0u);  // drawn as its look-alike
        EXPECT_NE(font->glyph(reportFontLookAlike(U'∑')), 0u);
    }
    EXPECT_EQ(TrueTypeFont::installed(QStringLiteral("No Such Family Anywhere")), nullptr);
}

// A family is read from its regular face, whatever file the system lists
// first: DejaVu Sans comes with bold, oblique, light and condensed faces.
TEST(TrueTypeFont, AFamilyIsReadFromItsRegularFace) {
    const TrueTypeFont* font = TrueTypeFont::installed(QStringLiteral("DejaVu Sans"));
    ASSERT_NE(font, nullptr);
    const QRawFont raw = qtFont(QStringLiteral("DejaVu Sans"), 100);
    ASSERT_TRUE(raw.isValid());
    ASSERT_EQ(raw.weight(), QFont::Normal);
    ASSERT_EQ(raw.style(), QFont::StyleNormal);
    const QRawFont read(font->bytes(), 100, QFont::PreferNoHinting);
    for (char32_t cp : {U'a', U'W', U'm', U'1'}) {
        SCOPED_TRACE(static_cast<unsigned>(cp));
        const uint16_t g = font->glyph(cp);
        ASSERT_EQ(g, qtGlyph(raw, cp));
        expectSameOutline(read.pathForGlyph(g), raw.pathForGlyph(g));
    }
}

// A subset holds the glyphs asked for, numbered in the order given after
// the missing glyph, with the same outlines and advances as the whole font;
// a composite glyph brings its parts along, renumbered.
TEST(TrueTypeFont, SubsetDrawsTheSameOutlines) {
    struct Case {
        const char* family;
        const char32_t* text;
    };
    // DejaVu Sans builds its accented letters from parts.
    for (const Case c : {Case{"IPAMincho", U"設計条件ABC＝Σ･ｱ"}, Case{"IPAGothic", U"略配筋図1,200"},
                         Case{"DejaVu Sans", U"éÅñ"}}) {
        SCOPED_TRACE(c.family);
        const TrueTypeFont* font = TrueTypeFont::installed(QString::fromLatin1(c.family));
        ASSERT_NE(font, nullptr);
        std::vector<uint16_t> glyphs{0};
        for (const char32_t* p = c.text; *p; ++p) glyphs.push_back(font->glyph(*p));
        std::vector<uint16_t> old;
        const QByteArray subset = font->subset(glyphs, &old);
        ASSERT_GE(old.size(), glyphs.size());
        EXPECT_TRUE(std::equal(glyphs.begin(), glyphs.end(), old.begin()));
        if (QString::fromLatin1(c.family) == QStringLiteral("DejaVu Sans"))
            EXPECT_GT(old.size(), glyphs.size());  // the parts came along

        const QRawFont whole(font->bytes(), 100, QFont::PreferNoHinting);
        const QRawFont cut = QRawFont(subset, 100, QFont::PreferNoHinting);
        ASSERT_TRUE(cut.isValid());
        const QList<QPointF> cutAdvances = [&] {
            QList<quint32> all;
            for (size_t i = 0; i < old.size(); ++i) all.push_back(static_cast<quint32>(i));
            return cut.advancesForGlyphIndexes(all);
        }();
        for (size_t i = 1; i < old.size(); ++i) {
            SCOPED_TRACE(i);
            expectSameOutline(cut.pathForGlyph(static_cast<quint32>(i)), whole.pathForGlyph(old[i]));
            EXPECT_NEAR(cutAdvances[static_cast<qsizetype>(i)].x(),
                        whole.advancesForGlyphIndexes(QList<quint32>{old[i]}).front().x(), 1e-3);
        }
        EXPECT_LT(subset.size(), 64 * 1024);
    }
}

// Each glyph of a subset is its outline's data padded once to four bytes:
// the padding the font itself put after a glyph stays behind. The end of a
// simple glyph's data is read from its point count, flags and coordinates.
TEST(TrueTypeFont, SubsetGlyphsCarryNoPaddingOfTheFont) {
    const auto u16 = [](const QByteArray& b, qsizetype at) {
        return (uint32_t(uint8_t(b[at])) << 8) | uint8_t(b[at + 1]);
    };
    const auto u32 = [&](const QByteArray& b, qsizetype at) { return (u16(b, at) << 16) | u16(b, at + 2); };
    for (const char* family : {"IPAMincho", "IPAGothic", "DejaVu Sans"}) {
        SCOPED_TRACE(family);
        const TrueTypeFont* font = TrueTypeFont::installed(QString::fromLatin1(family));
        ASSERT_NE(font, nullptr);
        std::vector<uint16_t> glyphs{0};
        for (char32_t cp : QStringLiteral("設計条件と安定計算、断面の検討ABCxyz0123456789=+-()ｱｲｳ･éÅ").toUcs4())
            if (const uint16_t g = font->glyph(cp)) glyphs.push_back(g);
        const QByteArray subset = font->subset(glyphs);
        qsizetype loca = -1, glyf = -1;
        for (uint32_t t = 0; t < u16(subset, 4); ++t) {
            const QByteArray tag = subset.mid(12 + 16 * t, 4);
            if (tag == "loca") loca = u32(subset, 12 + 16 * t + 8);
            if (tag == "glyf") glyf = u32(subset, 12 + 16 * t + 8);
        }
        ASSERT_GT(loca, 0);
        ASSERT_GT(glyf, 0);
        int simple = 0;
        for (size_t i = 0; i < glyphs.size(); ++i) {
            const qsizetype from = glyf + u32(subset, loca + 4 * i), to = glyf + u32(subset, loca + 4 * i + 4);
            if (to == from) continue;
            EXPECT_EQ((to - from) % 4, 0) << i;
            const int contours = static_cast<int16_t>(u16(subset, from));
            if (contours < 0) continue;  // composite
            ++simple;
            const qsizetype lengthAt = from + 10 + 2 * contours;
            EXPECT_EQ(u16(subset, lengthAt), 0u) << "instructions left in glyph " << i;
            const uint32_t points = contours ? u16(subset, lengthAt - 2) + 1 : 0;
            qsizetype at = lengthAt + 2, coordinates = 0;
            for (uint32_t p = 0; p < points;) {
                const uint8_t flag = static_cast<uint8_t>(subset[at++]);
                const uint32_t times = 1 + ((flag & 8) ? static_cast<uint8_t>(subset[at++]) : 0);
                coordinates += times * (((flag & 2) ? 1 : (flag & 16) ? 0 : 2) + ((flag & 4) ? 1 : (flag & 32) ? 0 : 2));
                p += times;
            }
            EXPECT_LT(to - (at + coordinates), 4) << "glyph " << i << " carries padding";
            EXPECT_GE(to - (at + coordinates), 0) << "glyph " << i << " is cut short";
        }
        EXPECT_GT(simple, 20);
    }
}

// Damaged font bytes are refused or give missing glyphs and still make a
// subset, never a read outside them: cut short, and bytes changed at random.
TEST(TrueTypeFont, DamagedFontsNeverReadOutside) {
    QFile file(QStringLiteral("/usr/share/fonts/opentype/ipafont-gothic/ipag.ttf"));
    if (!file.open(QIODevice::ReadOnly)) {
        const TrueTypeFont* font = TrueTypeFont::installed(QStringLiteral("IPAGothic"));
        ASSERT_NE(font, nullptr) << "IPA Gothic is installed with the program";
        GTEST_SKIP() << "IPA Gothic is installed elsewhere";
    }
    const QByteArray whole = file.readAll();
    ASSERT_NE(TrueTypeFont::fromBytes(whole), nullptr);
    EXPECT_EQ(TrueTypeFont::fromBytes(whole, 1), nullptr);  // not a collection
    EXPECT_EQ(TrueTypeFont::fromBytes(QByteArray("OTTO\0\0\0\0\0\0\0\0", 12)), nullptr);
    EXPECT_EQ(TrueTypeFont::fromBytes(QByteArray()), nullptr);

    const auto exercise = [](const TrueTypeFont& font) {
        std::vector<uint16_t> glyphs{0};
        for (char32_t cp : kCharacters) {
            const uint16_t g = font.glyph(cp);
            EXPECT_LT(g, font.glyphCount());
            glyphs.push_back(g);
            (void)font.advance(g);
        }
        glyphs.push_back(static_cast<uint16_t>(font.glyphCount() - 1));
        std::vector<uint16_t> old;
        (void)font.subset(glyphs, &old);
        EXPECT_GE(old.size(), 1u);
    };
    for (qsizetype length : {qsizetype(11), qsizetype(300), qsizetype(4000), qsizetype(240200), qsizetype(3000000),
                             whole.size() - 60000, whole.size() - 1}) {
        SCOPED_TRACE(length);
        if (const auto font = TrueTypeFont::fromBytes(whole.left(length))) exercise(*font);
    }
    std::mt19937 random(20261213);
    for (int round = 0; round < 20; ++round) {
        // Bytes of the directory, the character map and the tables after
        // the outlines (the glyphs' places, metrics and counts).
        QByteArray damaged = whole;
        for (int k = 0; k < 200; ++k) {
            const qsizetype at = static_cast<qsizetype>(random() % 540000u);
            damaged[at < 240000 ? at : whole.size() - (at - 240000) - 1] = static_cast<char>(random() & 0xff);
        }
        if (const auto font = TrueTypeFont::fromBytes(damaged)) exercise(*font);
    }
}
