#!/usr/bin/python3
# Reads a PDF the report writes with the libraries people's viewers and
# tools are built on (Debian packages that scripts/deps --test installs):
#
#   pdf_readers.py text pypdf|pdfminer|poppler-glib FILE.pdf
#       the text the library extracts, the pages separated by a form feed
#       (poppler-glib: each whole page selected, as the GNOME and KDE
#       viewers copy a selection);
#   pdf_readers.py search FILE.pdf < requests
#       poppler's own search, as the GNOME and KDE viewers search and select:
#       for each request line "PAGE<TAB>WORD" (pages from 0), one line
#       "PAGE<TAB>WORD<TAB>LEFT<TAB>TOP<TAB>RIGHT<TAB>BOTTOM" per match, in
#       points from the page's top left corner;
#   pdf_readers.py find FILE.pdf < requests
#       the same with poppler_page_find_text, as Evince's find bar calls it
#       (letters in either case alike);
#   pdf_readers.py mupdf FILE.pdf < requests
#       MuPDF (PyMuPDF), as its viewers search and copy a drag: for each
#       request line "PAGE<TAB>WORD<TAB>FROM<TAB>TO<TAB>Y" (points from the
#       page's top left corner), one line "PAGE<TAB>WORD<TAB>COPIED<TAB>BOXES":
#       the text copied by a drag from (FROM, Y) to (TO, Y), and every box
#       MuPDF's search of the word finds on the page, as
#       "LEFT,TOP,RIGHT,BOTTOM" separated by ";";
#   pdf_readers.py selection FILE.pdf PREFIX DPI
#       each page drawn twice through cairo at DPI dots an inch, on white:
#       PREFIX-N-print.png as poppler renders it for printing, and
#       PREFIX-N-selected.png with the whole page selected as the GNOME
#       viewer paints a selection (poppler_page_render_selection), here
#       glyphs black on white (N from 0).
#
# Exit status 2 with a line on stderr when a library is missing.
import os
import sys


def fail(text):
    sys.stderr.write(text + "\n")
    sys.exit(2)


def extracted_text(reader, path):
    if reader == "pypdf":
        try:
            import pypdf
        except ImportError:
            fail("python3-pypdf is needed")
        return "\f".join(page.extract_text() for page in pypdf.PdfReader(path).pages)
    if reader == "pdfminer":
        try:
            from pdfminer.high_level import extract_text
        except ImportError:
            fail("python3-pdfminer is needed")
        return extract_text(path)
    if reader == "poppler-glib":
        document = poppler_document(path)
        pages = (document.get_page(n) for n in range(document.get_n_pages()))
        return "\f".join(page.get_text() for page in pages)
    fail("no such reader: " + reader)


def poppler_document(path):
    try:
        import gi
        gi.require_version("Poppler", "0.18")
        from gi.repository import Poppler
    except (ImportError, ValueError):
        fail("python3-gi and gir1.2-poppler-0.18 are needed")
    return Poppler.Document.new_from_file("file://" + os.path.abspath(path), None)


def search(path, options=None):
    document = poppler_document(path)
    from gi.repository import Poppler
    pages = {}
    out = []
    for line in sys.stdin.read().split("\n"):
        if not line:
            continue
        number, word = line.split("\t", 1)
        n = int(number)
        if n not in pages:
            pages[n] = document.get_page(n)
        page = pages[n]
        height = page.get_size()[1]
        found = page.find_text(word) if options == "find" else \
            page.find_text_with_options(word, Poppler.FindFlags.CASE_SENSITIVE)
        for r in found:
            # poppler gives y up from the page's foot
            top, bottom = height - max(r.y1, r.y2), height - min(r.y1, r.y2)
            out.append("%d\t%s\t%.3f\t%.3f\t%.3f\t%.3f" % (n, word, min(r.x1, r.x2), top, max(r.x1, r.x2), bottom))
    sys.stdout.write("\n".join(out) + ("\n" if out else ""))


def mupdf(path):
    try:
        import fitz
    except ImportError:
        fail("python3-fitz is needed")
    document = fitz.open(path)
    pages = {}
    found = {}
    out = []
    for line in sys.stdin.read().split("\n"):
        if not line:
            continue
        number, word, start, end, y = line.split("\t")
        n = int(number)
        if n not in pages:
            page = document[n]
            pages[n] = (page, page.get_textpage())
        page, text = pages[n]
        copied = text.extractSelection(fitz.Point(float(start), float(y)), fitz.Point(float(end), float(y)))
        if (n, word) not in found:
            found[(n, word)] = ";".join("%.3f,%.3f,%.3f,%.3f" % (r.x0, r.y0, r.x1, r.y1)
                                        for r in page.search_for(word, textpage=text))
        boxes = found[(n, word)]
        out.append("%d\t%s\t%s\t%s" % (n, word, copied.replace("\n", " ").replace("\t", " "), boxes))
    sys.stdout.write("\n".join(out) + ("\n" if out else ""))


def selection(path, prefix, dpi):
    document = poppler_document(path)
    from gi.repository import Poppler
    try:
        import cairo
    except ImportError:
        fail("python3-gi-cairo is needed")
    scale = dpi / 72.0

    def colour(level):
        c = Poppler.Color()
        c.red = c.green = c.blue = level
        return c

    for n in range(document.get_n_pages()):
        page = document.get_page(n)
        width, height = page.get_size()
        for kind in ("print", "selected"):
            surface = cairo.ImageSurface(cairo.FORMAT_RGB24, int(round(width * scale)), int(round(height * scale)))
            context = cairo.Context(surface)
            context.set_source_rgb(1, 1, 1)
            context.paint()
            context.scale(scale, scale)
            if kind == "print":
                page.render_for_printing(context)
            else:
                whole = Poppler.Rectangle()
                whole.x1, whole.y1, whole.x2, whole.y2 = 0, 0, width, height
                page.render_selection(context, whole, Poppler.Rectangle(), Poppler.SelectionStyle.GLYPH,
                                      colour(0), colour(65535))
            surface.flush()
            surface.write_to_png("%s-%d-%s.png" % (prefix, n, kind))


def main():
    args = sys.argv[1:]
    if len(args) == 3 and args[0] == "text":
        sys.stdout.write(extracted_text(args[1], args[2]))
    elif len(args) == 2 and args[0] == "search":
        search(args[1])
    elif len(args) == 2 and args[0] == "find":
        search(args[1], "find")
    elif len(args) == 2 and args[0] == "mupdf":
        mupdf(args[1])
    elif len(args) == 4 and args[0] == "selection":
        selection(args[1], args[2], float(args[3]))
    else:
        fail("usage: pdf_readers.py text pypdf|pdfminer|poppler-glib FILE.pdf | search|find|mupdf FILE.pdf < requests"
             " | selection FILE.pdf PREFIX DPI")


main()
