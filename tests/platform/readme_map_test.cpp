// The README's table of screens, dialogs and viewers against the headers
// under src/: every class derived (directly or not) from the form base
// classes has its row, and every row names a class that is declared, in the
// header the row gives.
#include "test_support.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringList>
#include <map>
#include <set>

#include <gtest/gtest.h>

namespace {

// A class defined with a base list (every class the table names has one).
struct Declaration {
    QString header;        // relative to src/
    QStringList bases;     // unqualified names
};

QString readUtf8(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(f.readAll());
}

// Comments hold usage examples ("class Form4 : public VbForm {"), which
// declare nothing.
QString withoutComments(QString text) {
    static const QRegularExpression block(QStringLiteral("/\\*.*?\\*/"), QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression line(QStringLiteral("//[^\n]*"));
    return text.remove(block).remove(line);
}

// The classes a header's text defines with a base list: name -> bases.
std::map<QString, QStringList> derivedClasses(const QString& text) {
    static const QRegularExpression decl(
        QStringLiteral("(\\benum\\s+)?\\b(?:class|struct)\\s+(\\w+)(?:\\s+final)?\\s*:(?!:)([^{;]*)\\{"));
    static const QRegularExpression templateArgs(QStringLiteral("<[^<>]*>"));
    static const QRegularExpression lastName(QStringLiteral("(\\w+)\\s*$"));
    std::map<QString, QStringList> out;
    for (const QRegularExpressionMatch& m : decl.globalMatch(withoutComments(text))) {
        if (m.capturedLength(1) > 0)
            continue;   // an enum's underlying type
        QString list = m.captured(3);
        while (list.contains(templateArgs))
            list.remove(templateArgs);
        QStringList bases;
        for (const QString& base : list.split(QLatin1Char(','))) {
            const QRegularExpressionMatch n = lastName.match(base);
            if (n.hasMatch())
                bases << n.captured(1);
        }
        out[m.captured(2)] = bases;
    }
    return out;
}

std::map<QString, Declaration> declarationsUnderSrc() {
    std::map<QString, Declaration> out;
    const QString src = rctest::sourceDir() + QStringLiteral("/src/");
    QDirIterator it(src, {QStringLiteral("*.h")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        for (const auto& [name, bases] : derivedClasses(readUtf8(path)))
            out[name] = Declaration{path.mid(src.size()), bases};
    }
    return out;
}

// Every class derived, directly or through another, from the screen and the
// dialog base of the form registry (the page viewers derive from the screen).
std::set<QString> formClasses(const std::map<QString, Declaration>& decls) {
    std::set<QString> forms{QStringLiteral("VbForm"), QStringLiteral("VbDialog")};
    const std::set<QString> roots = forms;
    for (bool grew = true; grew;) {
        grew = false;
        for (const auto& [name, d] : decls)
            for (const QString& b : d.bases)
                if (forms.count(b) && forms.insert(name).second)
                    grew = true;
    }
    for (const QString& r : roots)
        forms.erase(r);
    return forms;
}

struct Row {
    QString name;
    QString header;
};

// The rows of the table in the README's code map: "| `Class` | `folder/File.h` | ...".
std::vector<Row> readmeRows() {
    const QStringList lines = readUtf8(rctest::sourceDir() + QStringLiteral("/README.md")).split(QLatin1Char('\n'));
    static const QRegularExpression row(QStringLiteral("^\\|\\s*`(\\w+)`\\s*\\|\\s*`([^`]+)`\\s*\\|"));
    std::vector<Row> out;
    bool inMap = false;
    for (const QString& l : lines) {
        if (l.startsWith(QStringLiteral("## ")))
            inMap = l.trimmed() == QStringLiteral("## Map of the code");
        const QRegularExpressionMatch m = row.match(l);
        if (inMap && m.hasMatch())
            out.push_back(Row{m.captured(1), m.captured(2)});
    }
    return out;
}

// The text of the README's "Map of the code", up to the next "## " heading.
QString mapSection() {
    const QStringList lines = readUtf8(rctest::sourceDir() + QStringLiteral("/README.md")).split(QLatin1Char('\n'));
    QStringList out;
    bool inMap = false;
    for (const QString& l : lines) {
        if (l.startsWith(QStringLiteral("## ")))
            inMap = l.trimmed() == QStringLiteral("## Map of the code");
        if (inMap)
            out << l;
    }
    return out.join(QLatin1Char('\n'));
}

}  // namespace

// Every source file the map names ("`report/pages/stability_page.cpp`",
// "`tests/app/screen_projectfile_test.cpp`", "`drawing/drawing_frame.cpp`")
// is there: under src/ or, for a path starting with tests/, in the tree.
TEST(ReadmeMap, FilesTheMapNamesAreThere) {
    static const QRegularExpression named(QStringLiteral("`([\\w./-]+\\.(?:cpp|h))`"));
    const QString root = rctest::sourceDir() + QLatin1Char('/');
    int seen = 0;
    QStringList missing;
    for (const QRegularExpressionMatch& m : named.globalMatch(mapSection())) {
        const QString rel = m.captured(1);
        if (!rel.contains(QLatin1Char('/')) || rel.contains(QLatin1Char('<')))
            continue;   // a file name alone or a pattern
        ++seen;
        const QString path = rel.startsWith(QStringLiteral("tests/")) ? root + rel : root + QStringLiteral("src/") + rel;
        if (!QFileInfo::exists(path))
            missing << rel;
    }
    EXPECT_GT(seen, 40) << "the map names hardly any file";
    EXPECT_TRUE(missing.isEmpty()) << "README.md, \"Map of the code\" names files that are not there: "
                                   << missing.join(QStringLiteral(", ")).toStdString();
}

TEST(ReadmeMap, ScannerTakesDeclarationsNotCommentsOrEnums) {
    const auto found = derivedClasses(QStringLiteral(
        "// class Commented : public VbForm {\n"
        "/* class Blocked : public VbDialog { */\n"
        "class Ahead;\n"
        "enum class Kind : int { A };\n"
        "template <class T> class Holder : public Base<std::vector<T>> {};\n"
        "class Two final\n"
        "    : public QWidget,\n"
        "      public VbFormHooks {\n"
        "};\n"
        "class Outer::Inner : public VbForm {};\n"));
    QStringList seen;
    for (const auto& [name, bases] : found)
        seen << name + QStringLiteral(": ") + bases.join(QLatin1Char(' '));
    EXPECT_EQ(seen.join(QLatin1Char('\n')).toStdString(), "Holder: Base\nTwo: QWidget VbFormHooks");
}

TEST(ReadmeMap, TableNamesEveryFormClass) {
    const std::set<QString> forms = formClasses(declarationsUnderSrc());
    std::set<QString> listed;
    for (const Row& r : readmeRows())
        listed.insert(r.name);
    QStringList missing;
    for (const QString& f : forms)
        if (!listed.count(f))
            missing << f;
    EXPECT_TRUE(missing.isEmpty()) << "README.md, \"Map of the code\": add a row for "
                                   << missing.join(QStringLiteral(", ")).toStdString();
}

TEST(ReadmeMap, TableNamesOnlyDeclaredClassesInTheirHeaders) {
    const std::map<QString, Declaration> decls = declarationsUnderSrc();
    const std::vector<Row> rows = readmeRows();
    ASSERT_FALSE(rows.empty()) << "no table found under \"## Map of the code\" in README.md";
    std::set<QString> seen;
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name.toStdString());
        EXPECT_TRUE(seen.insert(r.name).second) << "listed twice";
        const auto d = decls.find(r.name);
        if (d == decls.end()) {
            ADD_FAILURE() << "no such class under src/";
            continue;
        }
        EXPECT_EQ(r.header.toStdString(), d->second.header.toStdString());
    }
}
