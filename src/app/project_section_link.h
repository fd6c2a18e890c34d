// What opening and saving a project file need of the section-design screen
// (Form7) and its cover dialog (Form22): their lines 112..177, and the
// section steps of the replay after opening.
//
// Lines 112..115 are Form22.Text1, Form22.Text2, Form22.text3, Form22.text4;
// lines 116..177 are Form7.chk_1, Form7.txt_1, Form7.opt1, Form7.opt2,
// Form7.Text7, Form7.Combo1..7 (positions), Form7.Label28..34,
// Form7.Text1, Text2, text3, text4, Text5, Text6, Text_t1, Form7.lbl_r1..7,
// Form7.lbl1..24, Form7.lbl_t1..4, Form7.chk1 (see projectfile/project_file.cpp).
//
// Until the section-design screen is part of the program, this module keeps
// the lines of the design last opened verbatim and gives the lines of a fresh
// section screen for any other design; the replay steps have nothing to run.
#pragma once

class ProjectFile;

// Lines first..last (within 112..177) of the file into Form22 and Form7, in
// order, each assignment running the control's reaction when it changes it
// (a text set by code raises nothing, so the reaction of Form7.txt_1 is run
// here when its text changes). A position outside -1..20
// (ProjectFile::position() gives nothing) leaves its list as it is. The open
// runs with every message box noted as a failure: the bar lists' reactions,
// whose results lines 128..176 overwrite and the replay recomputes, are best
// set without their part procedures, so that a part refused on the model of
// the half-read design does not mark the whole open as failed.
void applySectionLines(const ProjectFile& f, int first, int last);
// Lines 112..177 from Form22 and Form7 as they stand.
void readSectionLines(ProjectFile& f);

// File>Open discards the section-design screen with the other input screens.
void discardSectionScreen();

// The replay's section steps. Each returns false when its calculation could
// not be completed (the open then reports it and marks the design unfinished).
// After lines 112..127: Form7.TEKKIN, then Form7.Doatu when Form7.opt2 is selected.
bool replaySectionLoads();
// With the stability run after line 177: Form7.cmd_r1..cmd_r7 of the parts present.
bool replaySectionParts();
// Last: SectionSurchargeInertiaHeight from Form7.txt_1, Form7.Doatu when
// Form7.opt2 is selected, Form7.TEKKIN, the part procedures and the checks
// Form7.Ouryoku_1..7 of the parts present; Form7 hidden.
bool replaySectionChecks();
// A completed open: Form7.cmd7 and Form7.chk1 enabled.
void finishSectionOpen();
