// Reads a PDF the report writes as Firefox's viewer does (pdf.js, the npm
// package pdfjs-dist, getTextContent): the text of each page as its text
// layer copies it, the items one after another, a line end where pdf.js
// ends a line, the pages separated by a form feed.
//
//   node pdfjs_text.js MODULES FILE.pdf...
//
// MODULES is the node_modules folder pdfjs-dist is installed in; with
// several files, each file's text follows its name on a line of its own
// after a NUL.
const path = require("path");
const fs = require("fs");

// pdf.js says what it misses (the canvas package, say) on the console: not
// into the text.
console.log = console.info = console.warn = (...args) => process.stderr.write(args.join(" ") + "\n");

async function main() {
  const [modules, ...files] = process.argv.slice(2);
  if (!modules || files.length === 0) {
    process.stderr.write("usage: node pdfjs_text.js MODULES FILE.pdf...\n");
    process.exit(2);
  }
  let pdfjs;
  try {
    pdfjs = require(path.join(path.resolve(modules), "pdfjs-dist/legacy/build/pdf.js"));
  } catch (e) {
    process.stderr.write("pdfjs-dist is needed in " + modules + ": " + e.message + "\n");
    process.exit(2);
  }
  const fontData = path.join(path.resolve(modules), "pdfjs-dist/standard_fonts/");
  for (const file of files) {
    const data = new Uint8Array(fs.readFileSync(file));
    const document = await pdfjs.getDocument({data, standardFontDataUrl: fontData, verbosity: 0}).promise;
    const pages = [];
    for (let n = 1; n <= document.numPages; ++n) {
      const page = await document.getPage(n);
      const content = await page.getTextContent();
      let text = "";
      for (const item of content.items) {
        if (item.str !== undefined) text += item.str;
        if (item.hasEOL) text += "\n";
      }
      pages.push(text);
    }
    if (files.length > 1) process.stdout.write("\0" + file + "\n");
    process.stdout.write(pages.join("\f"));
    await document.destroy();
  }
}

main().catch((e) => {
  process.stderr.write(String(e && e.stack ? e.stack : e) + "\n");
  process.exit(1);
});
