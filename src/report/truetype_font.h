// A TrueType font file read in place (mapped, not copied), and the subset of
// it a PDF embeds: only the glyphs a document draws.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>
#include <vector>

class QFile;

class TrueTypeFont {
public:
    // The font of an installed family, as the system's font configuration
    // finds it; nullptr when there is none or it is not a TrueType font with
    // outlines of its own (a CFF font, say). Each family is read once and
    // kept for the program's life.
    static const TrueTypeFont* installed(const QString& family);
    // Tests: while an object lives, installed() finds none of the families
    // given, as on a machine without them.
    class ScopedMissing {
    public:
        explicit ScopedMissing(QStringList families);
        ~ScopedMissing();
        ScopedMissing(const ScopedMissing&) = delete;
        ScopedMissing& operator=(const ScopedMissing&) = delete;

    private:
        QStringList previous_;
    };
    // A font from bytes (a file's contents); nullptr when they are not a
    // usable TrueType font. face picks one font of a collection.
    static std::unique_ptr<TrueTypeFont> fromBytes(const QByteArray& bytes, int face = 0);

    ~TrueTypeFont();
    TrueTypeFont(const TrueTypeFont&) = delete;
    TrueTypeFont& operator=(const TrueTypeFont&) = delete;

    // The whole font file, without copying it (valid as long as the font).
    QByteArray bytes() const {
        return QByteArray::fromRawData(reinterpret_cast<const char*>(data_), static_cast<qsizetype>(size_));
    }

    // The glyph of a character; 0 (the missing glyph) when the font lacks it.
    uint16_t glyph(char32_t cp) const;
    int glyphCount() const { return glyphCount_; }
    // Advance width of a glyph in font units.
    int advance(uint16_t glyph) const;
    int unitsPerEm() const { return unitsPerEm_; }
    int ascender() const { return ascender_; }    // font units, up from the baseline
    int descender() const { return descender_; }  // font units, negative below the baseline
    int lineThickness() const { return lineThickness_; }
    // The font's bounding box: xMin, yMin, xMax, yMax in font units.
    const int* box() const { return box_; }

    // A font holding the given glyphs, numbered by their place in the list
    // (the first should be 0, the missing glyph); the parts of composite
    // glyphs are added after them. oldGlyphs, when given, receives the
    // original glyph of every glyph of the subset. advances, when given,
    // are the advance widths (font units) of the glyphs listed, in place of
    // the font's own: a glyph listed twice may stand for more than its own
    // character.
    QByteArray subset(std::vector<uint16_t> glyphs, std::vector<uint16_t>* oldGlyphs = nullptr,
                      const std::vector<int>* advances = nullptr) const;

private:
    TrueTypeFont() = default;
    bool read(int face);
    struct Table {
        uint32_t offset = 0;
        uint32_t length = 0;
        bool present() const { return length != 0; }
    };
    Table table(const char* tag) const;
    // A glyph's outline bytes, empty for a glyph without outline.
    std::pair<const uint8_t*, uint32_t> glyphData(uint16_t glyph) const;

    std::unique_ptr<QFile> file_;
    QByteArray owned_;  // the bytes when not mapped
    const uint8_t* data_ = nullptr;
    uint32_t size_ = 0;
    uint32_t directory_ = 0;  // the font's table directory
    int tableCount_ = 0;

    int glyphCount_ = 0;
    int unitsPerEm_ = 1000;
    int ascender_ = 0;
    int descender_ = 0;
    int lineThickness_ = 0;
    int box_[4] = {0, 0, 0, 0};
    int metricCount_ = 0;  // glyphs with an advance of their own
    bool longOffsets_ = false;
    Table head_, hhea_, maxp_, hmtx_, loca_, glyf_;
    uint32_t cmap_ = 0;   // the subtable used, from the file's start
    int cmapFormat_ = 0;  // 4 or 12; 0 when none
};
