#!/usr/bin/python3
# Measures how the readers people use read the numbers of report PDFs: for
# each reader, the numbers its text holds that the page does not print, and
# the printed numbers it does not give back whole.
#
#   pdf_reader_counts.py BUILD_DIR FILE.rcy|FILE.pdf...
#
# A project file is printed whole with BUILD_DIR/rcwall-render first. What a
# page prints is read from the PDF's own glyphs through MuPDF: the
# characters that touch on a line, blanks apart, make one printed word, and
# the numbers are the digits with the commas and points between them. The
# readers: pdftotext, poppler's library (each page selected whole, as the
# GNOME viewer copies it), MuPDF's text, Ghostscript's txtwrite, pypdf,
# pdfminer, pdf.js (pdfjs-dist in BUILD_DIR/pdfjs, installed there by
# pdfjs_install.sh), and pdftotext, poppler's library, Ghostscript's
# txtwrite and pdf.js on the copy Ghostscript writes again (pdfwrite).
# Reports per reader and in total, and for each reader the share of the
# printed rows (the words on one baseline, a blank between words) that its
# text gives back whole on one line.
import os
import re
import subprocess
import sys
import tempfile

NUMBER = re.compile(r"[0-9](?:[0-9,.]*[0-9])?")
HERE = os.path.dirname(os.path.abspath(__file__))


def numbers(text):
    return set(NUMBER.findall(text))


def printed_pages(path):
    """Each page's printed numbers and its rows, top to bottom."""
    import fitz
    pages = []
    for page in fitz.open(path):
        words = []
        raw = page.get_text("rawdict")
        chars = []
        for block in raw["blocks"]:
            for line in block.get("lines", []):
                for span in line["spans"]:
                    for c in span["chars"]:
                        chars.append((round(c["origin"][1], 2), c["bbox"][0], c["bbox"][2], c["c"]))
        chars.sort()
        word, last = "", None
        rows, row = [], []
        for y, x0, x1, c in chars:
            blank = c.isspace()
            if last is None or last[0] != y or abs(last[1] - x0) > 0.3 or blank:
                if word:
                    words.append(word)
                    row.append(word)
                word = ""
            if last is not None and last[0] != y and row:
                rows.append(" ".join(row))
                row = []
            if not blank:
                word += c
            last = (y, x1)
        if word:
            words.append(word)
            row.append(word)
        if row:
            rows.append(" ".join(row))
        pages.append((numbers(" ".join(words)), rows))
    return pages


def one_blank(text):
    return " ".join(text.split())


def rows_whole(rows, text):
    """How many of the rows the text gives back whole, each on one line."""
    lines = [one_blank(l) for l in text.split("\n")]
    return sum(1 for r in rows if any(r in l for l in lines))


def run(args, **kw):
    return subprocess.run(args, stdout=subprocess.PIPE, stderr=subprocess.PIPE, check=True, **kw).stdout


def split_pages(text):
    pages = text.split("\f")
    while pages and not pages[-1].strip():
        pages.pop()
    return pages


def poppler(path):
    return split_pages(run(["pdftotext", "-enc", "UTF-8", path, "-"]).decode())


def poppler_glib(path):
    return split_pages(run(["/usr/bin/python3", os.path.join(HERE, "pdf_readers.py"), "text", "poppler-glib", path]).decode())


def mupdf(path):
    return split_pages(run(["mutool", "draw", "-q", "-F", "txt", "-o", "-", path]).decode())


def reader(name):
    return lambda path: split_pages(
        run(["/usr/bin/python3", os.path.join(HERE, "pdf_readers.py"), "text", name, path]).decode())


def ghostscript(path):
    with tempfile.TemporaryDirectory() as d:
        run(["gs", "-q", "-dSAFER", "-dBATCH", "-dNOPAUSE", "-sDEVICE=txtwrite", "-sOutputFile=" + d + "/p%d.txt", path])
        pages, n = [], 1
        while os.path.exists("%s/p%d.txt" % (d, n)):
            pages.append(open("%s/p%d.txt" % (d, n), encoding="utf-8", errors="replace").read())
            n += 1
        return pages


def pdfjs_reader(modules):
    def read(path):
        return split_pages(run(["node", os.path.join(HERE, "pdfjs_text.js"), modules, path]).decode())
    return read


def rewritten(path):
    out = path[:-4] + "_gs.pdf"
    if not os.path.exists(out):
        run(["gs", "-q", "-dSAFER", "-dBATCH", "-dNOPAUSE", "-sDEVICE=pdfwrite", "-sOutputFile=" + out, path])
    return out


def main():
    if len(sys.argv) < 3:
        sys.stderr.write("usage: pdf_reader_counts.py BUILD_DIR FILE.rcy|FILE.pdf...\n")
        sys.exit(2)
    build = sys.argv[1]
    work = tempfile.mkdtemp(prefix="pdf-counts-")
    pdfs = []
    for f in sys.argv[2:]:
        if f.endswith(".pdf"):
            pdfs.append(f)
            continue
        out = os.path.join(work, os.path.basename(f)[:-4] + ".pdf")
        r = subprocess.run([os.path.join(build, "rcwall-render"), f, out], stdout=subprocess.PIPE,
                           stderr=subprocess.PIPE, env=dict(os.environ, QT_QPA_PLATFORM="offscreen",
                                                            ASAN_OPTIONS="detect_leaks=0"))
        if r.returncode == 0:
            pdfs.append(out)
        else:
            sys.stderr.write("not printed: %s: %s\n" % (f, r.stderr.decode().strip()))
    readers = [("pdftotext", poppler, False), ("poppler-glib", poppler_glib, False), ("mupdf", mupdf, False),
               ("gs txtwrite", ghostscript, False), ("pypdf", reader("pypdf"), False),
               ("pdfminer", reader("pdfminer"), False)]
    modules = os.path.join(build, "pdfjs", "node_modules")
    if os.path.isdir(os.path.join(modules, "pdfjs-dist")):
        readers.append(("pdf.js", pdfjs_reader(modules), False))
    readers += [("pdftotext, gs copy", poppler, True), ("poppler-glib, gs copy", poppler_glib, True),
                ("gs txtwrite, gs copy", ghostscript, True)]
    if os.path.isdir(os.path.join(modules, "pdfjs-dist")):
        readers.append(("pdf.js, gs copy", pdfjs_reader(modules), True))
    totals = {name: [0, 0, 0] for name, _, _ in readers}
    printed_total = rows_total = 0
    for pdf in pdfs:
        printed = printed_pages(pdf)
        printed_total += sum(len(p[0]) for p in printed)
        rows_total += sum(len(p[1]) for p in printed)
        for name, read, copy in readers:
            pages = read(rewritten(pdf) if copy else pdf)
            for n, (expected, rows) in enumerate(printed):
                found = numbers(pages[n]) if n < len(pages) else set()
                unprinted = found - expected
                lost = expected - found
                totals[name][0] += len(unprinted)
                totals[name][1] += len(lost)
                totals[name][2] += rows_whole(rows, pages[n]) if n < len(pages) else 0
                if os.environ.get("VERBOSE") and (unprinted or lost):
                    print("%s p%d %s: not printed %s; lost %s" % (os.path.basename(pdf), n + 1, name,
                                                                   sorted(unprinted)[:8], sorted(lost)[:8]))
    print("%d reports, %d printed numbers, %d rows (by page)" % (len(pdfs), printed_total, rows_total))
    for name, _, _ in readers:
        print("%-24s not printed %6d   lost %6d   rows whole %5.1f %%" %
              (name, totals[name][0], totals[name][1], 100.0 * totals[name][2] / max(1, rows_total)))


main()
