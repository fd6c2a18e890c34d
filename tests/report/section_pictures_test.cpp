// Pictures of the section-design chapter for a person to look at: one PNG
// per page and one PDF per design in build-test/pictures/.
#include "model/DesignModel.h"
#include "platform/shell.h"
#include "report/page_surface.h"
#include "report/pages/section_opening_page.h"
#include "report/pages/section_sheets.h"
#include "section_report_fixture.h"
#include "test_support.h"
#include "recording_text.h"

#include <QDir>
#include <gtest/gtest.h>
#include <functional>

using rctest::workedChoices;
using rctest::workedSectionDesign;

namespace {

struct Design {
    const char* file;
    std::function<void(DesignModel&, SectionReportChoices&)> change;
};

// The chapter as the print job lays it out: the opening page, the stem page,
// then the heel, toe and key pages of the parts present.
int writeChapter(RecordingSurface& s, const DesignModel& m, const SectionReportChoices& c) {
    s.FontSize = 11;
    writeSectionOpeningPage(s, m, c);
    s.NewPage();
    writeStemSectionsPage(s, m, c);
    int pages = 2;
    if (m.HeelLength != 0.0f) {
        s.NewPage();
        writeHeelSectionsPage(s, m, c);
        ++pages;
    }
    if (m.ToeLength != 0.0f) {
        s.NewPage();
        writeToeSectionsPage(s, m, c);
        ++pages;
    }
    if (m.KeyHeight != 0.0f) {
        s.NewPage();
        writeKeySectionPage(s, m, c);
        ++pages;
    }
    return pages;
}

}  // namespace

TEST(SectionChapterPictures, TableOfDesigns) {
    const Design designs[] = {
        {"section_building_normal", [](DesignModel&, SectionReportChoices&) {}},
        {"section_fence_haunch_key",
         [](DesignModel& m, SectionReportChoices& c) {
             m.FenceHeight = 1.2f;
             c.fence = true;
             m.HaunchWidth = 0.3f;
             m.HaunchHeight = 0.3f;
             m.FrontBatter = 0.05f;
             m.ToeLength = 1.2f;
             m.BaseWidth = 3.4f;
             m.ToeEndThickness = 0.3f;
             m.SlabLoad = {0, 60, 63.6f, 60, 58};
             m.KeyHeight = 0.5f;
             m.KeyPassivePressure = 120;
             m.SectionMoment[15] = 1500000;
             m.SectionShear[15] = 60000;
             rctest::setPart(m, SectionPart::F, {35, 28.35f, "D13", 1.267f, 600, 250, 0.2f, 1.1f, 0.00179f, 0.206f, 0.931f, 0.2f, 10, 0.02f});
             rctest::setPart(m, SectionPart::G, {50, 43.35f, "D25,D29", 5.745f, 300, 200, 1, 1, 0.001f, 0.2f, 0.93f, 0.5f, 50, 0.1f});
             c.designSpacing = {250, 250, 250, 250, 250, 250, 200};
         }},
        {"section_failing_checks",
         [](DesignModel& m, SectionReportChoices&) {
             m.ConcreteStressOver[SectionPart::B] = true;
             m.SteelStressOver[SectionPart::B] = true;
             m.ShearStressOver[SectionPart::B] = true;
             m.SteelStressOver[SectionPart::C] = true;
         }},
        {"section_toe_triangle",
         [](DesignModel& m, SectionReportChoices&) {
             m.Eccentricity = 0.6f;
             m.BasePressureMax = 150;
             m.ZeroPressureDistance = 2.7f;
             m.GroundReaction = {0, 150, 83.33f, 0, 105.56f, 11.11f, 127.78f};
         }},
        {"section_heel_triangle",
         [](DesignModel& m, SectionReportChoices&) {
             m.Eccentricity = -1.0f;
             m.BasePressureMax = 250;
             m.ZeroPressureDistance = 1.5f;
             m.GroundReaction = {0, 0, 0, 250, 0, 100, 0};
         }},
        {"section_seismic_building_mononobe",
         [](DesignModel& m, SectionReportChoices& c) {
             c.loadCase = LoadCase::Seismic;
             c.seismicMethod = SeismicLoadMethod::SeismicEarthPressure;
             m.SeismicCoeffKh = 0.25f;
             m.SeismicAngleDeg = 14.04f;
             m.AllowableRebarTension = 295;
             m.ToeLength = 0;
             m.BaseWidth = 2.2f;
         }},
        {"section_seismic_road_inertia",
         [](DesignModel& m, SectionReportChoices& c) {
             c.standard = DesignStandard::Road;
             c.loadCase = LoadCase::Seismic;
             c.seismicMethod = SeismicLoadMethod::InertiaWithSeismicPressure;
             c.surchargeInertia = true;
             c.deductFiveFromSurcharge = true;
             m.SeismicCoeffKh = 0.17f;
             m.RegionalFactorCz = 0.85;
             m.StandardSeismicCoeffKho = 0.2;
             m.SeismicAngleDeg = 9.65f;
             m.StemWeightA = 7.2f;
             m.StemLeverA = 0.62f;
             m.StemWeightB = 17.0f;
             m.StemLeverB = 1.3f;
             m.SoilAreaA = 0.1f;
             m.SoilLeverA = 0.55f;
             m.SoilLeverB = 1.2f;
             m.SectionSurchargeInertiaHeight = 2.0f;
             m.HeelLength = 0;
             m.BaseWidth = 1.2f;
             m.Eccentricity = 0.1f;
         }},
        {"section_road_normal_heel_trapezoid",
         [](DesignModel& m, SectionReportChoices& c) {
             c.standard = DesignStandard::Road;
             m.Eccentricity = -0.2f;
             m.BasePressureMax = 120;
             m.ZeroPressureDistance = 5.25f;
             m.GroundReaction = {0, 51.43f, 92.57f, 120, 69.71f, 106.29f, 60.57f};
             m.KeyHeight = 0.4f;
             m.KeySlidingResistance = 88.5;
             m.SectionMoment[15] = 708000;
             m.SectionShear[15] = 35400;
             rctest::setPart(m, SectionPart::G, {50, 43.35f, "D13", 1.267f, 300, 250, 1, 1, 0.001f, 0.2f, 0.93f, 0.5f, 50, 0.1f});
             c.designSpacing[SectionPart::G] = 250;
         }},
        {"section_building_seismic_inertia_normal_pressure",
         [](DesignModel& m, SectionReportChoices& c) {
             c.loadCase = LoadCase::Seismic;
             c.seismicMethod = SeismicLoadMethod::InertiaWithNormalPressure;
             c.surchargeInertia = true;
             m.SeismicCoeffKh = 0.2f;
             m.AllowableRebarTension = 295;
             m.StemWeightA = 7.2f;
             m.StemLeverA = 0.62f;
             m.StemWeightB = 17.0f;
             m.HaunchWeightB = 0.5f;
             m.StemLeverB = 1.3f;
             m.SectionSurchargeInertiaHeight = 2.0f;
             m.PartArea[WeightPart::Stem] = m.PartArea[WeightPart::HeelSlab] = m.PartArea[WeightPart::ToeSlab] = 0.5f;
         }},
    };
    ScopedScriptedShell sh;
    const QString dir = rctest::buildDir() + "/pictures";
    ASSERT_TRUE(QDir().mkpath(dir));
    for (const Design& d : designs) {
        DesignModel m = workedSectionDesign();
        SectionReportChoices c = workedChoices();
        d.change(m, c);
        RecordingSurface s;
        const int pages = writeChapter(s, m, c);
        ASSERT_EQ(s.pageCount(), pages) << d.file;
        for (int i = 0; i < pages; ++i) {
            EXPECT_FALSE(s.page(i).isBlank()) << d.file << " page " << i;
            rctest::expectRecordingFile(s.page(i), QString(d.file) + "_" + QString::number(i + 1));
            EXPECT_TRUE(writePagePng(s.page(i), s.geometry(), dir + "/" + d.file + "_" + QString::number(i + 1) + ".png"));
        }
        EXPECT_TRUE(writePdf(s.pages(), s.geometry(), dir + "/" + d.file + ".pdf"));
    }
}
