// Pictures of whole drawings for a person to look at, in build-test/pictures.
#include "drawing_fixtures.h"

#include <functional>
#include <vector>

using namespace drawtest;

namespace {

struct PictureCase {
    const char* file;
    int chk1;
    std::function<void(DesignModel&, DrawingChoices&)> change;
};

// Every part present with its own bars: split labels on the stem, heel and
// toe; a key and a haunch.
void everything(DesignModel& m, DrawingChoices& c) {
    chooseBar(m, c, SectionPart::A, 2, "200");
    chooseBar(m, c, SectionPart::B, 2, "250");
    chooseBar(m, c, SectionPart::C, 6, "200");
    chooseBar(m, c, SectionPart::D, 4, "250");
    chooseBar(m, c, SectionPart::E, 4, "200");
    chooseBar(m, c, SectionPart::F, 2, "250");
    m.KeyPosition = 1.5f;
    m.KeyWidth = 0.4f;
    m.KeyHeight = 0.5f;
    m.HaunchWidth = 0.3f;
    m.HaunchHeight = 0.2f;
}

void toeBottom(DesignModel& m, DrawingChoices&) {
    m.SectionMoment[9] = 5.0f;
    m.SectionMoment[10] = 10.0f;
}

void noHeel(DesignModel& m, DrawingChoices&) {
    m.HeelLength = 0;
    m.BaseWidth = 1.2f;
}

void noToe(DesignModel& m, DrawingChoices&) {
    m.ToeLength = 0;
    m.BaseWidth = 2.2f;
}

void smallWall(DesignModel& m, DrawingChoices&) {
    m.ToeLength = 0.5f;
    m.HeelLength = 0.7f;
    m.BaseWidth = 1.6f;
    m.WallHeight = 1.5f;
    m.BackfillAboveBase = 1.1f;
    m.BaseThickness = 0.4f;
    m.HeelEndThickness = 0.3f;
    m.ToeEndThickness = 0.3f;
    m.StemProjection = 0.2f;
    m.FrontBatter = 0.05f;
    m.BackBatter = 0.05f;
}

TEST(DrawingPictures, WholePagesAsPngAndPdf) {
    const PictureCase cases[] = {
        {"drawing_double_reference", 0, [](DesignModel&, DrawingChoices&) {}},
        {"drawing_double_everything", 0, everything},
        {"drawing_double_everything_toe_bottom", 0,
         [](DesignModel& m, DrawingChoices& c) {
             everything(m, c);
             toeBottom(m, c);
         }},
        {"drawing_double_no_heel_haunch", 0,
         [](DesignModel& m, DrawingChoices& c) {
             noHeel(m, c);
             m.HaunchWidth = 0.2f;
             m.HaunchHeight = 0.2f;
         }},
        {"drawing_double_no_toe_key_under_heel", 0,
         [](DesignModel& m, DrawingChoices& c) {
             noToe(m, c);
             m.KeyPosition = 1.6f;
             m.KeyWidth = 0.4f;
             m.KeyHeight = 0.4f;
         }},
        {"drawing_double_small_wall", 0, smallWall},
        {"drawing_single_reference", 1, [](DesignModel&, DrawingChoices&) {}},
        {"drawing_single_everything", 1, everything},
        {"drawing_single_everything_toe_bottom", 1,
         [](DesignModel& m, DrawingChoices& c) {
             everything(m, c);
             toeBottom(m, c);
         }},
        {"drawing_single_no_heel", 1, noHeel},
        {"drawing_single_small_wall", 1, smallWall},
    };
    std::vector<RecordedPage> pages;
    for (const PictureCase& k : cases) {
        DesignModel m = referenceWall();
        DrawingChoices c = referenceChoices(m);
        c.chk1 = k.chk1;
        k.change(m, c);
        RecordingSurface s;
        writeReinforcementDrawing(s, m, c);
        EXPECT_TRUE(writePagePng(s.page(), s.geometry(), picturesDir() + "/" + k.file + ".png")) << k.file;
        pages.push_back(s.page());
    }
    EXPECT_TRUE(writePdf(pages, defaultPageGeometry(), picturesDir() + "/reinforcement_drawings.pdf"));
}

}  // namespace
