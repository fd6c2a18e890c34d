// A saved design to a PDF of its whole report, through the program's own
// commands as a person would use them: File>Open of the project file (its
// calculations replayed), then File>Print with "設計条件・安定計算・断面計算",
// the drawing ticked and page numbers from 1, printed to a PDF file on A4.
// Every question the program asks is answered by the scripted shell, which
// must be the shell in use.
//
// Usage (the render tool, the benchmark):
//   ScriptedShell sh; setShell(&sh);
//   MDIForm1 mw; ... mw.MDIForm_Load();
//   QString why;
//   if (renderProjectToPdf(mw, sh, "wall.rcy", "wall.pdf", &why) != RenderResult::Done) ... why ...
#pragma once
#include <QString>

class MDIForm1;
class ScriptedShell;

enum class RenderResult {
    Done,         // the PDF is written
    Refused,      // the project file was refused or could not be opened: nothing written
    Incomplete,   // the file opened, but its calculations could not be replayed: nothing written
    NotPrinted    // the print job was refused or failed: nothing written
};

// why: the program's message (or the reason) when the result is not Done.
RenderResult renderProjectToPdf(MDIForm1& mw, ScriptedShell& sh, const QString& in, const QString& out, QString* why);
