// The print-image command's part in the report: which page viewer opens for
// the input screen in use, and the closing of the whole preview.
//
// Usage:
//   void MDIForm1::FileImage() {
//       const bool was = toolbarVisible();
//       setToolbarVisible(false);
//       if (!openPrintImage()) setToolbarVisible(was);
//   }
//   closePageViewers();          // a viewer's "閉じる(&C)" (then shows the toolbar)
#pragma once

// Opens the first page of the preview for CurrentScreen, with its canvas as
// PageTarget, and draws the page. Returns false when no page opens (no input
// screen, or the section screen without a checked result, refused with a
// message); the toolbar is not touched here.
bool openPrintImage();

// Discards every open page viewer (Form1, Form2, Form5, Form6, Form8, Form16,
// Form17, Form18, Form20); the toolbar is left alone.
void closePageViewers();

// True while a page viewer exists.
bool anyPageViewerOpen();
