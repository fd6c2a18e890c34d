// The section chapter's sheets against the section-design screen: designs
// entered through the real screens (File>New, the design conditions, the
// wall, "断面計算 >", bars and spacings, "応力度計算"), then the sheets written
// for the same design. Every moment, shear and stress printed is the one the
// screen stored and shows, every printed verdict is the screen's, and every
// slab reaction formula balances with the value printed beside it.
#include "app/project_screen_fixture.h"
#include "platform/numbers.h"
#include "report/pages/section_opening_page.h"
#include "report/pages/section_sheets.h"
#include "section/Form7.h"
#include "section/section_model.h"

#include <QRegularExpression>

namespace {

struct Case {
    const char* name;
    bool road = false;
    bool seismic = false;
    bool key = false;
    bool fence = false;
    const char* heel = "1.2";      // heel length (m)
    const char* toe = "0.4";       // toe length (m)
    const char* stemBottom = "0.35";
    const char* fc = "24";         // concrete strength: a low one makes the concrete check fail
    const char* bar = "  D16";
    BasePressure pressure = BasePressure::Trapezoid;
    bool fails = false;            // at least one part "NG"
    const char* height = "2.0";    // exposed height (m)
    const char* surcharge = "10";  // back surcharge (kN/m2)
};

// The designs: each practice and case, with and without heel, toe, key and
// fence, trapezoid and triangle base pressure on either side, a failing part.
const Case kCases[] = {
    {"building normal, heel and toe", false, false, false, false, "1.2", "0.4"},
    {"building normal, fence, long toe", false, false, false, true, "1.2", "1.0"},
    {"building normal, key, D25,D29", false, false, true, false, "1.2", "0.4", "0.35", "24", "D25,D29"},
    {"building normal, no toe", false, false, false, false, "1.6", "0"},
    {"building normal, no heel: triangle at the toe, a part fails", false, false, false, false, "0", "1.0", "0.35", "12",
     "  D16", BasePressure::TriangleAtToe, true, "3.0"},
    {"building normal, low wall, long heel: largest pressure at the heel", false, false, false, false, "4.0", "0.4",
     "0.35", "24", "  D13", BasePressure::Trapezoid, false, "0.3", "50"},
    {"building seismic, heel and toe", false, true, false, false, "1.2", "1.0"},
    {"building seismic, key", false, true, true, false, "1.4", "0.4"},
    {"road normal, heel and toe", true, false, false, false, "1.2", "1.0"},
    {"road normal, key", true, false, true, false, "1.2", "0.4"},
    {"road seismic, heel and toe", true, true, false, false, "1.4", "1.0"},
    {"building normal, tall wall, weak concrete fails", false, false, false, false, "1.2", "0.4", "0.35", "9", "  D16",
     BasePressure::TriangleAtToe, true, "4.0"},
};

class SectionReportAgreement : public ProjectScreens, public ::testing::WithParamInterface<Case> {
protected:
    void enterWall(const Case& c) {
        Form3& f3 = forms().get<Form3>();
        type(f3.Text2, QString::fromUtf8(c.fc));
        f3.cmd3->click();   // "寸法の入力 >"
        ASSERT_TRUE(sh->messages().empty()) << lastMessage().toStdString();
        Form4& f4 = forms().get<Form4>();
        const bool heel = QString::fromUtf8(c.heel) != QStringLiteral("0");
        const bool toe = QString::fromUtf8(c.toe) != QStringLiteral("0");
        const std::pair<VbTextBox*, QString> boxes[] = {
            {f4.Text1, "3"},
            {f4.Text2, "A"},
            {f4.text3, QString::fromUtf8(c.height)},
            {f4.text4, "0.5"},
            {f4.Text5, "0.2"},
            {f4.Text10, "0.2"},
            {f4.Text14, "0.05"},
            {f4.Text11, QString::fromUtf8(c.stemBottom)},
            {f4.Text12, QString::fromUtf8(c.heel)},
            {f4.Text6, "0.35"},
            {f4.Text7, heel ? "0.3" : "0"},
            {f4.Text13, QString::fromUtf8(c.toe)},
            {f4.Text9, toe ? "0.3" : "0"},
            {f4.Text16, "0"},
            {f4.Text17, "0"},
            {f4.Text18, QString::fromUtf8(c.surcharge)},
            {f4.Text19, "0"},
        };
        for (const auto& [box, text] : boxes)
            type(box, text);
        if (c.fence) {
            f4.chk_F->click();
            type(f4.Text15, QStringLiteral("1.0"));
        }
        f4.opt1->click();
        if (toe) f4.opt3->click();
        if (c.seismic) {
            sh->onNextModal<Form21>([](Form21& d) {
                d.opt1->click();
                d.opt5->click();
                d.cmd1->click();
            });
        } else {
            sh->onNextModal<Form14>([](Form14& d) {
                d.opt1->click();
                d.cmd1->click();
            });
        }
        f4.cmd4->click();   // "安定性の検討方法"
        if (c.key) {
            f4.opt6->click();
            auto fill = [](ShearKeyDialog& d) {
                d.txt1->setText(QStringLiteral("0.3"));
                d.txt2->setText(QStringLiteral("0.5"));
                d.txt3->setText(QStringLiteral("0.3"));
                d.cmd1->click();   // "計算"
            };
            if (c.road)
                sh->onNextModal<Form26>([fill](Form26& d) { fill(d); });
            else
                sh->onNextModal<Form19>([fill](Form19& d) { fill(d); });
            f4.cmd5->click();   // "突起の計算"
        } else {
            f4.opt5->click();
        }
        f4.cmd3->click();   // "安定性の検討"
        ASSERT_TRUE(sh->messages().empty()) << lastMessage().toStdString();
        ASSERT_EQ(sh->pendingModals(), 0u);
    }

    static void choose(VbComboBox* list, const QString& item) {
        const int i = list->findText(item);
        ASSERT_GE(i, 0) << item.toStdString();
        list->setCurrentIndex(i);
        emit list->activated(i);
    }
};


using Writer = void (*)(PageSurface&, const DesignModel&, const SectionReportChoices&);

QStringList sheetLines(Writer w, const DesignModel& m, const SectionReportChoices& c) {
    RecordingSurface s;
    w(s, m, c);
    return s.page().printedLines();
}

// A small reader of the printed arithmetic: numbers, ＋ － × /, ^ and
// brackets; a minus sign straight after an operator belongs to the number.
class Arithmetic {
public:
    explicit Arithmetic(QString text) : t_(std::move(text)) {
        t_.replace(QStringLiteral("＋"), QStringLiteral("+"));
        t_.replace(QStringLiteral("－"), QStringLiteral("-"));
        t_.replace(QStringLiteral("×"), QStringLiteral("*"));
        t_.replace(QChar('{'), QChar('(')).replace(QChar('}'), QChar(')'));
    }
    bool value(double& v) {
        v = sum();
        return ok_ && i_ == t_.size();
    }

private:
    double sum() {
        double v = product();
        while (i_ < t_.size() && (t_[i_] == '+' || t_[i_] == '-')) {
            const QChar op = t_[i_++];
            const double r = product();
            v = op == '+' ? v + r : v - r;
        }
        return v;
    }
    double product() {
        double v = power();
        while (i_ < t_.size() && (t_[i_] == '*' || t_[i_] == '/')) {
            const QChar op = t_[i_++];
            const double r = power();
            v = op == '*' ? v * r : v / r;
        }
        return v;
    }
    double power() {
        double v = atom();
        if (i_ < t_.size() && t_[i_] == '^') {
            ++i_;
            v = std::pow(v, atom());
        }
        return v;
    }
    double atom() {
        if (i_ < t_.size() && t_[i_] == '(') {
            ++i_;
            const double v = sum();
            if (i_ < t_.size() && t_[i_] == ')') ++i_;
            else ok_ = false;
            return v;
        }
        int j = i_;
        if (j < t_.size() && t_[j] == '-') ++j;
        while (j < t_.size() && (t_[j].isDigit() || t_[j] == '.')) ++j;
        bool good = false;
        const double v = t_.mid(i_, j - i_).toDouble(&good);
        if (!good) ok_ = false;
        i_ = j;
        return v;
    }
    QString t_;
    int i_ = 0;
    bool ok_ = true;
};

// The value printed at the end of the first line that starts with `start`
// and ends with `unit`.
QString printedValue(const QStringList& lines, const QString& start, const QString& unit) {
    for (const QString& l : lines)
        if (l.trimmed().startsWith(start) && l.endsWith(unit)) {
            const QString head = l.left(l.size() - unit.size());
            return head.mid(head.lastIndexOf('=') + 1);
        }
    return QStringLiteral("(missing)");
}

QString f3(float v) { return formatNumber(v, QStringLiteral("0.000")); }
QString f0(float v) { return formatNumber(v, QStringLiteral("0")); }

// The M1, M2, S1, S2 lines of a slab sheet: the value printed is the one
// stored, and the substituted numbers give it (to the printing of the
// factors). A loaded length that comes out negative is printed as it is and
// carries no reaction.
void expectSlabLines(const QStringList& lines, const DesignModel& m, int first, const std::string& where) {
    const struct {
        const char* label;
        const char* unit;
        float stored;
    } rows[] = {{"M1=", "kNm/m", m.SectionMoment[size_t(first)]},
                {"M2=", "kNm/m", m.SectionMoment[size_t(first + 1)]},
                {"S1=", "kN/m", m.SectionShear[size_t(first)]},
                {"S2=", "kN/m", m.SectionShear[size_t(first + 1)]}};
    for (const auto& r : rows) {
        const QString label = QString::fromUtf8(r.label), unit = QString::fromUtf8(r.unit);
        const QString printed = printedValue(lines, label, unit);
        EXPECT_EQ(printed, f3(r.stored)) << where << ' ' << r.label;
        for (const QString& l : lines) {
            if (!l.trimmed().startsWith(label) || !l.endsWith(unit)) continue;
            const QStringList parts = l.trimmed().chopped(unit.size()).split('=');
            if (parts.size() < 4 || parts[2].contains(QStringLiteral("×-"))) break;   // fixed zero lines
            double v = 0;
            ASSERT_TRUE(Arithmetic(parts[2]).value(v)) << where << ' ' << l.toStdString();
            EXPECT_NEAR(v, r.stored, 0.002 * std::fabs(r.stored) + 0.01) << where << ' ' << l.toStdString();
            break;
        }
    }
}

TEST_P(SectionReportAgreement, SheetsPrintWhatTheScreenStoredAndItsVerdicts) {
    const Case& c = GetParam();
    DesignCase d;
    d.road = c.road;
    d.seismic = c.seismic;
    enterConditions(d);
    enterWall(c);
    if (HasFatalFailure()) return;
    DesignModel& m = designModel();
    EXPECT_EQ(sectionBasePressure(m.Eccentricity, m.BaseWidth), c.pressure)
        << "e " << m.Eccentricity << " B " << m.BaseWidth;

    Form4& f4 = forms().get<Form4>();
    f4.cmd1->click();   // "断面計算 >"
    ASSERT_TRUE(forms().exists<Form7>());
    Form7& f7 = forms().get<Form7>();
    if (f7.Text7->Text().isEmpty()) f7.opt2->click();   // "計算する" where no coefficient was handed over
    ASSERT_FALSE(f7.Text7->Text().isEmpty());
    sh->reset();

    std::vector<SectionPart> present;
    for (int i = 0; i < kSectionPartCount; ++i)
        if (sectionPartPresent(m, SectionPart(i))) present.push_back(SectionPart(i));
    for (SectionPart p : present) {
        const Form7::Row r = f7.row(p);
        choose(r.bar, QString::fromUtf8(c.bar));
        ASSERT_TRUE(sh->messages().empty()) << lastMessage().toStdString();
        const QString calc = r.calcSpacing->Caption();
        ASSERT_FALSE(calc.isEmpty()) << p;
        const int design = calc == QStringLiteral("－") ? 150 : std::min(150, calc.toInt());
        ASSERT_GT(design, 0) << p;
        type(r.designSpacing, QString::number(design));
    }
    f7.cmd1->click();   // "応力度計算"
    ASSERT_TRUE(sh->messages().empty()) << lastMessage().toStdString();
    ASSERT_EQ(m.SectionCalcDone, TaggedValue(1));

    const SectionReportChoices choices = f7.reportChoices();

    // The opening page: Xn and every ordinate and slab load as stored.
    {
        const QStringList lines = sheetLines(writeSectionOpeningPage, m, choices);
        const QString xn = printedValue(lines, QStringLiteral("Xn="), QStringLiteral("m"));
        EXPECT_EQ(xn, m.Eccentricity == 0.0f ? QStringLiteral("∞") : f3(m.ZeroPressureDistance)) << c.name;
        static const QRegularExpression ordinate(QStringLiteral("V(\\d)=([-0-9.]+)kN/m2"));
        static const QRegularExpression load(QStringLiteral("^ *W(\\d)=.*=([-0-9.]+)kN/m2$"));
        int values = 0;
        for (const QString& l : lines) {
            for (auto it = ordinate.globalMatch(l); it.hasNext();) {
                const auto mt = it.next();
                EXPECT_EQ(mt.captured(2), f3(m.GroundReaction[size_t(mt.captured(1).toInt())]))
                    << c.name << ' ' << l.toStdString();
                ++values;
            }
            const auto mt = load.match(l);
            if (mt.hasMatch()) {
                EXPECT_EQ(mt.captured(2), f3(m.SlabLoad[size_t(mt.captured(1).toInt())])) << c.name << ' ' << l.toStdString();
                ++values;
            }
        }
        EXPECT_GT(values, 0) << c.name;
    }
    const Writer writers[kSectionPartCount] = {writeSectionSheetA, writeSectionSheetB, writeSectionSheetC,
                                               writeSectionSheetD, writeSectionSheetE, writeSectionSheetF,
                                               writeSectionSheetG};
    bool anyNg = false;
    for (SectionPart p : present) {
        const std::string where = std::string(c.name) + " part " + char('A' + p);
        const Form7::Row r = f7.row(p);
        sh->reset();
        const QStringList lines = sheetLines(writers[p], m, choices);
        const int k = designForceElement(p);

        // Moment and shear as stored: the first total of each.
        auto firstTotal = [&lines](const char* pattern) {
            const QRegularExpression re(QString::fromUtf8(pattern));
            for (const QString& l : lines) {
                const auto mt = re.match(l);
                if (mt.hasMatch()) return mt.captured(1);
            }
            return QStringLiteral("(missing)");
        };
        EXPECT_EQ(firstTotal("=(-?\\d+)Ncm/m$"), f0(m.SectionMoment[size_t(k)])) << where;
        EXPECT_EQ(firstTotal("=(-?\\d+)N/m$"), f0(m.SectionShear[size_t(k)])) << where;
        if (p >= SectionPart::C && p <= SectionPart::F) expectSlabLines(lines, m, k - 2, where);

        // The bar line: the calculated spacing as the screen's label shows it.
        const QString barLine = QStringLiteral("                 配筋 ") + m.BarName[p] + QStringLiteral("-") +
                                r.calcSpacing->Caption() + QStringLiteral("@  -----> ∴ ") + m.BarName[p] +
                                QStringLiteral("-") + r.designSpacing->Text() + QStringLiteral("@  とする");
        EXPECT_TRUE(lines.contains(barLine)) << where << ' ' << barLine.toStdString();

        // The stresses as the screen shows them, and the screen's verdicts.
        const struct {
            const char* formula;
            const char* pass;
            const char* fail;
            VbLabel* label;
        } checks[] = {{"σc=", "<σca=", ">σca=", r.concrete}, {"σs=", "<σsa=", ">σsa=", r.steel},
                      {"τc=", "<τca=", ">τca=", r.shear}};
        bool sheetNg = false;
        for (const auto& ch : checks) {
            EXPECT_EQ(printedValue(lines, QString::fromUtf8(ch.formula), QStringLiteral("N/mm2")), ch.label->Caption())
                << where << ' ' << ch.formula;
            const bool screenOver = ch.label->ForeColor() == kVerdictNgColour;
            int passLines = 0, failLines = 0;
            for (const QString& l : lines) {
                if (l.trimmed().startsWith(QString::fromUtf8(ch.pass)) && l.endsWith(QStringLiteral("∴ O.K"))) ++passLines;
                if (l.trimmed().startsWith(QString::fromUtf8(ch.fail))) ++failLines;
            }
            EXPECT_EQ(passLines, screenOver ? 0 : 1) << where << ' ' << ch.formula;
            EXPECT_EQ(failLines, screenOver ? 1 : 0) << where << ' ' << ch.formula;
            sheetNg = sheetNg || screenOver;
        }
        EXPECT_EQ(r.verdict->Caption(), sheetNg ? QStringLiteral("NG") : QStringLiteral("O.K")) << where;
        EXPECT_EQ(sh->beeps() > 0, sheetNg) << where;
        anyNg = anyNg || sheetNg;
    }
    EXPECT_EQ(anyNg, c.fails) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Designs, SectionReportAgreement, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& i) { return std::to_string(i.index); });

}  // namespace

namespace {

// ---- the calculation and its sheets, where no screen design reaches ------------------------

// The worked wall of the section calculation: B 3.0 (toe 0.8, stem 0.4,
// heel 1.8), q1 100, slab loads from the geometry.
DesignModel slabWall(float e) {
    DesignModel m;
    m.ConcreteUnitWeight = 24;
    m.BackfillUnitWeight = 18;
    m.BackSurcharge = 10;
    m.BaseThickness = 0.4f;
    m.BackfillAboveBase = 2.4f;
    m.WallHeight = 2.8f;
    m.StemTopThickness = 0.3f;
    m.StemBottomThickness = 0.4f;
    m.HeelEndThickness = 0.4f;
    m.ToeEndThickness = 0.4f;
    m.ToeLength = 1.0f;
    m.HeelLength = 1.6f;
    m.BaseWidth = 3.0f;
    m.Eccentricity = e;
    m.BasePressureMax = 100;
    return m;
}

SectionReportChoices normalChoices() {
    SectionReportChoices c;
    c.standard = DesignStandard::Building;
    c.loadCase = LoadCase::Normal;
    c.frontSoil = FrontSoilRule::NotCounted;
    return c;
}

// Every base pressure the calculation forms, the largest pressure under the
// heel end with its zero point inside the heel, its outer half or the toe
// included: the slab sheets print the M2 and S2 the calculation stored, by
// formulas that give them.
TEST(SectionSheetsAgreeWithTheCalculation, SlabReactionsOfEveryBasePressure) {
    const struct {
        const char* name;
        float e;
        BasePressure shape;
    } cases[] = {
        {"uniform", 0.0f, BasePressure::Uniform},
        {"trapezoid at the toe", 0.3f, BasePressure::Trapezoid},
        {"trapezoid at the heel", -0.4f, BasePressure::Trapezoid},
        {"triangle at the toe, zero point in the heel", 0.6f, BasePressure::TriangleAtToe},
        {"triangle at the toe, zero point under the stem", 1.0f, BasePressure::TriangleAtToe},
        {"triangle at the toe, zero point in the toe", 1.2f, BasePressure::TriangleAtToe},
        {"triangle at the toe, zero point in the toe's outer half", 1.4f, BasePressure::TriangleAtToe},
        {"triangle at the heel, zero point in the toe", -0.6f, BasePressure::TriangleAtHeel},
        {"triangle at the heel, zero point in the heel", -1.0f, BasePressure::TriangleAtHeel},
        {"triangle at the heel, zero point in the outer half", -1.3f, BasePressure::TriangleAtHeel},
        {"resultant outside the base", -1.6f, BasePressure::None},
    };
    for (const auto& k : cases) {
        DesignModel m = slabWall(k.e);
        const SectionReportChoices c = normalChoices();
        computeSectionLoads(m, 0.3f, c);
        ASSERT_EQ(sectionBasePressure(m.Eccentricity, m.BaseWidth), k.shape) << k.name;
        for (SectionPart p : {SectionPart::C, SectionPart::D, SectionPart::E, SectionPart::F}) ASSERT_TRUE(computeSectionForces(m, p, 0.0f, c)) << k.name;
        const std::string name = k.name;
        expectSlabLines(sheetLines(writeSectionSheetC, m, c), m, 3, name + " C");
        expectSlabLines(sheetLines(writeSectionSheetD, m, c), m, 6, name + " D");
        expectSlabLines(sheetLines(writeSectionSheetE, m, c), m, 9, name + " E");
        expectSlabLines(sheetLines(writeSectionSheetF, m, c), m, 12, name + " F");
    }
}

// The heel-side triangle over the loaded length a = |Xn| from the heel end:
// M2 = V3·a·(3l − a)/6 and S2 = V3·a/2, in the calculation and on the sheet.
TEST(SectionSheetsAgreeWithTheCalculation, HeelEndTriangleWithinTheHeel) {
    DesignModel m = slabWall(-1.0f);   // Xn = 3·(1.5 − 1.0) = 1.5 < heel 1.6
    const SectionReportChoices c = normalChoices();
    computeSectionLoads(m, 0.3f, c);
    ASSERT_FLOAT_EQ(m.ZeroPressureDistance, 1.5f);
    ASSERT_TRUE(computeSectionForces(m, SectionPart::C, 0.0f, c));
    EXPECT_FLOAT_EQ(m.SectionMoment[4], f32(100.0 * 1.5 * (3.0 * 1.6 - 1.5) / 6.0));
    EXPECT_FLOAT_EQ(m.SectionShear[4], 75.0f);
    const QStringList lines = sheetLines(writeSectionSheetC, m, c);
    EXPECT_TRUE(lines.contains(QString::fromUtf8(
        "                 M2=V3･a･{3･B－a}/6=100.000×1.500×(3×1.600－1.500)/6=82.500kNm/m")));
    EXPECT_TRUE(lines.contains(QString::fromUtf8("                 S2=V3･a/2=100.000×1.500/2=75.000kN/m")));
}

// A stem standing higher out of the ground than it is buried: section A
// has no backfill above it, and its sheet prints the depth the forces were
// computed with (0, never negative) and the surcharge-inertia lever scaled
// from it.
TEST(SectionSheetsAgreeWithTheCalculation, StemSectionAAboveTheBackGround) {
    DesignModel m = slabWall(0.3f);
    m.StemProjection = 1.5f;
    m.BackfillAboveBase = 1.0f;
    m.SectionKA = 0.3f;
    m.WallFrictionAngleSection = 15;
    m.SeismicCoeffKh = 0.2f;
    m.SectionSurchargeInertiaHeight = 1.0f;
    SectionReportChoices c = normalChoices();
    ASSERT_TRUE(computeSectionForces(m, SectionPart::A, 1.0f, c));
    QStringList a = sheetLines(writeSectionSheetA, m, c);
    EXPECT_TRUE(a[7].contains(QString::fromUtf8("×0.000^2×"))) << a[7].toStdString();
    EXPECT_TRUE(a[7].endsWith(QString::fromUtf8("=0.000kN/m"))) << a[7].toStdString();

    // Seismic with the surcharge inertia: y3 = H·hi/(D0 + Hb) of the calculation.
    m.StemProjection = 0.4f;
    m.BackfillAboveBase = 2.2f;
    c.loadCase = LoadCase::Seismic;
    c.seismicMethod = SeismicLoadMethod::InertiaWithNormalPressure;
    c.surchargeInertia = true;
    ASSERT_TRUE(computeSectionForces(m, SectionPart::A, 1.3f, c));
    const StemSectionFigures f = stemSectionFigures(m, SectionPart::A);
    ASSERT_GT(f.depth, 0.0);
    a = sheetLines(writeSectionSheetA, m, c);
    const QString y3 = formatNumber(f32(f.inertiaLever), QStringLiteral("0.000"));
    EXPECT_TRUE(a[11].contains(QStringLiteral("×0.2×") + y3 + QStringLiteral("}×10^5=") +
                               formatNumber(m.SectionMoment[1], QStringLiteral("0"))))
        << a[11].toStdString();
}

// A part with no steel demand shows "－" for its calculated spacing on the
// screen; the sheet prints the same, and the check passes.
TEST(SectionSheetsAgreeWithTheCalculation, NoSteelDemandPrintsTheDash) {
    DesignModel m = slabWall(0.3f);
    m.SectionCalcDone = 1;
    m.AllowableRebarTension = m.AllowableRebarTensionLong = 195;
    m.AllowableBond = 1.4f;
    m.AllowableCompression = 7;
    m.AllowableShear = 0.7f;
    m.StemProjection = 0;
    m.BackfillAboveBase = 0;   // nothing loads the stem: M = S = 0 at A
    m.BackSurcharge = 0;
    m.SectionKA = 0.3f;
    SectionReportChoices c = normalChoices();
    SectionPartInputs in;
    in.barPosition = 4;   // "  D16"
    in.cover = 60;
    ASSERT_EQ(computeSectionPart(m, SectionPart::A, in, c).status, SectionPartOutcome::Status::NoDemand);
    ASSERT_TRUE(m.NoSteelDemand[SectionPart::A]);
    c.designSpacing[SectionPart::A] = 250;
    ASSERT_TRUE(checkSectionStress(m, SectionPart::A, 250, c).passed);
    const QStringList a = sheetLines(writeSectionSheetA, m, c);
    EXPECT_TRUE(a.contains(QString::fromUtf8("                 配筋 D16-－@  -----> ∴ D16-250@  とする")))
        << a.join('\n').toStdString();
}

}  // namespace
