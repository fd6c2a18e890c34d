// What opening and saving a project file need of the section-design screen
// (Form7) and its cover dialog (Form22): their lines 112..177, and the
// section steps of the replay after opening.
//
// Lines 112..115 are Form22.Text1, Form22.Text2, Form22.text3, Form22.text4;
// lines 116..177 are Form7.chk_1, Form7.txt_1, Form7.opt1, Form7.opt2,
// Form7.Text7, Form7.Combo1..7 (positions), Form7.Label28..34,
// Form7.Text1, Text2, text3, text4, Text5, Text6, Text_t1, Form7.lbl_r1..7,
// Form7.lbl1..24, Form7.lbl_t1..4, Form7.chk1 (see projectfile/project_file.cpp).
#pragma once

class Form22;
class ProjectFile;

// Lines first..last (within 112..177) of the file into Form22 and Form7, in
// order, each assignment running the control's reaction when it changes it:
// Form7.chk_1 and Form7.txt_1 clear parts A and B, selecting Form7.opt1
// borders the KA box. A position outside -1..20 (ProjectFile::position()
// gives nothing) leaves its list as it is. The bar lists are set without
// their part procedures: lines 128..176 restore what those would write, and
// the replay recomputes the parts present on the model of the whole design
// (run here, on the model of the half-read design, a refused part would lose
// its stored bar).
void applySectionLines(const ProjectFile& f, int first, int last);
// Lines 112..177 from the cover dialog given (Form22 of the registry, or a
// spare that stands for it) and Form7 as they stand.
void readSectionLines(ProjectFile& f, Form22& coverDialog);

// File>Open resets the section-design screen with the other input screens
// (the cover dialog keeps its state until its lines overwrite it).
void discardSectionScreen();

// The open's section steps, without message boxes. The first runs while the
// lines are put on the screens; the others in the order of the person's
// path, each only when every check before it passed.
// After lines 112..127: Form7.TEKKIN, the loads from the KA box as the file
// holds it (nothing is computed into a box).
void replaySectionLoads();
// "断面計算 >": SectionSurchargeInertiaHeight from Form7.txt_1, then
// Form7.Doatu when Form7.opt2 is selected. False when that coefficient was
// refused (its box is left empty).
bool replaySectionCoefficient();
// The part procedures after it: Form7.TEKKIN, then Form7.cmd_r1..cmd_r7 of
// the parts present. False when one is refused or has no bar (the stress
// check would not have passed it); a refused part's bar is taken back. With
// an empty KA box nothing is run, and a design saved before its section
// design (no bar chosen) has nothing to compute.
bool replaySectionParts();
// "応力度計算": the checks Form7.Ouryoku_1..7 of the parts present. The
// design is finished only when every part present has a bar (and so a
// coefficient, see replaySectionParts) and a design spacing the stress check
// takes: whole millimetres above 0 as its leading number reads, not wider
// than the calculated spacing. A part without a bar is left as it is, one
// with a refused spacing is left unchecked with its results empty; either
// leaves the design unfinished.
bool replaySectionChecks();
// A completed open: Form7.cmd7 and Form7.chk1 enabled.
void finishSectionOpen();
