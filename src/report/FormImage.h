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
// screen, or a screen whose pages are not available yet); the toolbar is not
// touched here.
bool openPrintImage();

// Discards every open page viewer, in report order; the toolbar is left alone.
void closePageViewers();

// True while a page viewer exists.
bool anyPageViewerOpen();
