#include "report/truetype_font.h"

#include <QFile>

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <map>

namespace {

// The tables of a subset, in the order of their tags: what a PDF reader
// needs to draw the glyphs, unhinted, and the font's names and metrics for
// whoever asks which font it is.
const char* const kSubsetTables[] = {"OS/2", "glyf", "head", "hhea", "hmtx", "loca", "maxp", "name"};

void put16(QByteArray& out, uint32_t v) {
    out.append(static_cast<char>((v >> 8) & 0xff));
    out.append(static_cast<char>(v & 0xff));
}

void put32(QByteArray& out, uint32_t v) {
    put16(out, v >> 16);
    put16(out, v & 0xffff);
}

void set16(QByteArray& out, qsizetype at, uint32_t v) {
    out[at] = static_cast<char>((v >> 8) & 0xff);
    out[at + 1] = static_cast<char>(v & 0xff);
}

void set32(QByteArray& out, qsizetype at, uint32_t v) {
    set16(out, at, v >> 16);
    set16(out, at + 2, v & 0xffff);
}

uint32_t checksum(const QByteArray& bytes) {
    uint32_t sum = 0;
    const auto* p = reinterpret_cast<const uint8_t*>(bytes.constData());
    const qsizetype n = bytes.size();
    for (qsizetype i = 0; i < n; i += 4) {
        uint32_t word = 0;
        for (qsizetype k = 0; k < 4; ++k) word = (word << 8) | (i + k < n ? p[i + k] : 0);
        sum += word;
    }
    return sum;
}

// The file of the family's regular face: upright, of normal width, the
// weight nearest the regular one (a family lists its bold and light faces
// too, in no particular order).
QString fontFileOf(const QString& family) {
    QString path;
    FcPattern* pattern = FcPatternCreate();
    const QByteArray name = family.toUtf8();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(name.constData()));
    FcObjectSet* objects = FcObjectSetBuild(FC_FILE, FC_INDEX, FC_WEIGHT, FC_SLANT, FC_WIDTH, nullptr);
    if (FcFontSet* set = FcFontList(nullptr, pattern, objects)) {
        long best = 0;
        for (int i = 0; i < set->nfont; ++i) {
            FcChar8* file = nullptr;
            int index = 0, weight = FC_WEIGHT_REGULAR, slant = FC_SLANT_ROMAN, width = FC_WIDTH_NORMAL;
            if (FcPatternGetString(set->fonts[i], FC_FILE, 0, &file) != FcResultMatch || !file) continue;
            if (FcPatternGetInteger(set->fonts[i], FC_INDEX, 0, &index) == FcResultMatch && index != 0) continue;
            FcPatternGetInteger(set->fonts[i], FC_WEIGHT, 0, &weight);
            FcPatternGetInteger(set->fonts[i], FC_SLANT, 0, &slant);
            FcPatternGetInteger(set->fonts[i], FC_WIDTH, 0, &width);
            const long distance = (slant != FC_SLANT_ROMAN ? 1000000L : 0) +
                                  1000L * std::abs(width - FC_WIDTH_NORMAL) + std::abs(weight - FC_WEIGHT_REGULAR);
            const QString candidate = QString::fromUtf8(reinterpret_cast<const char*>(file));
            // The same face whatever order the configuration lists them in.
            if (path.isEmpty() || distance < best || (distance == best && candidate < path)) {
                path = candidate;
                best = distance;
            }
        }
        FcFontSetDestroy(set);
    }
    FcObjectSetDestroy(objects);
    FcPatternDestroy(pattern);
    return path;
}

}  // namespace

TrueTypeFont::~TrueTypeFont() = default;

namespace {
QStringList& missingForTests() {
    static QStringList families;
    return families;
}
}  // namespace

TrueTypeFont::ScopedMissing::ScopedMissing(QStringList families) : previous_(missingForTests()) {
    missingForTests() = std::move(families);
}

TrueTypeFont::ScopedMissing::~ScopedMissing() { missingForTests() = previous_; }

const TrueTypeFont* TrueTypeFont::installed(const QString& family) {
    if (!missingForTests().isEmpty() && missingForTests().contains(family)) return nullptr;
    // Kept for the program's life: mapping and reading a font is dear, and
    // the report uses two.
    static auto* fonts = new std::map<QString, std::unique_ptr<TrueTypeFont>>;
    auto it = fonts->find(family);
    if (it != fonts->end()) return it->second.get();
    std::unique_ptr<TrueTypeFont> font;
    const QString path = fontFileOf(family);
    if (!path.isEmpty()) {
        auto file = std::make_unique<QFile>(path);
        if (file->open(QIODevice::ReadOnly) && file->size() > 12 && file->size() < 0x7fffffff) {
            if (uchar* mapped = file->map(0, file->size())) {
                font.reset(new TrueTypeFont);
                font->data_ = mapped;
                font->size_ = static_cast<uint32_t>(file->size());
                font->file_ = std::move(file);
                if (!font->read(0)) font.reset();
            }
        }
    }
    return fonts->emplace(family, std::move(font)).first->second.get();
}

std::unique_ptr<TrueTypeFont> TrueTypeFont::fromBytes(const QByteArray& bytes, int face) {
    std::unique_ptr<TrueTypeFont> font(new TrueTypeFont);
    font->owned_ = bytes;
    font->data_ = reinterpret_cast<const uint8_t*>(font->owned_.constData());
    font->size_ = static_cast<uint32_t>(std::min<qsizetype>(bytes.size(), 0x7fffffff));
    if (!font->read(face)) return nullptr;
    return font;
}

namespace {
// Big-endian reads that give 0 outside the data: a damaged file yields
// missing glyphs, never a read out of bounds.
struct Reader {
    const uint8_t* data;
    uint32_t size;
    uint32_t u8(uint64_t at) const { return at < size ? data[at] : 0; }
    uint32_t u16(uint64_t at) const { return at + 2 <= size ? (uint32_t(data[at]) << 8) | data[at + 1] : 0; }
    int32_t s16(uint64_t at) const { return static_cast<int16_t>(u16(at)); }
    uint32_t u32(uint64_t at) const { return at + 4 <= size ? (u16(at) << 16) | u16(at + 2) : 0; }
};
}  // namespace

TrueTypeFont::Table TrueTypeFont::table(const char* tag) const {
    const Reader r{data_, size_};
    uint32_t want = 0;
    for (int i = 0; i < 4; ++i) want = (want << 8) | static_cast<uint8_t>(tag[i]);
    for (int i = 0; i < tableCount_; ++i) {
        const uint64_t rec = directory_ + 12 + 16ull * i;
        if (r.u32(rec) != want) continue;
        Table t{r.u32(rec + 8), r.u32(rec + 12)};
        if (uint64_t(t.offset) + t.length > size_) return {};
        return t;
    }
    return {};
}

bool TrueTypeFont::read(int face) {
    const Reader r{data_, size_};
    directory_ = 0;
    if (r.u32(0) == 0x74746366) {  // 'ttcf': a collection
        if (face < 0 || static_cast<uint32_t>(face) >= r.u32(8)) return false;
        directory_ = r.u32(12 + 4ull * face);
    } else if (face != 0) {
        return false;
    }
    const uint32_t version = r.u32(directory_);
    if (version != 0x00010000 && version != 0x74727565) return false;  // outlines in 'glyf'
    tableCount_ = static_cast<int>(r.u16(directory_ + 4));
    if (directory_ + 12 + 16ull * tableCount_ > size_) return false;

    head_ = table("head");
    hhea_ = table("hhea");
    maxp_ = table("maxp");
    hmtx_ = table("hmtx");
    loca_ = table("loca");
    glyf_ = table("glyf");
    if (head_.length < 54 || hhea_.length < 36 || maxp_.length < 6 || !hmtx_.present() || !loca_.present() ||
        !glyf_.present())
        return false;
    unitsPerEm_ = static_cast<int>(r.u16(head_.offset + 18));
    if (unitsPerEm_ < 16 || unitsPerEm_ > 16384) return false;
    for (int i = 0; i < 4; ++i) box_[i] = r.s16(head_.offset + 36 + 2 * i);
    longOffsets_ = r.s16(head_.offset + 50) == 1;
    ascender_ = r.s16(hhea_.offset + 4);
    descender_ = r.s16(hhea_.offset + 6);
    metricCount_ = static_cast<int>(r.u16(hhea_.offset + 34));
    glyphCount_ = static_cast<int>(r.u16(maxp_.offset + 4));
    if (glyphCount_ < 1 || metricCount_ < 1 || metricCount_ > glyphCount_) return false;
    if (hmtx_.length < 4u * metricCount_) return false;
    if (loca_.length < (longOffsets_ ? 4u : 2u) * (glyphCount_ + 1u)) return false;
    if (const Table post = table("post"); post.length >= 12) lineThickness_ = r.s16(post.offset + 10);

    // The Unicode map: the full repertoire when there is one, else the
    // basic plane's.
    const Table cmap = table("cmap");
    if (!cmap.present()) return false;
    const uint32_t subtables = r.u16(cmap.offset + 2);
    uint32_t bmp = 0, full = 0;
    for (uint32_t i = 0; i < subtables; ++i) {
        const uint64_t rec = cmap.offset + 4 + 8ull * i;
        const uint32_t platform = r.u16(rec), encoding = r.u16(rec + 2);
        const uint32_t at = cmap.offset + r.u32(rec + 4);
        const uint32_t format = r.u16(at);
        const bool unicode = platform == 0 || (platform == 3 && (encoding == 1 || encoding == 10));
        if (!unicode) continue;
        if (format == 12 && !full) full = at;
        if (format == 4 && !bmp) bmp = at;
    }
    if (full) cmap_ = full, cmapFormat_ = 12;
    else if (bmp) cmap_ = bmp, cmapFormat_ = 4;
    else return false;
    return true;
}

uint16_t TrueTypeFont::glyph(char32_t cp) const {
    const Reader r{data_, size_};
    uint32_t g = 0;
    if (cmapFormat_ == 12) {
        uint32_t lo = 0, hi = r.u32(cmap_ + 12);
        while (lo < hi) {
            const uint32_t mid = lo + (hi - lo) / 2;
            const uint64_t group = cmap_ + 16 + 12ull * mid;
            const uint32_t start = r.u32(group), end = r.u32(group + 4);
            if (cp < start) hi = mid;
            else if (cp > end) lo = mid + 1;
            else {
                g = r.u32(group + 8) + (cp - start);
                break;
            }
        }
    } else if (cmapFormat_ == 4 && cp <= 0xffff) {
        const uint32_t segments = r.u16(cmap_ + 6) / 2;
        const uint64_t ends = cmap_ + 14, starts = ends + 2ull * segments + 2;
        const uint64_t deltas = starts + 2ull * segments, ranges = deltas + 2ull * segments;
        uint32_t lo = 0, hi = segments;
        while (lo < hi) {
            const uint32_t mid = lo + (hi - lo) / 2;
            if (r.u16(ends + 2ull * mid) < cp) lo = mid + 1;
            else hi = mid;
        }
        if (lo < segments && r.u16(starts + 2ull * lo) <= cp) {
            const uint32_t delta = r.u16(deltas + 2ull * lo);
            const uint32_t range = r.u16(ranges + 2ull * lo);
            if (range == 0) {
                g = (cp + delta) & 0xffff;
            } else {
                const uint64_t at = ranges + 2ull * lo + range + 2ull * (cp - r.u16(starts + 2ull * lo));
                g = r.u16(at);
                if (g != 0) g = (g + delta) & 0xffff;
            }
        }
    }
    return g < static_cast<uint32_t>(glyphCount_) ? static_cast<uint16_t>(g) : 0;
}

int TrueTypeFont::advance(uint16_t glyph) const {
    const Reader r{data_, size_};
    const int i = std::min<int>(glyph, metricCount_ - 1);
    return static_cast<int>(r.u16(hmtx_.offset + 4ull * i));
}

std::pair<const uint8_t*, uint32_t> TrueTypeFont::glyphData(uint16_t glyph) const {
    const Reader r{data_, size_};
    if (glyph >= glyphCount_) return {nullptr, 0};
    uint64_t from, to;
    if (longOffsets_) {
        from = r.u32(loca_.offset + 4ull * glyph);
        to = r.u32(loca_.offset + 4ull * glyph + 4);
    } else {
        from = 2ull * r.u16(loca_.offset + 2ull * glyph);
        to = 2ull * r.u16(loca_.offset + 2ull * glyph + 2);
    }
    if (to <= from || to > glyf_.length) return {nullptr, 0};
    return {data_ + glyf_.offset + from, static_cast<uint32_t>(to - from)};
}

namespace {
// The parts of a composite glyph: where each part's flags stand (its glyph
// number follows them). Empty for a simple glyph. end receives where the
// parts end (instructions may follow).
std::vector<uint32_t> componentPlaces(const uint8_t* data, uint32_t length, uint32_t* end = nullptr) {
    std::vector<uint32_t> places;
    const Reader r{data, length};
    if (length < 10 || r.s16(0) >= 0) return places;
    uint64_t at = 10;
    for (;;) {
        if (at + 4 > length) break;
        const uint32_t flags = r.u16(at);
        places.push_back(static_cast<uint32_t>(at));
        at += 4;
        at += (flags & 0x0001) ? 4 : 2;  // arguments as words or bytes
        if (flags & 0x0008) at += 2;       // one scale
        else if (flags & 0x0040) at += 4;  // x and y scales
        else if (flags & 0x0080) at += 8;  // a two by two matrix
        if (!(flags & 0x0020)) break;      // no more parts
    }
    if (end) *end = static_cast<uint32_t>(std::min<uint64_t>(at, length));
    return places;
}

// Where a simple glyph's outline ends: after its flags and coordinates (the
// font pads the data after it). length when the data is shorter than its
// counts say.
uint32_t simpleGlyphEnd(const uint8_t* data, uint32_t length) {
    const Reader r{data, length};
    const int32_t contours = r.s16(0);
    const uint64_t lengthAt = 10 + 2ull * contours;
    uint64_t at = lengthAt + 2 + r.u16(lengthAt);
    const uint64_t points = contours > 0 ? r.u16(lengthAt - 2) + 1ull : 0;
    uint64_t xBytes = 0, yBytes = 0;
    for (uint64_t p = 0; p < points;) {
        if (at >= length) return length;
        const uint32_t flag = r.u8(at++);
        uint64_t times = 1;
        if (flag & 0x08) {  // repeated
            if (at >= length) return length;
            times += r.u8(at++);
        }
        times = std::min(times, points - p);
        p += times;
        xBytes += times * ((flag & 0x02) ? 1 : (flag & 0x10) ? 0 : 2);
        yBytes += times * ((flag & 0x04) ? 1 : (flag & 0x20) ? 0 : 2);
    }
    at += xBytes + yBytes;
    return at <= length ? static_cast<uint32_t>(at) : length;
}

// Appends a glyph's outline without its hinting instructions (a PDF is drawn
// at any size, and readers draw it unhinted), composite parts renumbered.
void appendOutline(QByteArray& glyf, const uint8_t* data, uint32_t length,
                   const std::map<uint16_t, uint16_t>& renumbered) {
    const Reader r{data, length};
    const qsizetype at = glyf.size();
    const int32_t contours = r.s16(0);
    if (contours >= 0) {
        const uint64_t lengthAt = 10 + 2ull * contours;
        const uint64_t instructions = r.u16(lengthAt);
        const uint32_t end = simpleGlyphEnd(data, length);
        if (lengthAt + 2 + instructions <= end) {
            glyf.append(reinterpret_cast<const char*>(data), static_cast<qsizetype>(lengthAt));
            glyf.append("\0\0", 2);
            glyf.append(reinterpret_cast<const char*>(data + lengthAt + 2 + instructions),
                        static_cast<qsizetype>(end - lengthAt - 2 - instructions));
        } else {
            glyf.append(reinterpret_cast<const char*>(data), length);
        }
    } else {
        uint32_t end = length;
        const std::vector<uint32_t> places = componentPlaces(data, length, &end);
        glyf.append(reinterpret_cast<const char*>(data), end);
        for (uint32_t place : places) {
            set16(glyf, at + place, r.u16(place) & ~0x0100u);  // no instructions follow
            auto it = renumbered.find(static_cast<uint16_t>(r.u16(place + 2)));
            set16(glyf, at + place + 2, it != renumbered.end() ? it->second : 0);
        }
    }
    while (glyf.size() % 4) glyf.append('\0');
}
}  // namespace

QByteArray TrueTypeFont::subset(std::vector<uint16_t> glyphs, std::vector<uint16_t>* oldGlyphs,
                                const std::vector<int>* advances) const {
    const Reader r{data_, size_};
    if (glyphs.empty()) glyphs.push_back(0);
    std::map<uint16_t, uint16_t> renumbered;
    for (size_t i = 0; i < glyphs.size(); ++i) renumbered.emplace(glyphs[i], static_cast<uint16_t>(i));
    // Parts of composite glyphs, and their parts in turn.
    for (size_t i = 0; i < glyphs.size() && glyphs.size() < 65535; ++i) {
        const auto [data, length] = glyphData(glyphs[i]);
        if (!data) continue;
        const Reader g{data, length};
        for (uint32_t place : componentPlaces(data, length)) {
            const uint32_t part = g.u16(place + 2);
            if (part >= static_cast<uint32_t>(glyphCount_) || renumbered.count(static_cast<uint16_t>(part))) continue;
            renumbered.emplace(static_cast<uint16_t>(part), static_cast<uint16_t>(glyphs.size()));
            glyphs.push_back(static_cast<uint16_t>(part));
        }
    }
    const uint32_t count = static_cast<uint32_t>(glyphs.size());

    QByteArray glyf, loca, hmtx;
    uint64_t outlines = 0;
    for (uint16_t old : glyphs) outlines += glyphData(old).second + 3;
    glyf.reserve(static_cast<qsizetype>(std::min<uint64_t>(outlines, 0x7fffffff)));
    loca.reserve(static_cast<qsizetype>(4 * glyphs.size() + 4));
    hmtx.reserve(static_cast<qsizetype>(4 * glyphs.size()));
    uint32_t widest = 0;
    for (size_t i = 0; i < glyphs.size(); ++i) {
        const uint16_t old = glyphs[i];
        put32(loca, static_cast<uint32_t>(glyf.size()));
        const auto [data, length] = glyphData(old);
        if (data) appendOutline(glyf, data, length, renumbered);
        const uint32_t width = static_cast<uint32_t>(
            std::clamp(advances && i < advances->size() ? (*advances)[i] : advance(old), 0, 0xffff));
        widest = std::max(widest, width);
        put16(hmtx, width);
        const uint64_t lsb = old < metricCount_ ? hmtx_.offset + 4ull * old + 2
                                                : hmtx_.offset + 4ull * metricCount_ + 2ull * (old - metricCount_);
        put16(hmtx, r.u16(lsb));
    }
    put32(loca, static_cast<uint32_t>(glyf.size()));

    const auto copy = [&](const Table& t) {
        return QByteArray(reinterpret_cast<const char*>(data_ + t.offset), t.length);
    };
    QByteArray head = copy(head_);
    set32(head, 8, 0);    // checkSumAdjustment, set below
    set16(head, 50, 1);   // long offsets in 'loca'
    QByteArray hhea = copy(hhea_);
    set16(hhea, 10, std::max<uint32_t>(widest, r.u16(hhea_.offset + 10)));  // advanceWidthMax
    set16(hhea, 34, count);
    QByteArray maxp = copy(maxp_);
    set16(maxp, 4, count);

    std::vector<std::pair<const char*, QByteArray>> tables;
    for (const char* tag : kSubsetTables) {
        const std::string t(tag);
        if (t == "glyf") tables.emplace_back(tag, glyf);
        else if (t == "head") tables.emplace_back(tag, head);
        else if (t == "hhea") tables.emplace_back(tag, hhea);
        else if (t == "hmtx") tables.emplace_back(tag, hmtx);
        else if (t == "loca") tables.emplace_back(tag, loca);
        else if (t == "maxp") tables.emplace_back(tag, maxp);
        else if (const Table found = table(tag); found.present()) tables.emplace_back(tag, copy(found));
    }

    const uint32_t n = static_cast<uint32_t>(tables.size());
    uint32_t power = 1, log2 = 0;
    while (power * 2 <= n) power *= 2, ++log2;
    QByteArray out;
    put32(out, 0x00010000);
    put16(out, n);
    put16(out, power * 16);
    put16(out, log2);
    put16(out, n * 16 - power * 16);
    uint32_t offset = 12 + 16 * n;
    qsizetype headAt = 0;
    for (const auto& [tag, bytes] : tables) {
        out.append(tag, 4);
        put32(out, checksum(bytes));
        put32(out, offset);
        put32(out, static_cast<uint32_t>(bytes.size()));
        if (std::strcmp(tag, "head") == 0) headAt = offset;
        offset += static_cast<uint32_t>((bytes.size() + 3) & ~qsizetype(3));
    }
    for (const auto& [tag, bytes] : tables) {
        out.append(bytes);
        while (out.size() % 4) out.append('\0');
    }
    set32(out, headAt + 8, 0xB1B0AFBAu - checksum(out));
    if (oldGlyphs) *oldGlyphs = glyphs;
    return out;
}
